// The exhaust pipe page of the web edition as data: the engine's timing and
// speed with the gas in the pipe, the sheet and the paper, ten section rows;
// the rules' sentences, the lengths, a row of figures per section, and the
// words of the side view and of the sheets with their downloads.
// computePipePage (calc/web_pages/pipe_page.h) reads the fields by these keys.
#include "engine_quantities.h"
#include "sheet_words.h"
#include "web_pages.h"

#include "web_pages/pipe_method.h"
#include "web_pages/pipe_page.h"

namespace tolvana::web_pages {
namespace {

namespace key = pipe::key;
using form::above;
using form::atLeast;
using form::atMost;
using form::fixed;

const form::Section kSections[] = {
    {.legend = "Motor",
     .help = "Het toerental en de timing van de hoofduitlaat waarop de uitlaat gestemd wordt, en het gas in de pijp. "
             "De gestemde lengte is gemeten vanaf het zuigeroppervlak bij de uitlaatpoort; vul de lengte van het "
             "uitlaatkanaal in de cilinder in om haar vanaf de flens te krijgen."},
    {.legend = "Plaat en sjablonen",
     .help = "De plaat waaruit de secties gerold worden, of de diameters binnen- of buitenmaten zijn, en het papier "
             "waarop de sjablonen op ware grootte afgedrukt worden."},
    {.legend = "Secties, vanaf de flens",
     .help = "Tot tien secties van de pijp, vanaf de flens van de cilinder: elk een naam, de diameter aan beide "
             "einden en de lengte. Een bocht krijgt ook een hoek, een straal en een aantal segmenten; haar lengte is "
             "die langs de hartlijn. Een rij zonder maten telt niet mee."},
    {.legend = "Ontwerp uit de motor",
     .help = "Ontwerpen zet een hele pijp in de secties volgens de gekozen methode, uit de timing en de vensters "
             "van de hoofduitlaat, het toerental en de motor; daarna kunt u elke sectie met de hand veranderen. "
             "Bereken vergelijkt de pijp in de secties met het punt waar de methode de gestemde lengte laat eindigen."},
};

// The engine's speed and the main exhaust's timing are the engine's own
// quantities, described once (engine_quantities.h): typed here or on the
// time-area page, they are one value.
const form::Field kSpeed[] = {quantity::kSpeed};

const form::Field kGas[] = {
    {.key = key::kGasTemperature,
     .label = "Gastemperatuur:",
     .unit = "\u00b0C",
     .defaultText = "500",
     .help = "De gemiddelde temperatuur van het uitlaatgas in de pijp, in graden Celsius. 500 is een aangenomen "
             "standaardwaarde, geen meting; een hogere temperatuur geeft een hogere geluidssnelheid en een langere "
             "pijp. Ontwerpen volgens Blair zet hier de temperatuur van de gekozen klasse.",
     .required = true,
     .written = fixed(0)},
    {.key = key::kPortLength,
     .label = "Poortlengte in cilinder:",
     .unit = "mm",
     .defaultText = "0",
     .help = "De lengte van het uitlaatkanaal in de cilinder, van de zuiger bij de poort tot de flens, in "
             "millimeters. 0 of leeg: de gestemde lengte geldt vanaf de zuiger.",
     .lower = atLeast(0)},
};

const form::Field kSheet[] = {
    {.key = key::kThickness,
     .label = "Plaatdikte:",
     .unit = "mm",
     .defaultText = "0",
     .help = "De dikte van de plaat in millimeters. De uitslag volgt het hart van de plaat: bij binnenmaten d + t, "
             "bij buitenmaten d \u2212 t. De buis moet van binnen wijder zijn dan de plaat dik is. 0 of leeg: de "
             "diameters gelden zoals ingevuld.",
     .lower = atLeast(0)},
    {.key = key::kSeam,
     .label = "Naadtoeslag:",
     .unit = "mm",
     .defaultText = "0",
     .help = "Een strook in millimeters langs \u00e9\u00e9n rechte kant van elke uitslag, om te overlappen of te "
             "lassen. 0 of leeg: geen strook.",
     .lower = atLeast(0)},
};

const form::Option kSides[] = {{.value = key::kInside, .label = "binnenmaten"},
                               {.value = key::kOutside, .label = "buitenmaten"}};
const form::Choice kSideChoice{
    .key = key::kSide,
    .legend = "Diameters zijn:",
    .options = kSides,
    .help = "Of de ingevulde diameters binnen- of buitenmaten zijn. Met de plaatdikte wordt daaruit de diameter op "
            "het hart van de plaat, waarop de uitslag berekend wordt."};
const form::Option kPapers[] = {{.value = key::kA4, .label = "A4"}, {.value = key::kLetter, .label = "Letter"}};
const form::Choice kPaperChoice{
    .key = key::kPaper,
    .legend = "Papier:",
    .options = kPapers,
    .help = "Het papierformaat van de sjablonen. Druk af op werkelijke grootte (100 %) en meet de liniaal van "
            "100 mm na voor u knipt."};
const form::Choice* const kSheetChoices[] = {&kSideChoice, &kPaperChoice};

// The fields every section row has.
const form::Field kSection[] = {
    {.key = key::kName,
     .label = "Naam:",
     .help = "Een naam voor de sectie, bijvoorbeeld bochtje, diffusor, buik, tegenconus of eindpijp; hij staat op de "
             "sjablonen. Leeg: het nummer van de sectie.",
     .textLength = 40},
    {.key = key::kInlet,
     .label = "Diameter inlaat:",
     .unit = "mm",
     .help = "De diameter aan de kant van de cilinder, in millimeters.",
     .lower = above(0)},
    {.key = key::kOutlet,
     .label = "Diameter uitlaat:",
     .unit = "mm",
     .help = "De diameter aan de kant van de eindpijp, in millimeters. Gelijk aan de inlaat: een cilinder; kleiner: "
             "een kegel die nauwer wordt, zoals de tegenconus.",
     .lower = above(0)},
    {.key = key::kLength,
     .label = "Lengte:",
     .unit = "mm",
     .help = "De lengte van de sectie langs de hartlijn van de pijp, in millimeters. Bij een bocht vult Bereken "
             "haar zelf in: de lengte langs de hartlijn, straal \u00d7 hoek (in radialen); wat er stond wordt "
             "vervangen.",
     .lower = above(0)},
    {.key = key::kBend,
     .label = "Bocht:",
     .unit = "graden",
     .help = "De hoek waarover de hartlijn van de sectie afbuigt, in graden, meer dan 0 en hoogstens 180. Leeg: een "
             "rechte sectie. De bocht wordt uit segmenten gemaakt (pie cuts), elk met een eigen sjabloon.",
     .lower = above(0),
     .upper = atMost(180)},
    {.key = key::kBendRadius,
     .label = "Bochtstraal:",
     .unit = "mm",
     .help = "De straal van de hartlijn van de bocht, in millimeters: minstens de halve diameter op het hart van de "
             "plaat, anders snijden de zaagsneden elkaar binnen de buis.",
     .lower = above(0)},
    {.key = key::kSegments,
     .label = "Segmenten:",
     .help = "Uit hoeveel stukken de bocht bestaat, 2 tot 60. De twee eindstukken zijn halve segmenten met een recht "
             "eind, zodat de bocht haaks op de secties ervoor en erna aansluit; elke las ertussen draait de hartlijn "
             "over hoek / (segmenten \u2212 1).",
     .lower = atLeast(2),
     .upper = atMost(60),
     .whole = true,
     .written = fixed(0)},
};

// The method the pipe is designed and measured by, and what it needs
// beyond the engine (pipe/pipe_design.h names the sources).
const form::Option kMethods[] = {{.value = key::kBlair, .label = "Blair"},
                                 {.value = key::kJennings, .label = "Jennings"}};
const form::Choice kMethodChoice{
    .key = key::kMethod,
    .legend = "Methode:",
    .options = kMethods,
    .help = "Blair (The Basic Design of Two-Stroke Engines, SAE 1990): de gestemde lengte vanaf de zuiger bij de "
            "gastemperatuur, tot het eind van de tegenconus. Jennings (Two-Stroke Tuner's Handbook, 1973): de "
            "gestemde lengte met zijn golfsnelheid, vanaf de cilinderwand bij de poort tot halverwege de "
            "tegenconus, die tot haar top doorgetrokken gedacht wordt."};
const form::Option kClasses[] = {{.value = key::kEnduro, .label = "enduro (500 \u00b0C)"},
                                 {.value = key::kMotocross, .label = "motocross (600 \u00b0C)"},
                                 {.value = key::kRacer, .label = "wegrace (650 \u00b0C)"}};
const form::Choice kClassChoice{
    .key = key::kClass,
    .legend = "Klasse volgens Blair:",
    .options = kClasses,
    .help = "De soort motor naar Blairs tabel: de gemiddelde uitlaatgastemperatuur en de factoren van de diameters "
            "(K1 voor de kop, K2 voor de buik, K0 voor de eindpijp, maal de diameter van een buis met het oppervlak "
            "van de uitlaatpoort). Enduro: K0 0,7, K1 1,125, K2 2,25; wegrace: 0,6, 1,05, 3,25; motocross: K0 0,65 "
            "en K1 1,0875, K2 2,75, het midden van de andere twee, omdat de bron die open laat."};
const form::Option kStageOptions[] = {{.value = key::kTwoStages, .label = "twee trappen"},
                                      {.value = key::kThreeStages, .label = "drie trappen"}};
const form::Choice kStageChoice{
    .key = key::kStages,
    .legend = "Diffusor volgens Blair:",
    .options = kStageOptions,
    .help = "Een diffusor van twee of drie kegels achter elkaar. De diameters ertussen liggen op \u00e9\u00e9n "
            "exponenti\u00eble hoorn van de kop naar de buik: de bron toont die formule alleen als plaatje."};
const form::Option kSolveOptions[] = {
    {.value = key::kSolveNothing, .label = "Niets"}, {.value = "sectie1", .label = "Sectie 1"},
    {.value = "sectie2", .label = "Sectie 2"},       {.value = "sectie3", .label = "Sectie 3"},
    {.value = "sectie4", .label = "Sectie 4"},       {.value = "sectie5", .label = "Sectie 5"},
    {.value = "sectie6", .label = "Sectie 6"},       {.value = "sectie7", .label = "Sectie 7"},
    {.value = "sectie8", .label = "Sectie 8"},       {.value = "sectie9", .label = "Sectie 9"},
    {.value = "sectie10", .label = "Sectie 10"}};
const form::Choice kSolveChoice{
    .key = key::kSolveSection,
    .legend = "Lengte berekenen uit de gestemde lengte:",
    .options = kSolveOptions,
    .help = "De lengte van de gekozen sectie wordt zo berekend dat het eindpunt van de methode precies op de "
            "gestemde lengte vanaf de flens valt; haar diameters moeten ingevuld zijn."};
const form::Choice* const kDesignChoices[] = {&kMethodChoice, &kClassChoice, &kStageChoice, &kSolveChoice};

const form::Field kDesignFields[] = {
    {.key = key::kWaveSpeed,
     .label = "Golfsnelheid volgens Jennings:",
     .unit = "m/s",
     .defaultText = "518,16",
     .help = "De snelheid van de drukgolf in de pijp waarmee Jennings rekent: 1700 ft/s, 518,16 m/s. Blair rekent "
             "met de gastemperatuur.",
     .lower = above(0)},
    {.key = key::kDiffuserHalf,
     .label = "Halve tophoek diffusor volgens Jennings:",
     .unit = "graden",
     .defaultText = "4",
     .help = "A1, de halve tophoek van de diffusor, de kegel die wijder wordt. Jennings begint bij 4 graden (een "
             "tophoek van 8); hoogstens 30.",
     .lower = above(0),
     .upper = atMost(30)},
    {.key = key::kBaffleHalf,
     .label = "Halve tophoek tegenconus volgens Jennings:",
     .unit = "graden",
     .defaultText = "10",
     .help = "A2, de halve tophoek van de tegenconus, de kegel die nauwer wordt. Jennings begint bij 10 graden "
             "(een tophoek van 20); hoogstens 30.",
     .lower = above(0),
     .upper = atMost(30)},
};

// The engine and the main exhaust's windows give the port's area, which the
// design starts from: the engine's own quantities, as on the time-area page.
const form::Field kCylinder[] = {quantity::kBore, quantity::kStroke, quantity::kRod, quantity::kDeck};
const form::Field kExhaustWindow[] = {quantity::kPort[2], quantity::kPort[3], quantity::kPort[5], quantity::kPort[6]};

constexpr form::Group section(std::string_view key, std::string_view legend, std::string_view name)
{
    return {.key = key, .legend = legend, .name = name, .section = 2, .inRow = true, .fields = kSection};
}

const form::Group kGroups[] = {
    {.key = "", .section = 0, .fields = kSpeed},
    quantity::timingOf(quantity::kMainExhaust, 0),
    {.key = key::kPipe, .name = "pijp", .section = 0, .fields = kGas},
    {.key = key::kPipe, .name = "pijp", .section = 1, .fields = kSheet, .choices = kSheetChoices},
    section("sectie1", "Sectie 1", "sectie 1"),
    section("sectie2", "Sectie 2", "sectie 2"),
    section("sectie3", "Sectie 3", "sectie 3"),
    section("sectie4", "Sectie 4", "sectie 4"),
    section("sectie5", "Sectie 5", "sectie 5"),
    section("sectie6", "Sectie 6", "sectie 6"),
    section("sectie7", "Sectie 7", "sectie 7"),
    section("sectie8", "Sectie 8", "sectie 8"),
    section("sectie9", "Sectie 9", "sectie 9"),
    section("sectie10", "Sectie 10", "sectie 10"),
    {.key = "", .section = 3, .fields = kCylinder},
    {.key = "uitlaat1",
     .legend = "Vensters van de hoofduitlaat",
     .name = "hoofduitlaat",
     .section = 3,
     .fields = kExhaustWindow,
     .defaults = quantity::kMainExhaustDefaults},
    {.key = key::kPipe, .name = "pijp", .section = 3, .fields = kDesignFields, .choices = kDesignChoices},
};

const form::Message kMessages[] = {
    quantity::kRodTooShort,
    {.rule = "noExhaustWindow",
     .text = "vul de vensters van de hoofduitlaat in: het ontwerp begint bij het oppervlak van de uitlaatpoort."},
    quantity::kWiderThanBore,
    {.rule = "radiusTooLarge",
     .text = "de hoekradius mag hoogstens de halve breedte en de halve hoogte van het venster zijn."},
    {.rule = "noBelly",
     .text = "met deze hoek wordt de diffusor zo lang dat er voor de buik geen lengte overblijft binnen de "
             "gestemde lengte ({tuned} mm); kies een grotere hoek."},
    {.rule = "portLongerThanHeader",
     .text = "het uitlaatkanaal in de cilinder is langer dan de kop van het ontwerp; de kop begint bij de "
             "cilinderwand en moet tot voorbij de flens reiken."},
    {.rule = "noLengthForTuned",
     .text = "geen positieve lengte van deze sectie laat het eindpunt van de methode op de gestemde lengte vanaf de "
             "flens ({tuned} mm) vallen; kies een sectie v\u00f3\u00f3r of in de tegenconus, of maak de andere "
             "korter."},
    {.rule = "closedPort",
     .text = "de uitlaat moet open gaan: de gestemde lengte volgt uit hoe lang hij openstaat, dus de timing moet "
             "groter zijn dan 0."},
    {.rule = "belowAbsoluteZero", .text = "de temperatuur moet boven het absolute nulpunt liggen ({zero} \u00b0C)."},
    {.rule = "portLongerThanTuned",
     .text = "de poortlengte moet korter zijn dan de gestemde lengte vanaf de zuiger ({tuned} mm)."},
    {.rule = "insideNotOverThickness",
     .text = "dit is een binnenmaat en moet groter zijn dan de plaatdikte; een nauwere buis laat zich niet uit deze "
             "plaat rollen."},
    {.rule = "outsideNotOverThreeThickness",
     .text = "dit is een buitenmaat en moet groter zijn dan drie keer de plaatdikte, zodat de binnenmaat groter is "
             "dan de plaatdikte; een nauwere buis laat zich niet uit deze plaat rollen."},
    {.rule = "almostCylinder",
     .text = "de sectie is zo weinig taps dat de uitslag een straal van meer dan 1 km krijgt; maak de inlaat- en de "
             "uitlaatdiameter gelijk (een cilinder)."},
    {.rule = "patternTooLong",
     .text = "de uitslag van deze sectie past niet op {count} vellen; deze lengte maakt haar te lang."},
    {.rule = "bendNeedsRadius", .text = "een bocht heeft een straal nodig: vul de straal van haar hartlijn in."},
    {.rule = "bendNeedsSegments", .text = "een bocht heeft een aantal segmenten nodig, minstens 2."},
    {.rule = "bendRadiusUnderHalfDiameter",
     .text = "de bochtstraal moet minstens de halve diameter op het hart van de plaat zijn ({half} mm); een kleinere "
             "straal laat de zaagsneden elkaar binnen de buis snijden."},
    {.rule = "halfTurnInTwo",
     .text = "een bocht van 180 graden in 2 segmenten vraagt sneden van 90 graden, langs de buis in plaats van "
             "erdoor; neem er minstens 3."},
    {.rule = "segmentTooLong",
     .text = "de uitslag van een segment van deze bocht past niet op {count} vellen; deze straal maakt het te lang."},
    {.rule = "patternTooWide",
     .text = "de uitslag van deze sectie past niet op {count} vellen; deze diameter maakt haar te breed."},
};

constexpr const char* kFromFlange = "Vanaf de flens van de cilinder, waar sectie 1 begint.";

const form::Line kLengthLines[] = {
    {.key = "speedOfSound",
     .caption = "Geluidssnelheid in het uitlaatgas",
     .unit = "m/s",
     .help = "a = \u221a(\u03b3 \u00b7 R \u00b7 (T + 273,15)) met \u03b3 = 1,4 en R = 287 J/(kg\u00b7K): het "
             "uitlaatgas als ideaal gas bij de gastemperatuur T.",
     .written = fixed(1)},
    {.key = "tunedFromPiston",
     .caption = "Gestemde lengte vanaf de zuiger",
     .unit = "mm",
     .help = "L = a \u00b7 timing / (12 \u00b7 toerental): zo ver loopt de drukgolf heen en terug terwijl de "
             "uitlaat openstaat. Vanaf het zuigeroppervlak bij de uitlaatpoort.",
     .written = fixed(1)},
    {.key = "tunedFromFlange",
     .caption = "Gestemde lengte vanaf de flens",
     .unit = "mm",
     .help = "De gestemde lengte min de poortlengte in de cilinder. Vanaf de flens van de cilinder, waar sectie 1 "
             "begint.",
     .written = fixed(1)},
    {.key = "totalLength",
     .caption = "Lengte van de secties samen",
     .unit = "mm",
     .help = kFromFlange,
     .written = fixed(1)},
    {.key = "difference",
     .caption = "Secties min gestemde lengte vanaf de flens",
     .unit = "mm",
     .help = "Positief: de secties zijn samen langer dan de gestemde lengte.",
     .written = fixed(1)},
    {.key = "baffleStart",
     .caption = "Begin van de tegenconus vanaf de flens",
     .unit = "mm",
     .help = "De tegenconus is de eerste sectie die nauwer wordt; bij haar begin kaatst de drukgolf terug, en daar "
             "hoort de gestemde lengte vanaf de flens te eindigen.",
     .written = fixed(1)},
    {.key = "methodEnd",
     .caption = "Eindpunt van de methode vanaf de flens",
     .unit = "mm",
     .help = "Waar de methode de gestemde lengte laat eindigen in de pijp zoals ingevuld. Blair: aan het eind van de "
             "tegenconus, waar de eindpijp begint. Jennings: halverwege de tegenconus, doorgetrokken tot haar top "
             "(L2/2 voorbij haar begin, L2 = D2/2 \u00b7 cot A2 met de hoek van de ingevulde tegenconus).",
     .written = fixed(1)},
    {.key = "methodDifference",
     .caption = "Eindpunt min gestemde lengte vanaf de flens",
     .unit = "mm",
     .help = "Negatief: de pijp is korter dan de methode vraagt; positief: langer. 0: de pijp klopt met de "
             "gestemde lengte.",
     .written = fixed(1)},
    {.key = "waveSpeed",
     .caption = "Golfsnelheid (Jennings)",
     .unit = "m/s",
     .help = "De golfsnelheid die ingevuld is, waarmee Jennings' gestemde lengte berekend is.",
     .written = fixed(2)},
};

const form::Line kDesignLines[] = {
    {.key = "portArea",
     .caption = "Oppervlak van de uitlaatpoort",
     .unit = "mm\u00b2",
     .help = "Het hele open oppervlak van de vensters van de hoofduitlaat in het onderste dode punt, zoals op "
             "Tijd-oppervlak."},
    {.key = "portDiameter",
     .caption = "Diameter met dat oppervlak",
     .unit = "mm",
     .help = "De diameter van een buis met het oppervlak van de poort: Blairs EXD, en de D1 van Jennings. Jennings "
             "neemt de kop van de standaarduitlaat; zonder die kop neemt het ontwerp, net als Blair, de poort."},
    {.key = "d2", .caption = "D2 (Jennings), 2,5 \u00b7 D1", .unit = "mm", .help = "De diameter van de buik."},
    {.key = "d3", .caption = "D3 (Jennings), 0,62 \u00b7 D1", .unit = "mm", .help = "De diameter van de eindpijp."},
    {.key = "l1",
     .caption = "L1 (Jennings), LT \u2212 L2/2",
     .unit = "mm",
     .help = "Van de cilinderwand bij de poort tot het begin van de tegenconus."},
    {.key = "l2",
     .caption = "L2 (Jennings), D2/2 \u00b7 cot A2",
     .unit = "mm",
     .help = "De tegenconus doorgetrokken tot haar top; de gestemde lengte eindigt halverwege."},
    {.key = "l3",
     .caption = "L3 (Jennings), 10 \u00b7 D1",
     .unit = "mm",
     .help = "De kop, vanaf de cilinderwand; vanaf de flens is hij de poortlengte korter."},
    {.key = "l4", .caption = "L4 (Jennings), diffusor", .unit = "mm", .help = "(D2 \u2212 D1)/2 \u00b7 cot A1."},
    {.key = "l5", .caption = "L5 (Jennings), buik", .unit = "mm", .help = "L1 \u2212 (L3 + L4)."},
    {.key = "l6", .caption = "L6 (Jennings), tegenconus", .unit = "mm", .help = "(D2 \u2212 D3)/2 \u00b7 cot A2."},
    {.key = "l7", .caption = "L7 (Jennings), eindpijp, 12 \u00b7 D3", .unit = "mm", .help = "De eindpijp."},
};

constexpr const char* kSectorHelp =
    "De uitslag van een kegel is een deel van een ring om de top van de kegel: de straal van zijn binnenste en van "
    "zijn buitenste boog.";

const form::Line kSectionColumns[] = {
    {.key = "kind", .caption = "Soort", .help = "Cilinder, of een kegel die wijder of nauwer wordt.", .words = true},
    {.key = "start", .caption = "Begin vanaf de flens", .unit = "mm", .help = kFromFlange, .written = fixed(1)},
    {.key = "inlet",
     .caption = "Inlaat, hart plaat",
     .unit = "mm",
     .help = "De diameter aan de kant van de cilinder op het hart van de plaat, waarop de uitslag berekend is."},
    {.key = "outlet",
     .caption = "Uitlaat, hart plaat",
     .unit = "mm",
     .help = "De diameter aan de kant van de eindpijp op het hart van de plaat."},
    {.key = "length", .caption = "Lengte", .unit = "mm", .help = "Langs de hartlijn van de pijp."},
    {.key = "slant",
     .caption = "Schuine lengte",
     .unit = "mm",
     .help = "De lengte langs de wand van de kegel: de breedte van de ring van de uitslag."},
    {.key = "innerRadius", .caption = "Straal binnen", .unit = "mm", .help = kSectorHelp},
    {.key = "outerRadius", .caption = "Straal buiten", .unit = "mm", .help = kSectorHelp},
    {.key = "angle",
     .caption = "Hoek uitslag",
     .unit = "graden",
     .help = "360 \u00b7 sin \u03b1 voor een kegel met halve tophoek \u03b1."},
    {.key = "chord",
     .caption = "Koorde",
     .unit = "mm",
     .help = "De rechte afstand tussen de einden van de buitenste boog: om de uitslag na te meten."},
    {.key = "rolledWidth",
     .caption = "Breedte (\u03c0 \u00b7 d)",
     .unit = "mm",
     .help = "Van de uitslag van een cilinder: een rechthoek van \u03c0 \u00b7 d bij de lengte."},
    {.key = "boxWidth",
     .caption = "Uitslag breed",
     .unit = "mm",
     .help = "De breedte van de hele uitslag met de naadtoeslag."},
    {.key = "boxHeight", .caption = "Uitslag hoog", .unit = "mm", .help = "De hoogte van de hele uitslag."},
    {.key = "sheets",
     .caption = "Vellen",
     .help = "De vellen papier waarop de uitslag afgedrukt wordt.",
     .written = fixed(0)},
};

constexpr const char* kCutHelp =
    "Hoe schuin het vlak van de snede staat op de as van het segment: 0 bij een recht eind, elders hoek / (2 "
    "\u00b7 (segmenten \u2212 1)).";

const form::Line kSegmentColumns[] = {
    {.key = "turn",
     .caption = "Stand",
     .help = "Elk tweede segment ligt 180\u00b0 om zijn as gedraaid ten opzichte van de rechte buis of kegel waaruit "
             "het gesneden is: zo komen alle lange kanten buiten de bocht.",
     .words = true},
    {.key = "startCut", .caption = "Snede begin", .unit = "graden", .help = kCutHelp},
    {.key = "endCut", .caption = "Snede eind", .unit = "graden", .help = kCutHelp},
    {.key = "startDiameter",
     .caption = "Diameter begin",
     .unit = "mm",
     .help = "Op het hart van de plaat, waar de as van het segment de snede aan de kant van de cilinder kruist."},
    {.key = "endDiameter",
     .caption = "Diameter eind",
     .unit = "mm",
     .help = "Op het hart van de plaat, aan de andere snede."},
    {.key = "axis", .caption = "Lengte as", .unit = "mm", .help = "Langs de as van het segment, tussen zijn sneden."},
    {.key = "outside",
     .caption = "Lange kant",
     .unit = "mm",
     .help = "Langs de wand aan de buitenkant van de bocht: het midden van de uitslag."},
    {.key = "inside",
     .caption = "Korte kant",
     .unit = "mm",
     .help = "Langs de wand aan de binnenkant van de bocht, waar de naad komt: de zijkanten van de uitslag."},
    {.key = "rolledWidth",
     .caption = "Breedte (\u03c0 \u00b7 d)",
     .unit = "mm",
     .help = "Van de uitslag van een buis."},
    {.key = "sector",
     .caption = "Hoek uitslag",
     .unit = "graden",
     .help = "Van de uitslag van een kegel: 360 \u00b7 sin \u03b1 om de top van de kegel."},
    {.key = "sheets", .caption = "Vellen", .help = "De vellen papier van dit segment.", .written = fixed(0)},
};

const form::Block kBlocks[] = {
    {.key = "lengtes", .caption = "Lengtes", .lines = kLengthLines},
    {.key = "secties",
     .caption = "Uitslagen per sectie",
     .shape = form::Block::Shape::Table,
     .lines = kSectionColumns,
     .rowHeader = "Sectie"},
    {.key = "bochten",
     .caption = "Segmenten van de bochten",
     .shape = form::Block::Shape::Table,
     .lines = kSegmentColumns,
     .rowHeader = "Segment"},
    {.key = "ontwerp", .caption = "Ontwerp uit de motor", .lines = kDesignLines},
};

const form::Picture kPictures[] = {
    {.key = "zijaanzicht", .module = "pipe_side_view", .title = "Zijaanzicht"},
    {.key = "sjablonen", .module = "cone_template", .title = "Sjablonen"},
};

constexpr form::Word kOwnWords[] = {
    {.key = "cylinder", .text = "cilinder"},
    {.key = "wideningCone", .text = "kegel, wijder wordend"},
    {.key = "narrowingCone", .text = "kegel, nauwer wordend"},
    {.key = "bentCylinder", .text = "bocht, cilinder"},
    {.key = "bentWideningCone", .text = "bocht, kegel, wijder wordend"},
    {.key = "bentNarrowingCone", .text = "bocht, kegel, nauwer wordend"},
    {.key = "asCut", .text = "zoals gesneden"},
    {.key = "turnedHalf", .text = "180\u00b0 gedraaid"},
    {.key = "segmentName", .text = "{name}, segment {number} van {count}"},
    {.key = "bendNote",
     .text = "Elke snede van een uitslag is de exacte doorsnede van de buis of kegel met het vlak van de snede, "
             "getekend in korte rechte stukjes die er hoogstens 0,01 mm van afwijken. Knip de uitslag uit, rol haar "
             "met de naad aan de binnenkant van de bocht en las de segmenten op volgorde, streep op streep. Bij een "
             "kegel schuift de as bij elke las iets opzij, meestal minder dan een millimeter; het zijaanzicht tekent "
             "dat zoals het is, en elke bocht dezelfde kant op: welke kant zij op gaat, kiest u bij het lassen."},
    {.key = "noBaffle",
     .text = "Geen tegenconus: geen van de secties wordt nauwer, dus er is geen begin van de tegenconus om met de "
             "gestemde lengte te vergelijken."},
    // On every sheet and in every file of a section.
    {.key = "cylinderSizes", .text = "{kind}: d {d} mm (hart plaat), lengte {length} mm"},
    {.key = "cylinderPattern", .text = "uitslag {width} x {length} mm"},
    {.key = "coneSizes", .text = "{kind}: d1 {d1} mm, d2 {d2} mm (hart plaat), lengte {length} mm"},
    {.key = "conePattern", .text = "R1 {r1} mm, R2 {r2} mm, hoek {angle} graden, koorde {chord} mm"},
    {.key = "seam", .text = ", naadtoeslag {seam} mm"},
    {.key = "segmentSizes", .text = "{kind}: d {d} mm (hart plaat), sneden {cut1} en {cut2} graden, as {axis} mm"},
    {.key = "segmentPattern", .text = "lange kant {outside} mm (buiten de bocht), korte kant {inside} mm (naad)"},
    {.key = "segmentAsCut",
     .text = "Rol met de naad binnen de bocht. Ligt zoals uit de rechte buis gesneden; de buren 180\u00b0 "
             "gedraaid. Streep op streep lassen."},
    {.key = "segmentTurned",
     .text = "Rol met de naad binnen de bocht. 180\u00b0 om zijn as gedraaid ten opzichte van de rechte buis en "
             "van zijn buren. Streep op streep lassen."},
    // The sheets' part of the page.
    {.key = "sheetsTitle", .text = "Sjablonen"},
    {.key = "downloadSvg", .text = "SVG van {name}"},
    {.key = "downloadDxf", .text = "DXF van {name}"},
    {.key = "downloadHelp",
     .text = "De hele uitslag op ware grootte in millimeters: SVG om af te drukken of te bekijken, DXF (R12) voor "
             "een laser- of plasmasnijder."},
    {.key = "print", .text = "Sjablonen afdrukken"},
    {.key = "printHelp",
     .text = "Drukt alleen de sjablonen af, elk vel op een eigen blad. Kies in het afdrukvenster werkelijke grootte "
             "(100 %), geen aanpassing aan de pagina, en meet de liniaal van 100 mm na voor u knipt."},
    // The side view and its words.
    {.key = "sideViewTitle", .text = "Zijaanzicht, diameters op het hart van de plaat"},
    {.key = "sideViewSection", .text = "{number} {name}: lengte {length} mm, \u2300 {diameters} mm (hart plaat)"},
    {.key = "diameterChange", .text = "{from} \u2192 {to}"},
    {.key = "sideViewBend",
     .text = ", bocht {angle}\u00b0 met straal {radius} mm in {count} segmenten (lengte langs de hartlijn)"},
    {.key = "sideViewTuned", .text = "Gestemde lengte vanaf de flens: {length} mm"},
    {.key = "sideViewBaffle", .text = "Begin van de tegenconus vanaf de flens: {start} mm"},
    {.key = "tunedMark", .text = "{length} mm"},
    {.key = "sideViewEnd", .text = "Eindpunt van de methode vanaf de flens (de stip op de hartlijn): {end} mm"},
    // The designed sections' names.
    {.key = "header", .text = "kop"},
    {.key = "diffuser", .text = "diffusor"},
    {.key = "diffuser1", .text = "diffusor 1"},
    {.key = "diffuser2", .text = "diffusor 2"},
    {.key = "diffuser3", .text = "diffusor 3"},
    {.key = "belly", .text = "buik"},
    {.key = "baffle", .text = "tegenconus"},
    {.key = "stinger", .text = "eindpijp"},
};
constexpr auto kWords = form::joined(kSheetWords, kOwnWords);

const form::Action kActions[] = {
    {.key = key::kDesign,
     .caption = "Ontwerpen",
     .help = "Zet een hele pijp volgens de gekozen methode in de secties en berekent haar. Secties die u met de hand "
             "had ingevuld worden vervangen; dat kunt u ongedaan maken.",
     .replacedOne = "Het ontwerp heeft 1 sectie vervangen die met de hand ingevuld was.",
     .replacedMany = "Het ontwerp heeft {count} secties vervangen die met de hand ingevuld waren.",
     .undo = "Ongedaan maken"},
};

// The first page's timing, when it is the exhaust's a tuner computed there,
// and the fourth page's engine speed.
const form::Taken kTimingOfTheFirstPage[] = {{.field = key::kExhaustTiming, .fromField = "TimingEdit"}};
const form::TakeOver kTakeOver[] = {
    {.fromPage = 0,
     .caption = "Uitlaattiming overnemen van ",
     .help = "Zet de timing van die pagina in de timing van de hoofduitlaat; bereken of vul haar daar eerst in.",
     .fields = kTimingOfTheFirstPage},
    quantity::kFromTheSpeedPage,
};

} // namespace

const form::Page kPipe{
    .key = "uitlaat",
    .title = "Uitlaat",
    .help = "Van de uitlaattiming en het toerental naar de gestemde lengte van de uitlaat, en van de secties naar "
            "sjablonen op ware grootte om uit plaat te knippen.",
    .sections = kSections,
    .groups = kGroups,
    .messages = kMessages,
    .blocks = kBlocks,
    .pictures = kPictures,
    .words = kWords,
    .takeOver = kTakeOver,
    .actions = kActions,
    .source = "De gestemde lengte volgt uit de tijd dat de uitlaat openstaat: in die tijd loopt de drukgolf van de "
              "poort naar de tegenconus en terug. Blair: G. P. Blair, The Basic Design of Two-Stroke Engines (SAE "
              "1990), zoals geciteerd in S. Stevens, \"Expansion Chamber Design According to Blair\"; de "
              "geluidssnelheid van het uitlaatgas als ideaal gas bij de gastemperatuur, een aangenomen waarde en "
              "geen meting, de gestemde lengte vanaf de zuiger tot het eind van de tegenconus, waar de breuken van "
              "de secties (0,10 kop, 0,41 en 0,14 diffusor, 0,11 buik, 0,24 tegenconus) samen 1 worden. Jennings: "
              "G. Jennings, Two-Stroke Tuner's Handbook (1973), zoals geciteerd met zijn rekenvoorbeeld (6300 "
              "toeren, 180 graden) in \"Tuned Exhausts for 2-strokes\"; LT = Eo \u00b7 Vs / N, gemeten vanaf de "
              "cilinderwand bij de poort, niet vanaf de flens, tot halverwege de tegenconus. Jennings neemt D1 van "
              "de kop van de standaarduitlaat; het ontwerp neemt, zoals Blair, een buis met het oppervlak van de "
              "uitlaatpoort. Alle diameters van het ontwerp zijn binnenmaten.",
    .compute = pipe::computePipePage,
};

} // namespace tolvana::web_pages
