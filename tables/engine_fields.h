// The engine's fields that every web-only page about the cylinder asks for,
// with the same words on each: bore, stroke, rod and deck, and their rule.
#pragma once

#include "cylinder/time_area_page.h"
#include "form/description.h"

namespace tolvana::web_pages {

inline constexpr form::Field kBoreField{timearea::key::kBore, "Boring:", "mm", "40",
                                       "De diameter van de cilinder in millimeters.", true, form::above(0)};
inline constexpr form::Field kStrokeField{timearea::key::kStroke, "Slag:", "mm", "39,2",
                                         "De slag van de zuiger in millimeters.", true, form::above(0)};
inline constexpr form::Field kRodField{timearea::key::kRod, "Drijfstanglengte:", "mm", "85",
                                      "De lengte van de drijfstang van hart tot hart in millimeters.", true,
                                      form::above(0)};
inline constexpr form::Field kDeckField{
    timearea::key::kDeck, "Deck:", "mm", "0,5",
    "Afstand van de bovenkant van de cilinder tot de zuigerkop in het bovenste dode punt, in millimeters. Leeg "
    "telt als 0."};

// The engine's one rule of their own, refused on the rod by both pages.
inline constexpr form::Message kRodTooShort{"rodTooShort", "de drijfstang moet langer zijn dan de halve slag."};

} // namespace tolvana::web_pages
