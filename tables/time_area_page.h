// The time-area page of the web edition as data: its sections and groups of
// fields in reading order (the ids of calc/time_area_fields.h, in the same
// order), labels, units, default texts and help texts, the choices of each
// port group, the results' captions and the Dutch messages of the click.
#pragma once

#include "cylinder/time_area_click.h"

#include <span>
#include <string>
#include <string_view>

namespace tolvana::timearea::page {

inline constexpr const char* kTitle = "Tijd-oppervlak";

// A fieldset: "Motor", "Uitlaat", "Spoelpoorten", "Inlaat", "Compressie".
struct Section {
    const char* legend;
    const char* help;
};

// A port group inside its section (a nested fieldset), or the section's
// fields themselves (legend nullptr).
struct Group {
    int section;
    const char* legend; // nullptr: no fieldset of its own
    const char* name;   // in a message: "hoofduitlaat"
};

struct Field {
    const char* id;
    const char* label; // with its colon
    const char* unit;  // "" without a unit
    const char* defaultText;
    const char* help;
    int section;
    int group; // index into groups(); the engine's and the compression's fields have their own
};

struct Option {
    std::string_view value; // what the click reads
    const char* label;
};

// Which of two partner fields is given when both hold a text.
struct Choice {
    const char* id;
    const char* legend;
    Option options[2]; // the first is the default
    const char* help;
    int group;
};

// A column of the results table.
struct Column {
    const char* key; // as in the binding's result objects
    const char* caption;
    const char* unit;
    const char* help;
};

// A result line of its own: blowdown, swept volume, compression ratios.
struct ResultLine {
    const char* key;
    const char* caption;
    const char* unit;
    const char* help;
};

std::span<const Section> sections();
std::span<const Group> groups(); // parallel to timearea::groups() for the port groups, then the others
std::span<const Field> fields(); // reading order, as timearea::fields()
std::span<const Choice> choices();
std::span<const Column> columns();
std::span<const ResultLine> blowdownLines();
std::span<const ResultLine> compressionLines();
const char* kindName(Kind kind); // "Uitlaat", "Spoelpoorten", "Inlaat"

inline constexpr const char* kBlowdownCaption = "Voorafgaande uitlaat (blowdown)";
inline constexpr const char* kTransfersFirstText =
    "De spoelpoorten gaan eerder open dan de uitlaat: er is geen voorafgaande uitlaat (blowdown). "
    "Leg de bovenkant van de uitlaat hoger of die van de spoelpoorten lager.";
inline constexpr const char* kCompressionCaption = "Compressie";

// The page around its fields: its help over the bare background, the button
// that takes the engine from the first page, the results' heading and the
// literature the measures come from.
inline constexpr const char* kPageHelp =
    "Tijd-oppervlak, voorafgaande uitlaat en compressie van de hele cilinder bij \u00e9\u00e9n toerental.";
inline constexpr const char* kTakeOverPrefix = "Slag, drijfstang en deck overnemen van ";
inline constexpr const char* kTakeOverHelp =
    "Zet de slag, de drijfstanglengte en het deck van de eerste pagina in de velden van de motor.";
inline constexpr const char* kResultsCaption = "Resultaten";
inline constexpr const char* kPortColumn = "Poort";
inline constexpr const char* kKindTotal = "{name}, samen";
inline constexpr const char* kSourceNote =
    "Tijd-oppervlak en specifiek tijd-oppervlak zijn de maten van G. P. Blair, Design and Simulation of Two-Stroke "
    "Engines (SAE, 1996). Het specifiek tijd-oppervlak is in s\u00b7mm\u00b2/cm\u00b3, wat hetzelfde is als s/m.";

// The words of the two pictures and of their text alternatives; {name},
// {opens}, ... stand for the kind's name and the texts the click wrote.
inline constexpr const char* kDiagramTitle = "Timingdiagram";
inline constexpr const char* kCurveTitle = "Open oppervlak tegen krukhoek";
inline constexpr const char* kTopDeadCentre = "BDP";
inline constexpr const char* kBottomDeadCentre = "ODP";
inline constexpr const char* kRotation =
    "De krukas draait met de klok mee (de pijl); hoeken in krukasgraden na het bovenste dode punt (BDP), dat "
    "bovenaan staat.";
inline constexpr const char* kDiagramKind = "{name}: open van {opens}\u00b0 tot {closes}\u00b0 ({duration}\u00b0).";
inline constexpr const char* kCurveKind =
    "{name}: open van {opens}\u00b0 tot {closes}\u00b0, hoek-oppervlak {angleArea} mm\u00b2\u00b7\u00b0.";
inline constexpr const char* kBlowdownShaded =
    "Gearceerd: voorafgaande uitlaat van {opens}\u00b0 tot {closes}\u00b0 ({duration}\u00b0, hoek-oppervlak "
    "{angleArea} mm\u00b2\u00b7\u00b0).";
inline constexpr const char* kBlowdownShort = "blowdown";
inline constexpr const char* kAngleAxis = "Krukhoek na BDP (\u00b0)";
inline constexpr const char* kAreaAxis = "Open oppervlak (mm\u00b2)";

// The one Dutch message of an impossible input: the field by its label and
// group, and what is wrong. "Vensterhoogte (hoofduitlaat): de waarde moet
// groter zijn dan 0."
std::string problemMessage(std::string_view field, Rule rule);

} // namespace tolvana::timearea::page
