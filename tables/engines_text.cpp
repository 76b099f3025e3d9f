#include "engines_text.h"

#include <deque>
#include <string>
#include <vector>

namespace tolvana::engines_text {
namespace {

namespace rule = form::engine::rule;

const form::Message kMessages[] = {
    {rule::kNotJson, "Dit is geen motorbestand van Tolvana: de inhoud is geen JSON."},
    {rule::kTooLarge, "Dit bestand is te groot voor een motor (meer dan 1 MB)."},
    {rule::kNotAnEngine, "Dit is geen motorbestand van Tolvana: het formaat ('format') ontbreekt."},
    {rule::kUnknownFormat,
     "Deze motor is bewaard in formaat {format}, dat deze versie van Tolvana niet kent. Open hem met een nieuwere "
     "versie."},
    {rule::kShape, "Deze motor is niet goed opgebouwd: het onderdeel '{key}' heeft niet de juiste vorm."},
    {rule::kUnknownPart, "Deze motor bevat een onbekend onderdeel '{key}'."},
    {rule::kNoName, "Deze motor heeft geen naam."},
    {rule::kNameTooLong, "De naam van de motor is langer dan {length} tekens."},
    {rule::kNoteTooLong, "De notitie bij de motor is langer dan {length} tekens."},
    {rule::kNameMarkup, "De naam van de motor bevat opmaak (HTML-code); dat is niet toegestaan."},
    {rule::kNoteMarkup, "De notitie bij de motor bevat opmaak (HTML-code); dat is niet toegestaan."},
    {rule::kNameControl,
     "De naam van de motor bevat een onzichtbaar stuurteken ({character}), zoals een regeleinde; dat is niet "
     "toegestaan."},
    {rule::kNoteControl,
     "De notitie bij de motor bevat een onzichtbaar stuurteken ({character}); alleen regeleinden en tabs zijn "
     "toegestaan."},
    {rule::kNameDirection,
     "De naam van de motor bevat een teken dat de schrijfrichting omkeert ({character}), waardoor hij anders "
     "getoond wordt dan hij is; dat is niet toegestaan."},
    {rule::kNoteDirection,
     "De notitie bij de motor bevat een teken dat de schrijfrichting omkeert ({character}), waardoor ze anders "
     "getoond wordt dan ze is; dat is niet toegestaan."},
    {rule::kNameInvisible,
     "De naam van de motor bestaat alleen uit onzichtbare tekens; geef een naam die te lezen is."},
    {rule::kNoteInvisible,
     "De notitie bij de motor bestaat alleen uit onzichtbare tekens; laat haar leeg of schrijf iets dat te lezen is."},
    {rule::kNotADate, "De datum van de laatste wijziging ('{text}') is geen datum."},
    {rule::kUnknownQuantity, "Deze motor bevat een onbekend veld '{key}'."},
    {rule::kUnknownPage, "Deze motor bevat een onbekende pagina '{page}'."},
    {rule::kUnknownKey, "Deze motor bevat op de pagina {page} een onbekend veld '{key}'."},
    {rule::kNotText, "Deze motor bevat op de pagina {page} bij '{key}' iets anders dan tekst."},
    {rule::kNotDecimal, "{field} (pagina {page}): '{text}' is geen getal."},
    {rule::kTextTooLong, "{field} (pagina {page}): de tekst is langer dan {length} tekens."},
    {rule::kUnknownOption, "{field} (pagina {page}): '{text}' is geen van de keuzes."},
    // Said in the note of an engine of an older form, where two pages held
    // different texts for one quantity and the first page's text was kept.
    {rule::kDropped, "Bij het overzetten van {page}: {texts}."},
    {rule::kDroppedText, "{field} {text}"},
};

const form::Word kWords[] = {
    // Names an engine gets.
    {"firstName", "Mijn motor"},
    {"newName", "Nieuwe motor"},
    {"copyName", "{name} (kopie)"},
    // A listed engine.
    {"current", "huidige motor"},
    {"open", "Openen"},
    {"rename", "Naam wijzigen"},
    {"duplicate", "Dupliceren"},
    {"delete", "Verwijderen"},
    {"itemAction", "{action}: {name}"}, // a listed engine's button, as a screen reader says it
    {"deleteQuestion", "De motor '{name}' en al zijn invoer worden uit deze browser verwijderd."},
    {"deleted", "De motor '{name}' is verwijderd."},
    {"undo", "Ongedaan maken"},
    {"restored", "De motor '{name}' staat weer in de lijst."},
    // The engine worked on, deleted in another tab of the same browser.
    {"goneElsewhere", "De motor '{name}' is in een ander tabblad verwijderd. U werkt nu aan '{other}'."},
    // What an action did.
    {"opened", "De motor '{name}' is geopend."},
    {"created", "De nieuwe motor '{name}' is geopend."},
    {"duplicated", "De kopie '{name}' staat in de lijst."},
    {"added", "De motor '{name}' is toegevoegd aan Mijn motoren en geopend."},
    {"downloaded", "De motor '{name}' is gedownload als {file}."},
    {"notDownloaded", "Niet gedownload: {message}"},
    {"notShared", "Niet gedeeld: {message}"},
    {"notOpened", "Niet geopend: {message}"},
    {"linkReady",
     "De link staat hieronder en in de adresbalk. De motor zit in de link zelf (na het #-teken); dat deel stuurt de "
     "browser naar geen enkele server."},
    {"copied", "De link is gekopieerd."},
    {"copyFailed", "Kopi\u00ebren lukte niet; selecteer de link en kopieer hem zelf."},
    {"linkOffer", "Deze link bevat de motor '{name}'. Wilt u hem toevoegen aan Mijn motoren?"},
    {"linkBroken", "Deze link bevat geen leesbare motor: hij is beschadigd of onvolledig."},
    {"linkTooLarge", "Deze link is te groot voor een motor (uitgepakt meer dan 1 MB)."},
    {"fileUnreadable", "Het bestand kon niet gelezen worden."},
    {"dropHere", "Laat los om de motor te openen."},
    // The browser's storage.
    {"storageFull",
     "Uw motoren kunnen niet bewaard worden: de opslag van deze browser is vol. Wat u typt gaat verloren als de "
     "pagina sluit; download de motor als bestand om hem te bewaren."},
    {"storageOff",
     "Uw motoren kunnen niet bewaard worden: deze browser staat opslaan niet toe (bijvoorbeeld in een "
     "priv\u00e9venster). Wat u typt gaat verloren als de pagina sluit; download de motor als bestand om hem te "
     "bewaren."},
    // The comparison.
    {"result", "Resultaat"},
    {"difference", "Verschil"},
    {"percent", "Verschil (%)"},
    {"noPercent", "n.v.t."}, // no per cent of a result that was 0
    {"differenceLine", "{difference} ({percent} %)"},
    {"differenceLineNoPercent", "{difference}"},
    {"onlyIn", "Alleen bij {name}"},
    {"refused", "{name}: {message}"},
    {"solid", "{name}: doorgetrokken lijn"},
    {"dashed", "{name}: gestreepte lijn"},
    {"described", "{name}: {description}"},
};

// Format 0's ids were "Ta" + group + field + "Edit" and "Ta" + group +
// "Gegeven" or "BreedteGegeven"; the options kept their values.
struct OldGroup {
    const char* id;
    const char* key;
};
const OldGroup kOldGroups[] = {{"Uitlaat1", "uitlaat1"}, {"Uitlaat2", "uitlaat2"}, {"Spoel1", "spoel1"},
                               {"Spoel2", "spoel2"},     {"Spoel3", "spoel3"},     {"Inlaat", "inlaat"}};
const OldGroup kOldFields[] = {{"Timing", "timing"},   {"Hoogte", "hoogte"},     {"Aantal", "aantal"},
                               {"Breedte", "breedte"}, {"Poortmap", "poortmap"}, {"Venster", "venster"},
                               {"Radius", "radius"}};
const OldGroup kOldEngine[] = {{"TaBoringEdit", "boring"},
                               {"TaSlagEdit", "slag"},
                               {"TaDrijfstangEdit", "drijfstang"},
                               {"TaDeckEdit", "deck"},
                               {"TaToerenEdit", "toerental"},
                               {"TaZuigerlengteEdit", "inlaat.zuigerlengte"},
                               {"TaCompressieruimteEdit", "compressieruimte"}};

// Format 1's head page had the exhaust timing on its own (given as a
// timing) and called the clearance volume its chamber.
const form::engine::Rename kHeadRenames[] = {
    {.page = "cilinderkop",
     .from = "uitlaattiming",
     .to = "uitlaat1.timing",
     .format = 1,
     .choice = "uitlaat1.gegeven",
     .option = "timing"},
    {.page = "cilinderkop", .from = "kamervolume", .to = "compressieruimte", .format = 1},
};

// The exhaust pipe page kept its fields under ids of its own
// ("tolvana-pipe"), its section rows numbered from 1: "SectieInlaatEdit3";
// its duration was the main exhaust's timing, given as a timing.
const form::engine::Rename kPipeDuration{.page = "uitlaat",
                                         .from = "UitlaatduurEdit",
                                         .to = "uitlaat1.timing",
                                         .format = 0,
                                         .choice = "uitlaat1.gegeven",
                                         .option = "timing"};
const OldGroup kOldPipe[] = {{"ToerentalEdit", "toerental"},
                             {"GastemperatuurEdit", "pijp.gastemperatuur"},
                             {"PoortlengteEdit", "pijp.poortlengte"},
                             {"PlaatdikteEdit", "pijp.plaatdikte"},
                             {"NaadtoeslagEdit", "pijp.naadtoeslag"},
                             {"DiameterZijdeBox", "pijp.zijde"},
                             {"PapierBox", "pijp.papier"}};
const OldGroup kOldSectionFields[] = {{"SectieNaamEdit", "naam"},
                                      {"SectieInlaatEdit", "inlaat"},
                                      {"SectieUitlaatEdit", "uitlaat"},
                                      {"SectieLengteEdit", "lengte"}};
constexpr int kOldSections = 10;

std::vector<form::engine::Rename> makeRenames()
{
    static std::deque<std::string> keys; // the renames point into these; a deque never moves them
    std::vector<form::engine::Rename> all;
    const auto add = [&](std::string_view page, std::string from, std::string to) {
        keys.push_back(std::move(from));
        const std::string_view f = keys.back();
        keys.push_back(std::move(to));
        all.push_back({.page = page, .from = f, .to = keys.back(), .format = 0});
    };
    for (const OldGroup& e : kOldEngine)
        add("tijd-oppervlak", e.id, e.key);
    for (const OldGroup& g : kOldGroups) {
        for (const OldGroup& f : kOldFields)
            add("tijd-oppervlak", std::string("Ta") + g.id + f.id + "Edit", std::string(g.key) + "." + f.key);
        add("tijd-oppervlak", std::string("Ta") + g.id + "Gegeven", std::string(g.key) + ".gegeven");
        add("tijd-oppervlak", std::string("Ta") + g.id + "BreedteGegeven", std::string(g.key) + ".breedtegegeven");
    }
    all.push_back(kPipeDuration);
    for (const OldGroup& f : kOldPipe)
        add("uitlaat", f.id, f.key);
    for (int row = 1; row <= kOldSections; ++row)
        for (const OldGroup& f : kOldSectionFields)
            add("uitlaat", f.id + std::to_string(row), "sectie" + std::to_string(row) + "." + f.key);
    all.insert(all.end(), std::begin(kHeadRenames), std::end(kHeadRenames));
    return all;
}

} // namespace

std::span<const form::Message> messages() { return kMessages; }

std::string_view message(std::string_view key)
{
    for (const form::Message& m : kMessages)
        if (m.rule == key)
            return m.text;
    return {};
}

std::span<const form::engine::Rename> renames()
{
    static const std::vector<form::engine::Rename> all = makeRenames();
    return all;
}

std::span<const form::Word> words() { return kWords; }

} // namespace tolvana::engines_text
