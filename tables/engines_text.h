// The words of a tuner's engines in the web edition ("Mijn motoren"): the
// panel's captions and buttons, the sentences its module says, the reasons
// an engine document is refused (calc/document/engine.h) and the field ids the
// browser kept the time-area page's inputs under before they had keys.
#pragma once

#include "document/engine.h"
#include "form/description.h"

#include <span>
#include <string_view>

namespace tolvana::engines_text {

// The sentences of the document's rules (form::engine::rule).
std::span<const form::Message> messages();
std::string_view message(std::string_view rule);

// The keys of older formats, oldest first: format 0's time-area page's old
// field ids ("TaBoringEdit") and choice names ("TaUitlaat1Gegeven") and the
// exhaust pipe page's ("UitlaatduurEdit", "SectieLengteEdit3", "PapierBox"),
// then format 1's head page's own exhaust timing and chamber, to today's keys.
std::span<const form::engine::Rename> renames();

// Where the browser kept a page's inputs before they had keys, and the
// page: "storage key=page key ...". Read once, into the first engine.
inline constexpr const char* kOldStores = "tolvana.time-area=tijd-oppervlak tolvana-pipe=uitlaat";

// The words the panel's module shows (buttons of a listed engine, what it
// says after an action, the storage's failures, the comparison's headings),
// by key; {name}-like placeholders are filled with the engine's name as text.
std::span<const form::Word> words();

// The panel's own captions, written into its HTML.
inline constexpr const char* kCaption = "Motoren";
inline constexpr const char* kHelp =
    "Uw motoren: elk met de invoer van alle rekenpagina's van de webversie. Ze worden in deze browser bewaard, en "
    "zijn als bestand of link te delen en met elkaar te vergelijken.";
inline constexpr const char* kCurrentCaption = "Huidige motor";
inline constexpr const char* kCurrentHelp =
    "De motor waarvan de invoer nu op de pagina's staat. Alles wat u typt wordt meteen bij deze motor bewaard.";
inline constexpr const char* kNameLabel = "Naam:";
inline constexpr const char* kNameHelp = "De naam van de motor, zoals hij in de lijst en in een bestandsnaam staat.";
inline constexpr const char* kNoteLabel = "Notitie:";
inline constexpr const char* kNoteHelp = "Een notitie bij de motor, bijvoorbeeld wat er aan veranderd is.";
inline constexpr const char* kChangedLabel = "Laatst gewijzigd:";
inline constexpr const char* kNewCaption = "Nieuwe motor";
inline constexpr const char* kNewHelp =
    "Begint een nieuwe motor met de standaardwaarden; de huidige blijft in de lijst.";
inline constexpr const char* kDuplicateCaption = "Dupliceren";
inline constexpr const char* kDuplicateHelp = "Maakt een kopie van de huidige motor en gaat daarmee verder.";
inline constexpr const char* kDownloadCaption = "Downloaden";
inline constexpr const char* kDownloadHelp = "Bewaart de huidige motor als bestand (.tolvana.json).";
inline constexpr const char* kShareCaption = "Deel";
inline constexpr const char* kShareHelp =
    "Maakt een link waarin de hele motor zit. Wie de link opent, kan de motor aan zijn eigen lijst toevoegen.";
inline constexpr const char* kOpenFileCaption = "Bestand openen";
inline constexpr const char* kOpenFileHelp =
    "Opent een motorbestand (.tolvana.json) en voegt het toe aan de lijst. U kunt een bestand ook op de pagina "
    "slepen.";
inline constexpr const char* kDropHint = "U kunt een motorbestand (.tolvana.json) ook op deze pagina slepen.";
inline constexpr const char* kLinkLabel = "Link naar deze motor:";
inline constexpr const char* kCopyCaption = "Kopi\u00ebren";
inline constexpr const char* kListCaption = "Mijn motoren";
inline constexpr const char* kListHelp =
    "Alle motoren die in deze browser bewaard zijn, de laatst gewijzigde bovenaan.";
inline constexpr const char* kCompareCaption = "Vergelijken";
inline constexpr const char* kCompareHelp =
    "Zet alle resultaten van twee motoren naast elkaar, met het verschil (B \u2212 A) en het verschil in procenten; "
    "de grootste verschillen eerst.";
inline constexpr const char* kCompareA = "Motor A:";
inline constexpr const char* kCompareB = "Motor B:";
inline constexpr const char* kCompareButton = "Vergelijk";
inline constexpr const char* kDeleteTitle = "Motor verwijderen?";
inline constexpr const char* kDeleteConfirm = "Verwijderen";
inline constexpr const char* kRenameTitle = "Naam wijzigen";
inline constexpr const char* kRenameLabel = "Nieuwe naam:";
inline constexpr const char* kRenameConfirm = "Opslaan";
inline constexpr const char* kCancel = "Annuleren";
inline constexpr const char* kOfferAdd = "Toevoegen en openen";
inline constexpr const char* kOfferDismiss = "Niet toevoegen";
inline constexpr const char* kGoneKeep = "Bewaren als nieuwe motor";
inline constexpr const char* kGoneDismiss = "Sluiten";

} // namespace tolvana::engines_text
