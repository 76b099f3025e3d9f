// The port map page of the web edition as data: the engine with the length
// of its bore, every port group with its place around the bore and its
// bridge, the crank angle the piston is drawn at, the least bridge the
// layout is checked against and the paper; its own rules' sentences beside
// the port groups' (tables/engine_quantities.h), the map's lines, a row per
// window and per wall between neighbours, the checks in words, and the words
// of the map and of its sheets. computePortMap
// (calc/web_pages/port_map_page.h) reads the fields by these keys.
#include "engine_quantities.h"
#include "sheet_words.h"
#include "web_pages.h"

#include "web_pages/port_map_page.h"

namespace tolvana::web_pages {
namespace {

namespace key = portmap::key;
using form::fixed;

// Groups point into this array by position, not by legend: the engine group names section 0 and
// the map group section 4, and the numbers given to placedGroup line up with the entries between
// them. Inserting, removing or reordering a section means renumbering kGroups, or fields end up
// under the wrong heading.
const form::Section kSections[] = {
    {.legend = "Motor",
     .help = "De maten van cilinder, zuiger en krukas. De kaart begint bovenaan bij de deklijn, de bovenkant van de "
             "cilinder; alle diepten zijn vanaf daar gemeten."},
    {.legend = "Uitlaat", .help = "De uitlaatpoorten met hun plaats rond de boring."},
    {.legend = "Spoelpoorten",
     .help = "De spoelpoorten in groepen van gelijke hoogte, elk met de plaats van het venster."},
    {.legend = "Inlaat", .help = "Een inlaatpoort die door de zuigerrok wordt geopend, met haar plaats."},
    {.legend = "Kaart en sjabloon",
     .help = "De stand van de zuiger op de kaart, de smalste brug die u toelaat, en het papier van het sjabloon."},
};

// These sizes are shared definitions from quantity, and the results lean on each of them: the bore
// gives the map's width, deck plus stroke the crown's lowest depth, the rod its depth at other
// crank angles, and the bore length the limit for the "pastBore" check.
const form::Field kEngine[] = {quantity::kBore, quantity::kStroke, quantity::kRod, quantity::kDeck,
                               quantity::kBoreLength};

// The values are the key constants shared with the calculation, so only the labels are free to
// change as wording.
const form::Option kPapers[] = {{.value = key::kA4, .label = "A4"}, {.value = key::kLetter, .label = "Letter"}};
const form::Choice kPaperChoice{
    .key = key::kPaper,
    .legend = "Papier:",
    .options = kPapers,
    .help = "Het papierformaat van het sjabloon. Druk af op werkelijke grootte (100 %) en meet de liniaal van 100 mm "
            "na."};
// Holds the choice's address, so the group refers to the one kPaperChoice above instead of
// carrying a second set of its texts.
const form::Choice* const kMapChoices[] = {&kPaperChoice};

// Both ends of the crank angle are allowed, and 0 and 360 draw the same piston position, top dead
// centre. At the default of 180 the crown's depth equals the bottom dead centre line, deck +
// stroke. The least bridge has an open lower bound: 0 is refused, 0.1 passes, and no upper bound
// is set.
const form::Field kMap[] = {
    {.key = key::kCrankAngle,
     .label = "Krukhoek:",
     .unit = "graden",
     .defaultText = "180",
     .help = "De krukhoek na het bovenste dode punt waarbij de zuiger op de kaart getekend wordt, van 0 tot 360 "
             "graden: 180 is het onderste dode punt.",
     .required = true,
     .lower = form::atLeast(0),
     .upper = form::atMost(360)},
    {.key = key::kLeastBridge,
     .label = "Minimale brug:",
     .unit = "mm",
     .defaultText = "3",
     .help = "De smalste wand tussen twee vensters naast elkaar die u toelaat, langs de wand gemeten, in "
             "millimeters. Een smallere brug wordt gemeld en op de kaart gemarkeerd.",
     .required = true,
     .lower = form::above(0)},
};

// Section numbers are zero-based positions in kSections, so 4 is its fifth entry; several groups
// may share one, as the three transfer groups do with section 2. The engine group sets no key,
// name or choices, which leaves those members at their defaults.
const form::Group kGroups[] = {
    {.section = 0, .fields = kEngine},
    quantity::placedGroup(quantity::kMainExhaust, 1),
    quantity::placedGroup(quantity::kAuxiliaryExhausts, 1),
    quantity::placedGroup(quantity::kMainTransfers, 2),
    quantity::placedGroup(quantity::kSecondTransfers, 2),
    quantity::placedGroup(quantity::kBoostPort, 2),
    quantity::placedGroup(quantity::kIntakePort, 3),
    {.key = key::kMap, .name = "kaart", .section = 4, .fields = kMap, .choices = kMapChoices},
};

// The page's own rules: the engine's, and a bridge three windows need.
constexpr form::Message kOwnMessages[] = {
    quantity::kRodTooShort,
    {"bridgeForThree",
     "vul de brug in: {count} vensters op \u00e9\u00e9n hoogte staan naast elkaar rond de plaats, met deze brug "
     "ertussen (een paar zonder brug staat gespiegeld om de hartlijn van de uitlaat)."},
};
// Joined at compile time, which is why kOwnMessages is constexpr where most tables here are merely
// const. A sentence added there must stay a constant expression, and its placeholders, such as
// {count}, must keep the names they are filled by.
constexpr auto kMessages = form::joined(quantity::kPortGroupMessages, kOwnMessages);

// With a bore of 54 mm the width is 54 · π = 169.65 mm. The height is the greatest of three
// depths: a bore ending at 100 mm, a lowest window edge at 90 mm and a crown at 55 mm give 100 mm.
// The skirt line builds on the crown line, adding the piston length entered with the intake, so it
// moves with the crank angle too.
const form::Line kMapLines[] = {
    {.key = "width",
     .caption = "Breedte van de kaart (\u03c0 \u00b7 boring)",
     .unit = "mm",
     .help = "De omtrek van de boring: zo breed is de kaart, van -180 tot 180 graden."},
    {.key = "height",
     .caption = "Hoogte van de kaart",
     .unit = "mm",
     .help = "Van de deklijn tot het diepste van de onderkant van de boring, het laagste venster en de zuigerkop in "
             "het onderste dode punt."},
    {.key = "topDeadCentre",
     .caption = "Zuigerkop in het BDP",
     .unit = "mm",
     .help = "De diepte van de zuigerkop onder de deklijn in het bovenste dode punt: het deck."},
    {.key = "bottomDeadCentre",
     .caption = "Zuigerkop in het ODP",
     .unit = "mm",
     .help = "De diepte van de zuigerkop onder de deklijn in het onderste dode punt: deck + slag."},
    {.key = "crown",
     .caption = "Zuigerkop bij de krukhoek",
     .unit = "mm",
     .help = "De diepte van de zuigerkop onder de deklijn bij de opgegeven krukhoek, met de krukas en drijfstang "
             "van de timingpagina's."},
    {.key = "skirt",
     .caption = "Onderkant zuigerrok bij de krukhoek",
     .unit = "mm",
     .help = "De zuigerkop plus de zuigerlengte van de inlaat: waar de rok eindigt."},
};

// The paired captions "Links" and "Rechts" differ only in unit and origin: millimetres count from
// the left edge at -180 degrees, degrees from the exhaust's centre line. On a 54 mm bore 0 degrees
// lies at 84.82 mm. A window reaching 20 degrees either side of 180 starts at 160.22 mm and ends
// at 9.42 mm, so right minus left is no measure of its width. For that there is the arc: a chord
// of 27 mm gives 54 · asin(0.5) = 28.27 mm, with asin in radians and the chord no wider than the
// bore.
const form::Line kWindowColumns[] = {
    {.key = "timing", .caption = "Timing", .unit = "\u00b0", .help = "Het aantal krukasgraden dat de poort openstaat."},
    {.key = "top",
     .caption = "Bovenkant",
     .unit = "mm",
     .help = "De diepte van de bovenkant van het venster onder de deklijn."},
    {.key = "bottom",
     .caption = "Onderkant",
     .unit = "mm",
     .help = "De diepte van de onderkant van het venster onder de deklijn."},
    {.key = "left",
     .caption = "Links",
     .unit = "mm",
     .help = "De linkerkant van het venster op de kaart, vanaf de linkerrand (-180 graden)."},
    {.key = "right",
     .caption = "Rechts",
     .unit = "mm",
     .help = "De rechterkant van het venster op de kaart, vanaf de linkerrand. Kleiner dan links: het venster loopt "
             "over de naad bij 180 graden."},
    {.key = "leftDegrees",
     .caption = "Links",
     .unit = "\u00b0",
     .help = "De linkerkant als hoek vanaf de hartlijn van de uitlaat, positief naar rechts."},
    {.key = "rightDegrees",
     .caption = "Rechts",
     .unit = "\u00b0",
     .help = "De rechterkant als hoek vanaf de hartlijn van de uitlaat, positief naar rechts."},
    {.key = "arc",
     .caption = "Breedte op de kaart",
     .unit = "mm",
     .help = "De breedte langs de wand: de boog boring \u00b7 asin(breedte / boring)."},
    {.key = "chord",
     .caption = "Werkelijke breedte",
     .unit = "mm",
     .help = "De breedte recht over de boring gemeten (de koorde)."},
};

// Measured along the arc, not straight across: on a 54 mm bore a gap of 10 degrees is 4.71 mm, and
// one of 6 degrees is 2.83 mm, which falls below the default least bridge of 3 mm. The sign
// carries meaning, so a negative wall must not be clipped to zero.
const form::Line kBridgeColumns[] = {
    {.key = "wall",
     .caption = "Brug",
     .unit = "mm",
     .help = "De wand tussen de twee vensters, langs de wand gemeten; negatief: de vensters overlappen."},
};

// The first block lists no lines because the checks are sentences from kOwnWords, not captioned
// values. The map block has a fixed set of lines, while the two tables get their rows from the
// entered windows and so need a header for the row names.
const form::Block kBlocks[] = {
    {.key = "controle", .caption = "Controle"},
    {.key = "kaart", .caption = "Kaart", .lines = kMapLines},
    {.key = "vensters",
     .caption = "Vensters",
     .shape = form::Block::Shape::Table,
     .lines = kWindowColumns,
     .rowHeader = "Venster"},
    {.key = "bruggen",
     .caption = "Bruggen tussen buren",
     .shape = form::Block::Shape::Table,
     .lines = kBridgeColumns,
     .rowHeader = "Tussen"},
};

// The key "kaart" also names a block and appears as a group's name; each table has its own
// entries, so a change here does not carry over to the others.
const form::Picture kPictures[] = {
    {.key = "kaart", .module = "port_map", .title = "Poortkaart"},
    {.key = "sjabloon", .module = "port_map_sheets", .title = "Sjabloon"},
};

// Words in braces are placeholders: translate around them but keep their spelling. "narrowBridge"
// with a wall of 2.83 and a least of 3 reports both numbers in one sentence. "overlap" and
// "aboveDeck" state the direction in words, so they read properly only with an amount that has no
// minus sign. "topDeadCentre" and "bottomDeadCentre" recur from kMapLines, here as the short
// labels beside the drawing.
constexpr form::Word kOwnWords[] = {
    {.key = "exhaust", .text = "Uitlaat"},
    {.key = "transfer", .text = "Spoelpoort"},
    {.key = "intake", .text = "Inlaat"},
    {.key = "between", .text = "{a} \u2013 {b}"},
    // The checks of the layout.
    {.key = "overlap", .text = "{a} en {b} overlappen elkaar {wall} mm op de kaart."},
    {.key = "narrowBridge",
     .text = "De brug tussen {a} en {b} is {wall} mm, smaller dan de minimale brug van {least} mm."},
    {.key = "aboveDeck", .text = "{a} reikt {top} mm boven de deklijn, buiten de cilinder."},
    {.key = "pastBore",
     .text = "{a} reikt tot {bottom} mm onder de deklijn, voorbij de onderkant van de boring op {length} mm."},
    {.key = "allWell",
     .text = "Geen vensters die overlappen, geen brug smaller dan de minimale brug, alles binnen de boring."},
    // The map.
    {.key = "mapTitle", .text = "Poortkaart: de cilinderwand uitgerold, gezien vanuit de boring"},
    {.key = "mapSaid",
     .text = "De cilinderwand uitgerold, {width} mm breed (\u03c0 \u00b7 boring) en {height} mm hoog; de uitlaat in "
             "het midden, hoeken positief naar rechts. Links staan de deklijn (dek), de zuigerkop in het bovenste en "
             "het onderste dode punt (BDP, ODP) en de onderkant van de boring (bodem)."},
    {.key = "windowSaid",
     .text = "{name}: timing {timing}\u00b0, van {top} tot {bottom} mm onder de deklijn, van {left}\u00b0 tot "
             "{right}\u00b0, {arc} mm breed op de kaart ({chord} mm recht over de boring)."},
    {.key = "windowTiming", .text = "{timing}\u00b0"},
    {.key = "windowWidths", .text = "{chord} / {arc} mm"},
    {.key = "degrees", .text = "{angle}\u00b0"},
    // The levels beside the map; their depths are the map's lines.
    {.key = "deckLine", .text = "dek"},
    {.key = "topDeadCentre", .text = "BDP"},
    {.key = "bottomDeadCentre", .text = "ODP"},
    {.key = "boreBottom", .text = "bodem"},
    {.key = "piston", .text = "Zuiger bij {angle}\u00b0 na BDP: zuigerkop {crown} mm onder de deklijn."},
    {.key = "exhaustCentre", .text = "hart uitlaat"},
    // The sheets and their files.
    {.key = "templateName", .text = "Poortkaart"},
    {.key = "templateSizes", .text = "Poortkaart 1:1, boring {bore} mm: {width} x {height} mm, bovenrand = deklijn"},
    {.key = "templateSide",
     .text = "Bedrukte kant naar de as, achterkant tegen de cilinderwand; lijn 'hart uitlaat' op het hart van de "
             "uitlaat"},
    {.key = "sheetsTitle", .text = "Sjabloon op ware grootte"},
    {.key = "downloadSvg", .text = "SVG van de poortkaart"},
    {.key = "downloadDxf", .text = "DXF van de poortkaart"},
    {.key = "downloadHelp",
     .text = "De hele kaart op ware grootte in millimeters: SVG om af te drukken of te bekijken, DXF (R12) voor een "
             "snijplotter of laser."},
    {.key = "print", .text = "Poortkaart afdrukken"},
    {.key = "printHelp",
     .text = "Drukt alleen het sjabloon af, elk vel op een eigen blad. Kies werkelijke grootte (100 %), meet de "
             "liniaal van 100 mm na, knip de kaart en de vensters uit, plak de vellen merk op merk, en rol de kaart "
             "in de boring met de bovenrand tegen de deklijn en de lijn 'hart uitlaat' op het midden van de "
             "uitlaat."},
};
// Adds the words shared through kSheetWords to the page's own, again at compile time, so kOwnWords
// has to be constexpr and stand above this line.
constexpr auto kWords = form::joined(kSheetWords, kOwnWords);

// The engine and the intake from the window's pages; this page has no engine speed.
const form::TakeOver kTakeOver[] = {quantity::kTakeOverWithIntake[0], quantity::kTakeOverWithIntake[1],
                                    quantity::kTakeOverWithIntake[2]};

} // namespace

// The one object here outside the unnamed namespace; a const at namespace scope is reachable from
// other files only if an extern declaration precedes it. It ties the tables above to
// computePortMap, which must know the same field keys. The starting angles in the source text (0,
// ±90, ±130, 180) are plain prose, not derived from the port groups, so a changed default place
// has to be edited here as well.
const form::Page kPortMap{
    .key = "poortkaart",
    .title = "Poortkaart",
    .help = "De cilinderwand uitgerold met al haar poortvensters, om na te meten of als sjabloon op ware grootte in "
            "de boring te rollen.",
    .sections = kSections,
    .groups = kGroups,
    .messages = kMessages,
    .blocks = kBlocks,
    .pictures = kPictures,
    .words = kWords,
    .takeOver = kTakeOver,
    .source = "De kaart is de wand zelf: \u03c0 \u00b7 boring breed, een venster zo breed als de boog van zijn "
              "koorde (boring \u00b7 asin(breedte / boring)), de bovenkant van een uitlaat- of spoelpoort en de "
              "onderkant van de inlaat uit de timing met de krukas en drijfstang van de timingpagina's. De plaatsen "
              "die de kaart voorstelt (uitlaat 0\u00b0, hoofdspoelpoorten \u00b190\u00b0, tweede spoelpoorten "
              "\u00b1130\u00b0, boostpoort en inlaat 180\u00b0) zijn een begin, geen maat: vul die van uw "
              "cilinder in.",
    .compute = portmap::computePortMap,
};

} // namespace tolvana::web_pages
