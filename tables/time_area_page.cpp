#include "time_area_page.h"

#include <array>

namespace tolvana::timearea::page {
namespace {

const Section kSections[] = {
    {"Motor", "De maten van cilinder, zuiger en krukas, en het toerental waarbij de tijden gelden."},
    {"Uitlaat", "De uitlaatpoorten: een hoofduitlaat en eventueel hulpuitlaten op een andere hoogte."},
    {"Spoelpoorten",
     "De spoelpoorten in groepen van gelijke hoogte. Per groep de breedte van \u00e9\u00e9n venster en het "
     "aantal vensters."},
    {"Inlaat",
     "Een inlaatpoort die door de zuigerrok wordt geopend. Leeg laten bij een membraan- of draaischijfinlaat."},
    {"Compressie", "De compressieverhouding, als de compressieruimte bekend is."},
};

// The port groups in the order of timearea::groups(), then the engine's and
// the compression's own fields.
const Group kGroups[] = {
    {1, "Hoofduitlaat", "hoofduitlaat"},
    {1, "Hulpuitlaten", "hulpuitlaten"},
    {2, "Hoofdspoelpoorten", "hoofdspoelpoorten"},
    {2, "Tweede spoelpoorten", "tweede spoelpoorten"},
    {2, "Boostpoort", "boostpoort"},
    {3, nullptr, "inlaat"},
    {0, nullptr, "motor"},
    {4, nullptr, "compressie"},
};

// clang-format off
const Field kFields[] = {
    {"TaBoringEdit", "Boring:", "mm", "40",
     "De diameter van de cilinder in millimeters.", 0, 6},
    {"TaSlagEdit", "Slag:", "mm", "39,2",
     "De slag van de zuiger in millimeters.", 0, 6},
    {"TaDrijfstangEdit", "Drijfstanglengte:", "mm", "85",
     "De lengte van de drijfstang van hart tot hart in millimeters.", 0, 6},
    {"TaDeckEdit", "Deck:", "mm", "0,5",
     "Afstand van de bovenkant van de cilinder tot de zuigerkop in het bovenste dode punt, in millimeters. Leeg telt als 0.", 0, 6},
    {"TaToerenEdit", "Toerental:", "rpm", "9000",
     "Het toerental van de krukas in omwentelingen per minuut waarbij de open tijden en de tijd-oppervlakken gelden.", 0, 6},
    {"TaUitlaat1TimingEdit", "Timing:", "graden", "180",
     "Het aantal krukasgraden dat de poort openstaat, rond het onderste dode punt. Vul de timing of de poorthoogte in; de andere wordt berekend.", 1, 0},
    {"TaUitlaat1HoogteEdit", "Poorthoogte:", "mm", "",
     "Afstand van de bovenkant van de cilinder tot de bovenkant van de poort, in millimeters. Vul de timing of de poorthoogte in; de andere wordt berekend.", 1, 0},
    {"TaUitlaat1AantalEdit", "Aantal vensters:", "", "1",
     "Het aantal gelijke vensters op deze hoogte, bijvoorbeeld 2 voor een paar spoelpoorten. Leeg telt als 1.", 1, 0},
    {"TaUitlaat1BreedteEdit", "Werkelijke breedte:", "mm", "28",
     "De werkelijke breedte van \u00e9\u00e9n venster, recht over de boring gemeten (de koorde), in millimeters. Vul deze of de poortmapbreedte in.", 1, 0},
    {"TaUitlaat1PoortmapEdit", "Poortmapbreedte:", "mm", "",
     "De breedte van \u00e9\u00e9n venster gemeten op een vlakliggende poortmap (de boog), in millimeters. Wordt met de boring omgerekend naar de werkelijke breedte.", 1, 0},
    {"TaUitlaat1VensterEdit", "Vensterhoogte:", "mm", "",
     "De hoogte van het venster van bovenkant tot onderkant, in millimeters. Leeg: het venster loopt door tot onder de zuigerkop in het onderste dode punt.", 1, 0},
    {"TaUitlaat1RadiusEdit", "Hoekradius:", "mm", "3",
     "De straal van de vier afgeronde hoeken van het venster, in millimeters. 0 of leeg is een rechthoekig venster; ten hoogste de halve breedte en de halve vensterhoogte.", 1, 0},
    {"TaUitlaat2TimingEdit", "Timing:", "graden", "",
     "Het aantal krukasgraden dat de poort openstaat, rond het onderste dode punt. Vul de timing of de poorthoogte in; de andere wordt berekend.", 1, 1},
    {"TaUitlaat2HoogteEdit", "Poorthoogte:", "mm", "",
     "Afstand van de bovenkant van de cilinder tot de bovenkant van de poort, in millimeters. Vul de timing of de poorthoogte in; de andere wordt berekend.", 1, 1},
    {"TaUitlaat2AantalEdit", "Aantal vensters:", "", "2",
     "Het aantal gelijke vensters op deze hoogte, bijvoorbeeld 2 voor een paar spoelpoorten. Leeg telt als 1.", 1, 1},
    {"TaUitlaat2BreedteEdit", "Werkelijke breedte:", "mm", "",
     "De werkelijke breedte van \u00e9\u00e9n venster, recht over de boring gemeten (de koorde), in millimeters. Vul deze of de poortmapbreedte in.", 1, 1},
    {"TaUitlaat2PoortmapEdit", "Poortmapbreedte:", "mm", "",
     "De breedte van \u00e9\u00e9n venster gemeten op een vlakliggende poortmap (de boog), in millimeters. Wordt met de boring omgerekend naar de werkelijke breedte.", 1, 1},
    {"TaUitlaat2VensterEdit", "Vensterhoogte:", "mm", "",
     "De hoogte van het venster van bovenkant tot onderkant, in millimeters. Leeg: het venster loopt door tot onder de zuigerkop in het onderste dode punt.", 1, 1},
    {"TaUitlaat2RadiusEdit", "Hoekradius:", "mm", "",
     "De straal van de vier afgeronde hoeken van het venster, in millimeters. 0 of leeg is een rechthoekig venster; ten hoogste de halve breedte en de halve vensterhoogte.", 1, 1},
    {"TaSpoel1TimingEdit", "Timing:", "graden", "124",
     "Het aantal krukasgraden dat de poort openstaat, rond het onderste dode punt. Vul de timing of de poorthoogte in; de andere wordt berekend.", 2, 2},
    {"TaSpoel1HoogteEdit", "Poorthoogte:", "mm", "",
     "Afstand van de bovenkant van de cilinder tot de bovenkant van de poort, in millimeters. Vul de timing of de poorthoogte in; de andere wordt berekend.", 2, 2},
    {"TaSpoel1AantalEdit", "Aantal vensters:", "", "2",
     "Het aantal gelijke vensters op deze hoogte, bijvoorbeeld 2 voor een paar spoelpoorten. Leeg telt als 1.", 2, 2},
    {"TaSpoel1BreedteEdit", "Werkelijke breedte:", "mm", "12",
     "De werkelijke breedte van \u00e9\u00e9n venster, recht over de boring gemeten (de koorde), in millimeters. Vul deze of de poortmapbreedte in.", 2, 2},
    {"TaSpoel1PoortmapEdit", "Poortmapbreedte:", "mm", "",
     "De breedte van \u00e9\u00e9n venster gemeten op een vlakliggende poortmap (de boog), in millimeters. Wordt met de boring omgerekend naar de werkelijke breedte.", 2, 2},
    {"TaSpoel1VensterEdit", "Vensterhoogte:", "mm", "",
     "De hoogte van het venster van bovenkant tot onderkant, in millimeters. Leeg: het venster loopt door tot onder de zuigerkop in het onderste dode punt.", 2, 2},
    {"TaSpoel1RadiusEdit", "Hoekradius:", "mm", "2",
     "De straal van de vier afgeronde hoeken van het venster, in millimeters. 0 of leeg is een rechthoekig venster; ten hoogste de halve breedte en de halve vensterhoogte.", 2, 2},
    {"TaSpoel2TimingEdit", "Timing:", "graden", "",
     "Het aantal krukasgraden dat de poort openstaat, rond het onderste dode punt. Vul de timing of de poorthoogte in; de andere wordt berekend.", 2, 3},
    {"TaSpoel2HoogteEdit", "Poorthoogte:", "mm", "",
     "Afstand van de bovenkant van de cilinder tot de bovenkant van de poort, in millimeters. Vul de timing of de poorthoogte in; de andere wordt berekend.", 2, 3},
    {"TaSpoel2AantalEdit", "Aantal vensters:", "", "2",
     "Het aantal gelijke vensters op deze hoogte, bijvoorbeeld 2 voor een paar spoelpoorten. Leeg telt als 1.", 2, 3},
    {"TaSpoel2BreedteEdit", "Werkelijke breedte:", "mm", "",
     "De werkelijke breedte van \u00e9\u00e9n venster, recht over de boring gemeten (de koorde), in millimeters. Vul deze of de poortmapbreedte in.", 2, 3},
    {"TaSpoel2PoortmapEdit", "Poortmapbreedte:", "mm", "",
     "De breedte van \u00e9\u00e9n venster gemeten op een vlakliggende poortmap (de boog), in millimeters. Wordt met de boring omgerekend naar de werkelijke breedte.", 2, 3},
    {"TaSpoel2VensterEdit", "Vensterhoogte:", "mm", "",
     "De hoogte van het venster van bovenkant tot onderkant, in millimeters. Leeg: het venster loopt door tot onder de zuigerkop in het onderste dode punt.", 2, 3},
    {"TaSpoel2RadiusEdit", "Hoekradius:", "mm", "",
     "De straal van de vier afgeronde hoeken van het venster, in millimeters. 0 of leeg is een rechthoekig venster; ten hoogste de halve breedte en de halve vensterhoogte.", 2, 3},
    {"TaSpoel3TimingEdit", "Timing:", "graden", "",
     "Het aantal krukasgraden dat de poort openstaat, rond het onderste dode punt. Vul de timing of de poorthoogte in; de andere wordt berekend.", 2, 4},
    {"TaSpoel3HoogteEdit", "Poorthoogte:", "mm", "",
     "Afstand van de bovenkant van de cilinder tot de bovenkant van de poort, in millimeters. Vul de timing of de poorthoogte in; de andere wordt berekend.", 2, 4},
    {"TaSpoel3AantalEdit", "Aantal vensters:", "", "1",
     "Het aantal gelijke vensters op deze hoogte, bijvoorbeeld 2 voor een paar spoelpoorten. Leeg telt als 1.", 2, 4},
    {"TaSpoel3BreedteEdit", "Werkelijke breedte:", "mm", "",
     "De werkelijke breedte van \u00e9\u00e9n venster, recht over de boring gemeten (de koorde), in millimeters. Vul deze of de poortmapbreedte in.", 2, 4},
    {"TaSpoel3PoortmapEdit", "Poortmapbreedte:", "mm", "",
     "De breedte van \u00e9\u00e9n venster gemeten op een vlakliggende poortmap (de boog), in millimeters. Wordt met de boring omgerekend naar de werkelijke breedte.", 2, 4},
    {"TaSpoel3VensterEdit", "Vensterhoogte:", "mm", "",
     "De hoogte van het venster van bovenkant tot onderkant, in millimeters. Leeg: het venster loopt door tot onder de zuigerkop in het onderste dode punt.", 2, 4},
    {"TaSpoel3RadiusEdit", "Hoekradius:", "mm", "",
     "De straal van de vier afgeronde hoeken van het venster, in millimeters. 0 of leeg is een rechthoekig venster; ten hoogste de halve breedte en de halve vensterhoogte.", 2, 4},
    {"TaInlaatTimingEdit", "Timing:", "graden", "",
     "Het aantal krukasgraden dat de inlaatpoort openstaat, rond het bovenste dode punt. Vul de timing of de inlaathoogte in; de andere wordt berekend.", 3, 5},
    {"TaInlaatHoogteEdit", "Inlaathoogte:", "mm", "",
     "Afstand van de bovenkant van de cilinder tot de onderkant van de inlaatpoort, in millimeters. Vul de timing of de inlaathoogte in; de andere wordt berekend.", 3, 5},
    {"TaZuigerlengteEdit", "Zuigerlengte:", "mm", "",
     "De lengte van de zuiger aan de inlaatkant, van de zuigerkop tot de onderkant van de zuigerrok, in millimeters.", 3, 5},
    {"TaInlaatAantalEdit", "Aantal vensters:", "", "1",
     "Het aantal gelijke inlaatvensters, bijvoorbeeld 2 bij een venster met een brug in het midden. Leeg telt als 1.", 3, 5},
    {"TaInlaatBreedteEdit", "Werkelijke breedte:", "mm", "",
     "De werkelijke breedte van \u00e9\u00e9n venster, recht over de boring gemeten (de koorde), in millimeters. Vul deze of de poortmapbreedte in.", 3, 5},
    {"TaInlaatPoortmapEdit", "Poortmapbreedte:", "mm", "",
     "De breedte van \u00e9\u00e9n venster gemeten op een vlakliggende poortmap (de boog), in millimeters. Wordt met de boring omgerekend naar de werkelijke breedte.", 3, 5},
    {"TaInlaatVensterEdit", "Vensterhoogte:", "mm", "",
     "De hoogte van het inlaatvenster van onderkant tot bovenkant, in millimeters. Leeg: het venster reikt tot boven de onderkant van de zuigerrok in het bovenste dode punt.", 3, 5},
    {"TaInlaatRadiusEdit", "Hoekradius:", "mm", "",
     "De straal van de vier afgeronde hoeken van het venster, in millimeters. 0 of leeg is een rechthoekig venster; ten hoogste de halve breedte en de halve vensterhoogte.", 3, 5},
    {"TaCompressieruimteEdit", "Compressieruimte:", "cm\u00b3", "",
     "Het volume boven de zuiger in het bovenste dode punt (cilinderkop, deck en koppakking samen) in kubieke centimeters, zoals gemeten met een buret door het bougiegat. Leeg: geen compressieverhouding.", 4, 7},
};
// clang-format on

constexpr const char* kTimingChoiceHelp =
    "Welke van de twee gelezen wordt als ze allebei ingevuld zijn; de andere wordt berekend en overschreven.";
constexpr const char* kWidthChoiceHelp = "Welke breedte gelezen wordt als ze allebei ingevuld zijn; de andere wordt "
                                         "met de boring berekend en overschreven.";

// clang-format off
const Choice kChoices[] = {
    {"TaUitlaat1Gegeven", "Gegeven:", {{kTimingGiven, "Timing"}, {kHeightGiven, "Poorthoogte"}}, kTimingChoiceHelp, 0},
    {"TaUitlaat1BreedteGegeven", "Gegeven breedte:", {{kWidthGiven, "Werkelijke breedte"}, {kMapWidthGiven, "Poortmapbreedte"}}, kWidthChoiceHelp, 0},
    {"TaUitlaat2Gegeven", "Gegeven:", {{kTimingGiven, "Timing"}, {kHeightGiven, "Poorthoogte"}}, kTimingChoiceHelp, 1},
    {"TaUitlaat2BreedteGegeven", "Gegeven breedte:", {{kWidthGiven, "Werkelijke breedte"}, {kMapWidthGiven, "Poortmapbreedte"}}, kWidthChoiceHelp, 1},
    {"TaSpoel1Gegeven", "Gegeven:", {{kTimingGiven, "Timing"}, {kHeightGiven, "Poorthoogte"}}, kTimingChoiceHelp, 2},
    {"TaSpoel1BreedteGegeven", "Gegeven breedte:", {{kWidthGiven, "Werkelijke breedte"}, {kMapWidthGiven, "Poortmapbreedte"}}, kWidthChoiceHelp, 2},
    {"TaSpoel2Gegeven", "Gegeven:", {{kTimingGiven, "Timing"}, {kHeightGiven, "Poorthoogte"}}, kTimingChoiceHelp, 3},
    {"TaSpoel2BreedteGegeven", "Gegeven breedte:", {{kWidthGiven, "Werkelijke breedte"}, {kMapWidthGiven, "Poortmapbreedte"}}, kWidthChoiceHelp, 3},
    {"TaSpoel3Gegeven", "Gegeven:", {{kTimingGiven, "Timing"}, {kHeightGiven, "Poorthoogte"}}, kTimingChoiceHelp, 4},
    {"TaSpoel3BreedteGegeven", "Gegeven breedte:", {{kWidthGiven, "Werkelijke breedte"}, {kMapWidthGiven, "Poortmapbreedte"}}, kWidthChoiceHelp, 4},
    {"TaInlaatGegeven", "Gegeven:", {{kTimingGiven, "Timing"}, {kHeightGiven, "Inlaathoogte"}}, kTimingChoiceHelp, 5},
    {"TaInlaatBreedteGegeven", "Gegeven breedte:", {{kWidthGiven, "Werkelijke breedte"}, {kMapWidthGiven, "Poortmapbreedte"}}, kWidthChoiceHelp, 5},
};
// clang-format on

constexpr const char* kSpecificHelp =
    "Het tijd-oppervlak gedeeld door het slagvolume, in s\u00b7mm\u00b2/cm\u00b3, wat hetzelfde is als s/m: de "
    "maat waarmee G. P. Blair (Design and Simulation of Two-Stroke Engines, SAE 1996) poorten van motoren van "
    "verschillende grootte vergelijkt.";

const Column kColumns[] = {
    {"opens", "Opent", "\u00b0 na BDP", "De krukhoek na het bovenste dode punt (BDP) waarbij de poort opengaat."},
    {"closes", "Sluit", "\u00b0 na BDP", "De krukhoek na het bovenste dode punt waarbij de poort weer dicht is."},
    {"duration", "Duur", "\u00b0", "Het aantal krukasgraden dat de poort openstaat."},
    {"milliseconds", "Open tijd", "ms",
     "Hoe lang de poort openstaat bij het opgegeven toerental: t = graden / (6 \u00b7 toerental) seconden."},
    {"angleArea", "Hoek-oppervlak", "mm\u00b2\u00b7\u00b0",
     "Het open poortoppervlak, opgeteld over de krukhoek waarin de poort openstaat."},
    {"timeArea", "Tijd-oppervlak", "mm\u00b2\u00b7s",
     "Het open poortoppervlak, opgeteld over de tijd waarin de poort openstaat bij het opgegeven toerental."},
    {"specific", "Specifiek tijd-oppervlak", "s/m", kSpecificHelp},
};

const ResultLine kBlowdownLines[] = {
    {"degrees", "Duur", "\u00b0", "Krukasgraden van het opengaan van de uitlaat tot het opengaan van de spoelpoorten."},
    {"milliseconds", "Tijd", "ms", "Dezelfde periode in milliseconden bij het opgegeven toerental."},
    {"angleArea", "Hoek-oppervlak", "mm\u00b2\u00b7\u00b0",
     "Het open oppervlak van de uitlaat, opgeteld over de krukhoek van die periode."},
    {"timeArea", "Tijd-oppervlak", "mm\u00b2\u00b7s",
     "Het open oppervlak van de uitlaat, opgeteld over de tijd van die periode: hiermee moet de druk in de cilinder "
     "gezakt zijn voordat de spoelpoorten opengaan."},
    {"specific", "Specifiek tijd-oppervlak", "s/m", kSpecificHelp},
};

const ResultLine kCompressionLines[] = {
    {"sweptVolume", "Slagvolume", "cm\u00b3", "\u03c0/4 \u00b7 boring\u00b2 \u00b7 slag."},
    {"geometric", "Geometrische compressieverhouding", "",
     "(Slagvolume + compressieruimte) / compressieruimte, over de hele slag."},
    {"trapped", "Effectieve compressieverhouding", "",
     "(Vt + compressieruimte) / compressieruimte, met Vt = \u03c0/4 \u00b7 boring\u00b2 \u00b7 (poorthoogte \u2212 "
     "deck) het volume dat de zuiger nog verdringt nadat de uitlaat dicht is. Bij meer uitlaatgroepen telt de "
     "hoogste poort, die als laatste sluit."},
};

const char* sentence(Rule rule, Kind kind)
{
    const bool intake = kind == Kind::Intake;
    switch (rule) {
    case Rule::Missing:
        return "dit veld moet ingevuld zijn.";
    case Rule::MissingTimingOrHeight:
        return intake ? "vul de timing of de inlaathoogte in." : "vul de timing of de poorthoogte in.";
    case Rule::MissingWidth:
        return "vul de werkelijke breedte of de poortmapbreedte in.";
    case Rule::NotPositive:
        return "de waarde moet groter zijn dan 0.";
    case Rule::Negative:
        return "de waarde mag niet negatief zijn.";
    case Rule::NotWholeNumber:
        return "het aantal moet een geheel getal van 1 of meer zijn.";
    case Rule::TimingOutOfRange:
        return "de timing moet tussen 0 en 360 graden liggen.";
    case Rule::EdgeAboveTopDeadCentre:
        return intake ? "de onderkant van de inlaatpoort ligt boven de onderkant van de zuigerrok in het bovenste "
                        "dode punt, dus de poort gaat nooit open."
                      : "de bovenkant van de poort ligt boven de zuigerkop in het bovenste dode punt, dus de poort "
                        "gaat nooit dicht.";
    case Rule::EdgeBelowBottomDeadCentre:
        return intake ? "de onderkant van de inlaatpoort ligt onder de onderkant van de zuigerrok in het onderste "
                        "dode punt, dus de poort gaat nooit dicht."
                      : "de bovenkant van de poort ligt onder de zuigerkop in het onderste dode punt, dus de poort "
                        "gaat nooit open.";
    case Rule::RodTooShort:
        return "de drijfstang moet langer zijn dan de halve slag.";
    case Rule::WiderThanBore:
        return "een venster kan niet breder zijn dan de boring.";
    case Rule::MapWiderThanHalfBore:
        return "de poortmapbreedte kan niet groter zijn dan de halve omtrek van de boring.";
    case Rule::RadiusOverHalfWidth:
        return "de hoekradius kan niet groter zijn dan de halve breedte van het venster.";
    case Rule::RadiusOverHalfWindow:
        return "de hoekradius kan niet groter zijn dan de halve vensterhoogte.";
    }
    return "";
}

} // namespace

std::span<const Section> sections() { return kSections; }
std::span<const Group> groups() { return kGroups; }
std::span<const Field> fields() { return kFields; }
std::span<const Choice> choices() { return kChoices; }
std::span<const Column> columns() { return kColumns; }
std::span<const ResultLine> blowdownLines() { return kBlowdownLines; }
std::span<const ResultLine> compressionLines() { return kCompressionLines; }

const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::Exhaust:
        return "Uitlaat";
    case Kind::Transfer:
        return "Spoelpoorten";
    case Kind::Intake:
        return "Inlaat";
    }
    return "";
}

std::string problemMessage(std::string_view id, Rule rule)
{
    for (const Field& field : kFields) {
        if (field.id != id)
            continue;
        std::string label(field.label);
        if (!label.empty() && label.back() == ':')
            label.pop_back();
        const auto port = static_cast<std::size_t>(field.group);
        const bool inPortGroup = port < timearea::groups().size();
        const Kind kind = inPortGroup ? timearea::groups()[port].kind : Kind::Exhaust;
        std::string where = label;
        if (inPortGroup)
            where += std::string(" (") + kGroups[port].name + ")";
        return where + ": " + sentence(rule, kind);
    }
    return sentence(rule, Kind::Exhaust);
}

} // namespace tolvana::timearea::page
