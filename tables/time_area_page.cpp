// The time-area page of the web edition as data: its sections, the engine's
// and the clearance volume's fields, the port groups with their shared
// fields, choices and rules, the page's own rules' sentences, the result
// blocks and the words of the two pictures. computeTimeArea
// (calc/web_pages/time_area_page.h) reads the fields by these keys.
#include "engine_quantities.h"
#include "web_pages.h"

#include "web_pages/time_area_page.h"

namespace tolvana::web_pages {
namespace {

namespace key = timearea::key;
using form::fixed;
using form::significant;

const form::Section kSections[] = {
    {.legend = "Motor", .help = "De maten van cilinder, zuiger en krukas, en het toerental waarbij de tijden gelden."},
    {.legend = "Uitlaat",
     .help = "De uitlaatpoorten: een hoofduitlaat en eventueel hulpuitlaten op een andere hoogte."},
    {.legend = "Spoelpoorten",
     .help = "De spoelpoorten in groepen van gelijke hoogte. Per groep de breedte van \u00e9\u00e9n venster en het "
             "aantal vensters."},
    {.legend = "Inlaat",
     .help = "Een inlaatpoort die door de zuigerrok wordt geopend. Leeg laten bij een membraan- of draaischijfinlaat."},
    {.legend = "Compressie", .help = "De compressieverhouding, als de compressieruimte bekend is."},
};

// The port groups in the order of timearea::portGroups().
const form::Group kGroups[] = {
    {.section = 0, .fields = quantity::kEngine},           quantity::wholeGroup(quantity::kMainExhaust, 1),
    quantity::wholeGroup(quantity::kAuxiliaryExhausts, 1), quantity::wholeGroup(quantity::kMainTransfers, 2),
    quantity::wholeGroup(quantity::kSecondTransfers, 2),   quantity::wholeGroup(quantity::kBoostPort, 2),
    quantity::wholeGroup(quantity::kIntakePort, 3),        {.section = 4, .fields = quantity::kClearanceVolume},
};

// The page's own rules: the engine's, and a target no window reaches.
constexpr form::Message kOwnMessages[] = {
    quantity::kRodTooShort,
    {"targetWiderThanBore",
     "dit doel vraagt vensters die breder zijn dan de boring toelaat (of die niet naast elkaar rond de boring "
     "passen); kies een lager doel, een langere timing of meer vensters."},
    {"targetNarrowerThanCorners",
     "dit doel vraagt een venster smaller dan twee keer de hoekradius; kies een kleinere hoekradius of een hoger "
     "doel."},
    {"targetPastDeadCentre",
     "dit doel is met deze vensters bij geen enkele timing te halen, ook niet met de poortrand in het dode punt; "
     "kies een lager doel of bredere vensters."},
};
constexpr auto kMessages = form::joined(quantity::kPortGroupMessages, kOwnMessages);

constexpr const char* kSpecificHelp =
    "Het tijd-oppervlak gedeeld door het slagvolume, in s\u00b7mm\u00b2/cm\u00b3, wat hetzelfde is als s/m: de "
    "maat waarmee G. P. Blair (Design and Simulation of Two-Stroke Engines, SAE 1996) poorten van motoren van "
    "verschillende grootte vergelijkt.";

const form::Line kPortColumns[] = {
    {.key = "opens",
     .caption = "Opent",
     .unit = "\u00b0 na BDP",
     .help = "De krukhoek na het bovenste dode punt (BDP) waarbij de poort opengaat.",
     .written = fixed(2),
     .fromDeadCentre = true},
    {.key = "closes",
     .caption = "Sluit",
     .unit = "\u00b0 na BDP",
     .help = "De krukhoek na het bovenste dode punt waarbij de poort weer dicht is.",
     .written = fixed(2),
     .fromDeadCentre = true},
    {.key = "duration",
     .caption = "Duur",
     .unit = "\u00b0",
     .help = "Het aantal krukasgraden dat de poort openstaat.",
     .written = fixed(2)},
    {.key = "milliseconds",
     .caption = "Open tijd",
     .unit = "ms",
     .help = "Hoe lang de poort openstaat bij het opgegeven toerental: t = graden / (6 \u00b7 toerental) seconden.",
     .written = fixed(3)},
    {.key = "angleArea",
     .caption = "Hoek-oppervlak",
     .unit = "mm\u00b2\u00b7\u00b0",
     .help = "Het open poortoppervlak, opgeteld over de krukhoek waarin de poort openstaat.",
     .written = significant(4)},
    {.key = "timeArea",
     .caption = "Tijd-oppervlak",
     .unit = "mm\u00b2\u00b7s",
     .help = "Het open poortoppervlak, opgeteld over de tijd waarin de poort openstaat bij het opgegeven toerental.",
     .written = significant(4)},
    {.key = "specific",
     .caption = "Specifiek tijd-oppervlak",
     .unit = "s/m",
     .help = kSpecificHelp,
     .written = significant(4)},
};

const form::Line kBlowdownLines[] = {
    {.key = "degrees",
     .caption = "Duur",
     .unit = "\u00b0",
     .help = "Krukasgraden van het opengaan van de uitlaat tot het opengaan van de spoelpoorten.",
     .written = fixed(2)},
    {.key = "milliseconds",
     .caption = "Tijd",
     .unit = "ms",
     .help = "Dezelfde periode in milliseconden bij het opgegeven toerental.",
     .written = fixed(3)},
    {.key = "angleArea",
     .caption = "Hoek-oppervlak",
     .unit = "mm\u00b2\u00b7\u00b0",
     .help = "Het open oppervlak van de uitlaat, opgeteld over de krukhoek van die periode.",
     .written = significant(4)},
    {.key = "timeArea",
     .caption = "Tijd-oppervlak",
     .unit = "mm\u00b2\u00b7s",
     .help = "Het open oppervlak van de uitlaat, opgeteld over de tijd van die periode: hiermee moet de druk in de "
             "cilinder gezakt zijn voordat de spoelpoorten opengaan.",
     .written = significant(4)},
    {.key = "specific",
     .caption = "Specifiek tijd-oppervlak",
     .unit = "s/m",
     .help = kSpecificHelp,
     .written = significant(4)},
};

const form::Line kCompressionLines[] = {
    {.key = "sweptVolume",
     .caption = "Slagvolume",
     .unit = "cm\u00b3",
     .help = "\u03c0/4 \u00b7 boring\u00b2 \u00b7 slag.",
     .written = significant(4)},
    {.key = "geometric",
     .caption = "Geometrische compressieverhouding",
     .help = "(Slagvolume + compressieruimte) / compressieruimte, over de hele slag.",
     .written = significant(4)},
    {.key = "trapped",
     .caption = "Effectieve compressieverhouding",
     .help = "(Vt + compressieruimte) / compressieruimte, met Vt = \u03c0/4 \u00b7 boring\u00b2 \u00b7 (poorthoogte "
             "\u2212 deck) het volume dat de zuiger nog verdringt nadat de uitlaat dicht is. Bij meer uitlaatgroepen "
             "telt de hoogste poort, die als laatste sluit.",
     .written = significant(4)},
};

const form::Block kBlocks[] = {
    {.key = "poorten",
     .caption = "Poorten",
     .shape = form::Block::Shape::Table,
     .lines = kPortColumns,
     .rowHeader = "Poort"},
    {.key = "blowdown",
     .caption = "Voorafgaande uitlaat (blowdown)",
     .shape = form::Block::Shape::List,
     .lines = kBlowdownLines},
    {.key = "compressie", .caption = "Compressie", .shape = form::Block::Shape::List, .lines = kCompressionLines},
};

const form::Picture kPictures[] = {
    {.key = "timing", .module = "timing_diagram", .title = "Timingdiagram"},
    {.key = "curve", .module = "area_curve", .title = "Open oppervlak tegen krukhoek"},
};

const form::Word kWords[] = {
    {"exhaust", "Uitlaat"},
    {"transfer", "Spoelpoorten"},
    {"intake", "Inlaat"},
    {"kindTotal", "{name}, samen"},
    {"transfersFirst",
     "De spoelpoorten gaan eerder open dan de uitlaat: er is geen voorafgaande uitlaat (blowdown). Leg de bovenkant "
     "van de uitlaat hoger of die van de spoelpoorten lager."},
    {"diagramTitle", "Timingdiagram"},
    {"curveTitle", "Open oppervlak tegen krukhoek"},
    {"topDeadCentre", "BDP"},
    {"bottomDeadCentre", "ODP"},
    {"rotation",
     "De krukas draait met de klok mee (de pijl); hoeken in krukasgraden na het bovenste dode punt (BDP), dat "
     "bovenaan staat."},
    {"diagramKind", "{name}: open van {opens}\u00b0 tot {closes}\u00b0 ({duration}\u00b0)."},
    {"curveKind",
     "{name}: open van {opens}\u00b0 tot {closes}\u00b0, hoek-oppervlak {angleArea} mm\u00b2\u00b7\u00b0."},
    {"blowdownShaded",
     "Gearceerd: voorafgaande uitlaat van {opens}\u00b0 tot {closes}\u00b0 ({duration}\u00b0, hoek-oppervlak "
     "{angleArea} mm\u00b2\u00b7\u00b0)."},
    {"blowdownShort", "blowdown"},
    {"angleAxis", "Krukhoek na BDP (\u00b0)"},
    {"areaAxis", "Open oppervlak (mm\u00b2)"},
};

} // namespace

const form::Page kTimeArea{
    .key = "tijd-oppervlak",
    .title = "Tijd-oppervlak",
    .help = "Tijd-oppervlak, voorafgaande uitlaat en compressie van de hele cilinder bij \u00e9\u00e9n toerental.",
    .sections = kSections,
    .groups = kGroups,
    .messages = kMessages,
    .blocks = kBlocks,
    .pictures = kPictures,
    .words = kWords,
    .takeOver = quantity::kTakeOverWithIntake,
    .source =
        "Tijd-oppervlak en specifiek tijd-oppervlak zijn de maten van G. P. Blair, Design and Simulation of Two-Stroke "
        "Engines (SAE, 1996). Het specifiek tijd-oppervlak is in s\u00b7mm\u00b2/cm\u00b3, wat hetzelfde is als s/m.",
    .compute = timearea::computeTimeArea,
};

} // namespace tolvana::web_pages
