// The engine's quantities, each described once: the engine itself (bore,
// stroke, rod, deck and the engine speed its figures are computed at), the
// port groups with their fields, choices and defaults, and the clearance
// volume. A page lists the quantities it shows and in which of its sections;
// a value typed on any page is that quantity's value on every page, so no
// page describes one again (tests/web_pages_test.cpp holds every page to it).
#pragma once

#include "field_helps.h"
#include "form/description.h"
#include "web_pages/engine_fields.h"
#include "web_pages/port_map_page.h"
#include "web_pages/time_area_page.h"

namespace tolvana::web_pages::quantity {

namespace key = timearea::key;

// clang-format off
inline constexpr form::Field kBore{
    .key = key::kBore, .label = "Boring:", .unit = "mm", .defaultText = "40",
    .help = help::kBoreHelp, .required = true, .lower = form::above(0)};
inline constexpr form::Field kStroke{
    .key = key::kStroke, .label = "Slag:", .unit = "mm", .defaultText = "39,2",
    .help = help::kStrokeHelp, .required = true, .lower = form::above(0)};
inline constexpr form::Field kRod{
    .key = key::kRod, .label = "Drijfstanglengte:", .unit = "mm", .defaultText = "85",
    .help = help::kRodHelp, .required = true,
    .lower = form::above(0)};
inline constexpr form::Field kDeck{
    .key = key::kDeck, .label = "Deck:", .unit = "mm", .defaultText = "0,5",
    .help = "Afstand van de bovenkant van de cilinder tot de zuigerkop in het bovenste dode punt, in millimeters. "
            "Leeg telt als 0."};
inline constexpr form::Field kSpeed{
    .key = key::kSpeed, .label = "Toerental:", .unit = "rpm", .defaultText = "9000",
    .help = "Het toerental van de krukas in omwentelingen per minuut waarbij de uitkomsten gelden: de open tijden en "
            "tijd-oppervlakken, de squishsnelheid.",
    .required = true, .lower = form::above(0)};

// The engine as every page about the cylinder shows it.
inline constexpr form::Field kEngine[] = {kBore, kStroke, kRod, kDeck, kSpeed};

// The engine's one rule of its own, refused on the rod by every page
// (timearea::readEngine, calc/web_pages/engine_fields.h).
inline constexpr form::Message kRodTooShort{.rule = timearea::kRodTooShortRule,
                                            .text = "de drijfstang moet langer zijn dan de halve slag."};

inline constexpr form::Field kClearanceVolume[] = {
    {.key = key::kClearance, .label = "Compressieruimte:", .unit = "cm\u00b3", .defaultText = "5,2",
     .help = "Het volume boven de zuiger in het bovenste dode punt (cilinderkop, deck en koppakking samen) in kubieke "
             "centimeters, zoals gemeten met een buret door het bougiegat.",
     .lower = form::above(0)},
};

// --- Taken over from the window's calculation pages -------------------------
// What a tuner typed on the calculation pages stands for the engine's own
// quantities where it cannot be another's: the first page's timing and port
// height may be a transfer's as well as the exhaust's, and the third page's
// widths any port's, so those stay where they are.

inline constexpr form::Taken kEngineOfTheFirstPage[] = {
    {key::kStroke, "SlagEdit"}, {key::kRod, "DrijfstanglengteEdit"}, {key::kDeck, "DeckEdit"}};
inline constexpr form::Taken kEngineOfTheIntakePage[] = {
    {key::kStroke, "SlagEdit2"}, {key::kRod, "DrijfstangEdit2"}, {key::kDeck, "DeckEdit2"}};
inline constexpr form::Taken kIntakeAndEngineOfTheIntakePage[] = {
    {"inlaat.timing", "TimingEdit1"},  {"inlaat.hoogte", "InlaathoogteEdit"},
    {"inlaat.zuigerlengte", "ZuigerlengteEdit"}, {key::kStroke, "SlagEdit2"},
    {key::kRod, "DrijfstangEdit2"},    {key::kDeck, "DeckEdit2"}};
inline constexpr form::Taken kBoreOfTheWidthPage[] = {{key::kBore, "BoringEdit"}};
inline constexpr form::Taken kSpeedOfTheSpeedPage[] = {{key::kSpeed, "ToerenEdit"}};

inline constexpr const char* kEngineTakenCaption = "Slag, drijfstang en deck overnemen van ";

inline constexpr form::TakeOver kFromTheFirstPage{
    .fromPage = 0,
    .caption = kEngineTakenCaption,
    .help = "Zet de slag, de drijfstanglengte en het deck van die pagina in de velden van de motor. De timing en de "
            "poorthoogte daar kunnen ook van een spoelpoort zijn; die blijven staan.",
    .fields = kEngineOfTheFirstPage};
inline constexpr form::TakeOver kFromTheWidthPage{
    .fromPage = 2,
    .caption = "Boring overnemen van ",
    .help = "Zet de boring van die pagina in het veld van de motor. De breedtes daar kunnen van elke poort zijn; die "
            "blijven staan.",
    .fields = kBoreOfTheWidthPage};
inline constexpr form::TakeOver kFromTheSpeedPage{
    .fromPage = 3,
    .caption = "Toerental overnemen van ",
    .help = "Zet de toeren van die pagina in het toerental van de motor.",
    .fields = kSpeedOfTheSpeedPage};

// The cylinder pages: the one that shows the intake takes it with the engine.
inline constexpr form::TakeOver kTakeOverWithIntake[] = {
    kFromTheFirstPage,
    {.fromPage = 1,
     .caption = "Inlaat, slag, drijfstang en deck overnemen van ",
     .help = "Zet de timing, de inlaathoogte en de zuigerlengte van die pagina in de velden van de inlaat, en de "
             "slag, de drijfstanglengte en het deck in die van de motor.",
     .fields = kIntakeAndEngineOfTheIntakePage},
    kFromTheWidthPage,
    kFromTheSpeedPage,
};
inline constexpr form::TakeOver kTakeOverOfTheEngine[] = {
    kFromTheFirstPage,
    {.fromPage = 1,
     .caption = kEngineTakenCaption,
     .help = "Zet de slag, de drijfstanglengte en het deck van die pagina in de velden van de motor.",
     .fields = kEngineOfTheIntakePage},
    kFromTheWidthPage,
    kFromTheSpeedPage,
};

// --- The port groups ---------------------------------------------------------

// What a choice between partner fields does, said the same way wherever a
// pair is shown (form::Inputs::given reads it).
inline constexpr const char* kPartnerChoiceHelp =
    "Welke van de twee gelezen wordt als ze allebei ingevuld zijn; de andere wordt berekend en overschreven.";
inline constexpr const char* kWidthChoiceHelp =
    "Welke breedte gelezen wordt als ze allebei ingevuld zijn; de andere wordt met de boring berekend en overschreven.";

inline constexpr form::Option kPortGiven[] = {{key::kTimingGiven, "Timing"}, {key::kHeightGiven, "Poorthoogte"}};
inline constexpr form::Option kIntakeGiven[] = {{key::kTimingGiven, "Timing"}, {key::kHeightGiven, "Inlaathoogte"}};
inline constexpr form::Option kWidthGiven[] = {{key::kTrueWidth, "Werkelijke breedte"},
                                               {key::kMapWidthOption, "Poortmapbreedte"}};
inline constexpr form::Choice kPortChoice{key::kGiven, "Gegeven:", kPortGiven, kPartnerChoiceHelp};
inline constexpr form::Choice kIntakeChoice{key::kGiven, "Gegeven:", kIntakeGiven, kPartnerChoiceHelp};
inline constexpr form::Choice kWidthChoice{key::kWidthGiven, "Gegeven breedte:", kWidthGiven, kWidthChoiceHelp};

inline constexpr const char* kCountHelp =
    "Het aantal gelijke vensters op deze hoogte, bijvoorbeeld 2 voor een paar spoelpoorten. Leeg telt als 1.";
inline constexpr const char* kWidthHelp =
    "De werkelijke breedte van \u00e9\u00e9n venster, recht over de boring gemeten (de koorde), in millimeters. Vul deze of de poortmapbreedte in.";
inline constexpr const char* kMapWidthHelp =
    "De breedte van \u00e9\u00e9n venster gemeten op een vlakliggende poortmap (de boog), in millimeters. Wordt met de boring omgerekend naar de werkelijke breedte.";
inline constexpr const char* kRadiusHelp =
    "De straal van de vier afgeronde hoeken van het venster, in millimeters. 0 of leeg is een rechthoekig venster; ten hoogste de halve breedte en de halve vensterhoogte.";

inline constexpr form::Option kSolveOptions[] = {
    {key::kSolveNothing, "Niets"}, {key::kSolveWidth, "Werkelijke breedte"}, {key::kSolveTiming, "Timing"}};
inline constexpr form::Choice kSolveChoice{key::kSolve, "Uit het doel berekenen:", kSolveOptions,
                                           "Welke maat van deze groep uit het doel-tijd-oppervlak berekend en ingevuld wordt; "
                                           "de andere maten blijven zoals ingevuld."};
inline constexpr const form::Choice* kSolve[] = {&kSolveChoice};

inline constexpr const char* kTargetHelp =
    "Het specifiek tijd-oppervlak (s/m) dat u voor deze groep wilt bereiken. Kies hieronder of de breedte of de "
    "timing daaruit berekend wordt.";

// An exhaust's or a transfer's fields; the timing first, so that a page may
// show it alone (form::FieldSet(kPort).first(1)).
inline constexpr form::Field kPort[] = {
    {.key = key::kTiming, .label = "Timing:", .unit = "graden", .defaultText = "",
     .help = "Het aantal krukasgraden dat de poort openstaat, rond het onderste dode punt. Vul de timing of de poorthoogte in; de andere wordt berekend.",
     .lower = form::atLeast(0), .upper = form::atMost(360), .choice = &kPortChoice, .option = 0},
    {.key = key::kHeight, .label = "Poorthoogte:", .unit = "mm", .defaultText = "",
     .help = "Afstand van de bovenkant van de cilinder tot de bovenkant van de poort, in millimeters. Vul de timing of de poorthoogte in; de andere wordt berekend.",
     .choice = &kPortChoice, .option = 1},
    {.key = key::kCount, .label = "Aantal vensters:", .unit = "", .defaultText = "1", .help = kCountHelp,
     .lower = form::atLeast(1), .whole = true},
    {.key = key::kWidth, .label = "Werkelijke breedte:", .unit = "mm", .defaultText = "", .help = kWidthHelp,
     .lower = form::above(0), .choice = &kWidthChoice, .option = 0},
    {.key = key::kMapWidth, .label = "Poortmapbreedte:", .unit = "mm", .defaultText = "", .help = kMapWidthHelp,
     .lower = form::above(0), .choice = &kWidthChoice, .option = 1},
    {.key = key::kWindowHeight, .label = "Vensterhoogte:", .unit = "mm", .defaultText = "",
     .help = "De hoogte van het venster van bovenkant tot onderkant, in millimeters. Leeg: het venster loopt door tot onder de zuigerkop in het onderste dode punt.",
     .lower = form::above(0)},
    {.key = key::kRadius, .label = "Hoekradius:", .unit = "mm", .defaultText = "", .help = kRadiusHelp,
     .lower = form::atLeast(0)},
    {.key = key::kTarget, .label = "Doel specifiek tijd-oppervlak:", .unit = "s/m", .defaultText = "",
     .help = kTargetHelp, .lower = form::above(0)},
};

inline constexpr form::Field kIntake[] = {
    {.key = key::kTiming, .label = "Timing:", .unit = "graden", .defaultText = "",
     .help = "Het aantal krukasgraden dat de inlaatpoort openstaat, rond het bovenste dode punt. Vul de timing of de inlaathoogte in; de andere wordt berekend.",
     .lower = form::atLeast(0), .upper = form::atMost(360), .choice = &kIntakeChoice, .option = 0},
    {.key = key::kHeight, .label = "Inlaathoogte:", .unit = "mm", .defaultText = "",
     .help = "Afstand van de bovenkant van de cilinder tot de onderkant van de inlaatpoort, in millimeters. Vul de timing of de inlaathoogte in; de andere wordt berekend.",
     .choice = &kIntakeChoice, .option = 1},
    {.key = key::kPistonLength, .label = "Zuigerlengte:", .unit = "mm", .defaultText = "",
     .help = "De lengte van de zuiger aan de inlaatkant, van de zuigerkop tot de onderkant van de zuigerrok, in millimeters.",
     .lower = form::above(0)},
    {.key = key::kCount, .label = "Aantal vensters:", .unit = "", .defaultText = "1",
     .help = "Het aantal gelijke inlaatvensters, bijvoorbeeld 2 bij een venster met een brug in het midden. Leeg telt als 1.",
     .lower = form::atLeast(1), .whole = true},
    {.key = key::kWidth, .label = "Werkelijke breedte:", .unit = "mm", .defaultText = "", .help = kWidthHelp,
     .lower = form::above(0), .choice = &kWidthChoice, .option = 0},
    {.key = key::kMapWidth, .label = "Poortmapbreedte:", .unit = "mm", .defaultText = "", .help = kMapWidthHelp,
     .lower = form::above(0), .choice = &kWidthChoice, .option = 1},
    {.key = key::kWindowHeight, .label = "Vensterhoogte:", .unit = "mm", .defaultText = "",
     .help = "De hoogte van het inlaatvenster van onderkant tot bovenkant, in millimeters. Leeg: het venster reikt tot boven de onderkant van de zuigerrok in het bovenste dode punt.",
     .lower = form::above(0)},
    {.key = key::kRadius, .label = "Hoekradius:", .unit = "mm", .defaultText = "", .help = kRadiusHelp,
     .lower = form::atLeast(0)},
    {.key = key::kTarget, .label = "Doel specifiek tijd-oppervlak:", .unit = "s/m", .defaultText = "",
     .help = kTargetHelp, .lower = form::above(0)},
};
// clang-format on

// --- The port groups' rules ---------------------------------------------------
// Refused by timearea::readPortGroup wherever a page shows a group whole
// (its timing and height, its widths, its windows), so every such page has
// these sentences (tests/web_pages_test.cpp holds it to them). An intake's
// rule says "inlaathoogte" and the lower edge the skirt opens.

// A window's true width over the bore, refused wherever a window is read
// (the pipe page reads the main exhaust's too).
inline constexpr form::Message kWiderThanBore{.rule = timearea::kWiderThanBoreRule,
                                              .text = "een venster kan niet breder zijn dan de boring."};

inline constexpr form::Message kPortGroupMessages[] = {
    {.rule = "missingTimingOrHeight", .text = "vul de timing of de poorthoogte in."},
    {.rule = "intake.missingTimingOrHeight", .text = "vul de timing of de inlaathoogte in."},
    {.rule = "missingWidth", .text = "vul de werkelijke breedte of de poortmapbreedte in."},
    {.rule = "edgeAboveTopDeadCentre",
     .text = "de bovenkant van de poort ligt boven de zuigerkop in het bovenste dode punt, dus de poort gaat nooit "
             "dicht."},
    {.rule = "intake.edgeAboveTopDeadCentre",
     .text = "de onderkant van de inlaatpoort ligt boven de onderkant van de zuigerrok in het bovenste dode punt, "
             "dus de poort gaat nooit open."},
    {.rule = "edgeBelowBottomDeadCentre",
     .text = "de bovenkant van de poort ligt onder de zuigerkop in het onderste dode punt, dus de poort gaat nooit "
             "open."},
    {.rule = "intake.edgeBelowBottomDeadCentre",
     .text = "de onderkant van de inlaatpoort ligt onder de onderkant van de zuigerrok in het onderste dode punt, "
             "dus de poort gaat nooit dicht."},
    kWiderThanBore,
    {.rule = "mapWiderThanHalfBore",
     .text = "de poortmapbreedte kan niet groter zijn dan de halve omtrek van de boring."},
    {.rule = "windowsDoNotFit",
     .text = "{count} vensters van {width} mm breed passen niet naast elkaar rond een boring van {bore} mm."},
    {.rule = "radiusOverHalfWidth", .text = "de hoekradius kan niet groter zijn dan de halve breedte van het venster."},
    {.rule = "radiusOverHalfWindow", .text = "de hoekradius kan niet groter zijn dan de halve vensterhoogte."},
};

// --- Where the windows are around the bore ------------------------------------
// Shown where the wall is drawn (the port map); a place is read by the
// rules of portmap::windowPlaces (calc/cylinder/port_map.h).
namespace place = portmap::key;

// clang-format off
inline constexpr form::Field kPlace{
    .key = place::kPlace, .label = "Plaats:", .unit = "graden",
    .help = "Waar het midden van het (eerste) venster rond de boring staat: de hoek vanaf de hartlijn van de "
            "uitlaat, positief naar rechts gezien vanuit de boring, van -180 tot 180 graden. Een paar vensters "
            "zonder brug staat gespiegeld op plus en min deze hoek; vensters met een brug staan naast elkaar "
            "rond deze plaats.",
    .lower = form::atLeast(-180), .upper = form::atMost(180)};
inline constexpr form::Field kBridge{
    .key = place::kBridge, .label = "Brug:", .unit = "mm",
    .help = "De wand tussen twee vensters van deze poort die naast elkaar staan (een uitlaat of inlaat met een "
            "brug), gemeten langs de wand zoals op de poortkaart, in millimeters. Leeg: geen brug; een paar "
            "vensters staat dan gespiegeld om de hartlijn van de uitlaat. Bij drie of meer vensters nodig.",
    .lower = form::above(0)};
inline constexpr form::Field kBoreLength{
    .key = place::kBoreLength, .label = "Cilinderlengte:", .unit = "mm",
    .help = "De lengte van de boring, van de bovenkant van de cilinder (de deklijn) tot de onderkant van de "
            "cilinderbus, in millimeters. Leeg: niet gecontroleerd; de kaart loopt dan tot het laagste venster of "
            "de zuigerkop in het onderste dode punt.",
    .lower = form::above(0)};
// clang-format on

// A port and the intake with their place on the wall; the target of the
// time-area page is not theirs here.
inline constexpr form::Field kMappedPort[] = {kPort[0], kPort[1], kPort[2], kPort[3], kPort[4],
                                              kPort[5], kPort[6], kPlace,   kBridge};
inline constexpr form::Field kMappedIntake[] = {kIntake[0], kIntake[1], kIntake[2], kIntake[3], kIntake[4],
                                                kIntake[5], kIntake[6], kIntake[7], kPlace,     kBridge};

// The usual layout as a start: the exhaust in front at 0 degrees, auxiliary
// exhausts beside it, the main transfers square to it at plus and minus 90,
// the second transfers behind them, the boost port and the intake at the
// back (180 degrees), the intake below.
inline constexpr form::Default kMainExhaustDefaults[] = {
    {key::kTiming, "180"}, {key::kWidth, "28"}, {key::kRadius, "3"}, {place::kPlace, "0"}};
inline constexpr form::Default kAuxiliaryExhaustDefaults[] = {{key::kCount, "2"}, {place::kPlace, "60"}};
inline constexpr form::Default kMainTransferDefaults[] = {
    {key::kTiming, "124"}, {key::kCount, "2"}, {key::kWidth, "12"}, {key::kRadius, "2"}, {place::kPlace, "90"}};
inline constexpr form::Default kSecondTransferDefaults[] = {{key::kCount, "2"}, {place::kPlace, "130"}};
inline constexpr form::Default kBackDefaults[] = {{place::kPlace, "180"}};

// A port group: what it is on every page that shows it.
struct PortGroup {
    std::string_view key;    // "uitlaat1"
    std::string_view legend; // "" : none of its own
    std::string_view name;   // in a message
    bool folds;
    form::FieldSet fields;
    std::span<const form::Default> defaults;
};

// In the order of timearea::portGroups().
inline constexpr PortGroup kMainExhaust{"uitlaat1", "Hoofduitlaat", "hoofduitlaat", false, kPort, kMainExhaustDefaults};
inline constexpr PortGroup kAuxiliaryExhausts{"uitlaat2", "Hulpuitlaten", "hulpuitlaten",
                                              true,       kPort,          kAuxiliaryExhaustDefaults};
inline constexpr PortGroup kMainTransfers{"spoel1", "Hoofdspoelpoorten",  "hoofdspoelpoorten", false,
                                          kPort,    kMainTransferDefaults};
inline constexpr PortGroup kSecondTransfers{"spoel2", "Tweede spoelpoorten",  "tweede spoelpoorten", true,
                                            kPort,    kSecondTransferDefaults};
inline constexpr PortGroup kBoostPort{"spoel3", "Boostpoort", "boostpoort", true, kPort, kBackDefaults};
inline constexpr PortGroup kIntakePort{"inlaat", "", "inlaat", false, kIntake, kBackDefaults};

// The whole group, with its target to solve for, in a page's section.
constexpr form::Group wholeGroup(const PortGroup& g, int section)
{
    return {.key = g.key,
            .legend = g.legend,
            .name = g.name,
            .section = section,
            .folds = g.folds,
            .fields = g.fields,
            .defaults = g.defaults,
            .choices = kSolve};
}

// The group's timing alone (a page that needs only when the port is open).
// Its partner, the height, is not shown there: typing the timing makes it
// the one given (the panel keeps the choice as hidden radio buttons).
constexpr form::Group timingOf(const PortGroup& g, int section)
{
    return {.key = g.key,
            .legend = g.legend,
            .name = g.name,
            .section = section,
            .folds = false,
            .fields = g.fields.first(1),
            .defaults = g.defaults};
}

// The group's windows and where they are, without a target: the port map.
constexpr form::Group placedGroup(const PortGroup& g, int section)
{
    return {.key = g.key,
            .legend = g.legend,
            .name = g.name,
            .section = section,
            .folds = g.folds,
            .fields = g.fields.data() == kIntake ? form::FieldSet(kMappedIntake) : form::FieldSet(kMappedPort),
            .defaults = g.defaults};
}

} // namespace tolvana::web_pages::quantity
