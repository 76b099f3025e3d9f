#include "pipe_page.h"

#include "decimal/engineering_text.h"

#include <array>

namespace tolvana::pipe_page {
namespace {

using pipe::Column;
using pipe::Field;
using pipe::Rejection;

// clang-format off
constexpr std::array<FieldRow, pipe::kFieldCount> kFields{{
    {Field::Duration, "UitlaatduurEdit", "Uitlaatduur:", "graden", "",
     "Hoe lang de uitlaatpoort open is, in graden van de krukas: de timing van de eerste pagina.",
     "de uitlaatduur"},
    {Field::Speed, "ToerentalEdit", "Toerental:", "rpm", "",
     "Het toerental van de krukas, in omwentelingen per minuut, waarop de uitlaat het meest moet helpen.",
     "het toerental"},
    {Field::Temperature, "GastemperatuurEdit", "Gastemperatuur:", "\u00b0C", "500",
     "De gemiddelde temperatuur van het uitlaatgas in de pijp, in graden Celsius. 500 is een aangenomen "
     "standaardwaarde, geen meting; een hogere temperatuur geeft een hogere geluidssnelheid en een langere pijp.",
     "de gastemperatuur"},
    {Field::PortLength, "PoortlengteEdit", "Poortlengte in cilinder:", "mm", "0",
     "De lengte van het uitlaatkanaal in de cilinder, van de zuiger bij de poort tot de flens, in millimeters. "
     "0 of leeg: de gestemde lengte geldt vanaf de zuiger.",
     "de poortlengte in de cilinder"},
    {Field::Thickness, "PlaatdikteEdit", "Plaatdikte:", "mm", "0",
     "De dikte van de plaat in millimeters. De uitslag volgt het hart van de plaat: bij binnenmaten d + t, "
     "bij buitenmaten d \u2212 t. De buis moet van binnen wijder zijn dan de plaat dik is. 0 of leeg: de "
     "diameters gelden zoals ingevuld.",
     "de plaatdikte"},
    {Field::SeamAllowance, "NaadtoeslagEdit", "Naadtoeslag:", "mm", "0",
     "Een strook in millimeters langs \u00e9\u00e9n rechte kant van elke uitslag, om te overlappen of te "
     "lassen. 0 of leeg: geen strook.",
     "de naadtoeslag"},
}};

constexpr std::array<ColumnRow, pipe::kColumnCount> kColumns{{
    {Column::Name, "SectieNaamEdit", "Naam:", "",
     "Een naam voor de sectie, bijvoorbeeld bochtje, diffusor, buik, tegenconus of eindpijp; hij staat op "
     "de sjablonen.", "de naam van sectie {n}"},
    {Column::Inlet, "SectieInlaatEdit", "Diameter inlaat:", "mm",
     "De diameter aan de kant van de cilinder, in millimeters.", "de inlaatdiameter van sectie {n}"},
    {Column::Outlet, "SectieUitlaatEdit", "Diameter uitlaat:", "mm",
     "De diameter aan de kant van de eindpijp, in millimeters. Gelijk aan de inlaat: een cilinder; kleiner: "
     "een kegel die nauwer wordt, zoals de tegenconus.", "de uitlaatdiameter van sectie {n}"},
    {Column::Length, "SectieLengteEdit", "Lengte:", "mm",
     "De lengte van de sectie langs de hartlijn van de pijp, in millimeters.", "de lengte van sectie {n}"},
}};

constexpr Choice kSides[] = {{"binnen", "binnenmaten"}, {"buiten", "buitenmaten"}};
const ChoiceRow kSideChoice{"DiameterZijdeBox", "Diameters zijn:",
    "Of de ingevulde diameters binnen- of buitenmaten zijn. Met de plaatdikte wordt daaruit de diameter op het "
    "hart van de plaat, waarop de uitslag berekend wordt.", kSides};

constexpr Choice kPapers[] = {{"A4", "A4"}, {"Letter", "Letter"}};
const ChoiceRow kPaperChoice{"PapierBox", "Papier:",
    "Het papierformaat van de sjablonen. Druk af op werkelijke grootte (100 %) en meet de liniaal van 100 mm "
    "na voor u knipt.", kPapers};

constexpr ResultRow kResults[] = {
    {"speedOfSound", "Geluidssnelheid in het uitlaatgas:", "m/s"},
    {"tunedFromPiston", "Gestemde lengte vanaf de zuiger:", "mm"},
    {"tunedFromFlange", "Gestemde lengte vanaf de flens:", "mm"},
    {"totalLength", "Lengte van de secties samen:", "mm"},
    {"difference", "Secties min gestemde lengte vanaf de flens:", "mm"},
    {"baffleStart", "Begin van de tegenconus vanaf de flens:", "mm"},
    {"baffleDifference", "Begin tegenconus min gestemde lengte vanaf de flens:", "mm"},
};

constexpr ResultRow kSectionResults[] = {
    {"kind", "Soort:", ""},
    {"start", "Begin vanaf de flens:", "mm"},
    {"inlet", "Inlaat, hart plaat:", "mm"},
    {"outlet", "Uitlaat, hart plaat:", "mm"},
    {"length", "Lengte:", "mm"},
    {"slant", "Schuine lengte:", "mm"},
    {"innerRadius", "Binnenstraal uitslag:", "mm"},
    {"outerRadius", "Buitenstraal uitslag:", "mm"},
    {"angle", "Hoek uitslag:", "graden"},
    {"chord", "Koorde buitenboog:", "mm"},
    {"rolledWidth", "Breedte uitslag (\u03c0 \u00b7 d):", "mm"},
    {"box", "Uitslag breedte x hoogte:", "mm"},
    {"sheets", "Vellen:", ""},
};
// clang-format on

std::string replaced(std::string text, std::string_view key, std::string_view value)
{
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

std::string subject(const pipe::Place& place)
{
    if (place.section < 0)
        return kFields[static_cast<std::size_t>(place.field)].subject;
    return replaced(kColumns[static_cast<std::size_t>(place.column)].subject, "{n}", std::to_string(place.section + 1));
}

std::string capitalised(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

} // namespace

std::span<const FieldRow> fields() { return kFields; }
std::span<const ColumnRow> columns() { return kColumns; }
const ChoiceRow& sideChoice() { return kSideChoice; }
const ChoiceRow& paperChoice() { return kPaperChoice; }
std::span<const ResultRow> results() { return kResults; }
std::span<const ResultRow> sectionResults() { return kSectionResults; }

std::string fieldId(const pipe::Place& place)
{
    if (place.section < 0)
        return kFields[static_cast<std::size_t>(place.field)].id;
    return kColumns[static_cast<std::size_t>(place.column)].idStem + std::to_string(place.section + 1);
}

std::string message(const pipe::Rejected& rejected, std::string_view separator)
{
    const std::string who = subject(rejected.place);
    const std::string row = std::to_string(rejected.place.section + 1);
    switch (rejected.reason) {
    case Rejection::NotANumber:
        return capitalised(who) + ": '" + rejected.text + "' is geen getal.";
    case Rejection::TooLarge:
        return capitalised(who) + ": het getal is te groot.";
    case Rejection::Blank:
        return "Vul " + who + " in.";
    case Rejection::NotPositive:
        return capitalised(who) + " moet groter zijn dan 0.";
    case Rejection::Negative:
        return capitalised(who) + " mag niet negatief zijn.";
    case Rejection::OverFullTurn:
        return capitalised(who) + " kan niet meer dan 360 graden zijn.";
    case Rejection::BelowAbsoluteZero:
        return capitalised(who) + " moet boven het absolute nulpunt liggen (" +
               writeFixed(-kCelsiusZero, 2, separator) + " \u00b0C).";
    case Rejection::PortLongerThanTuned:
        return capitalised(who) + " moet korter zijn dan de gestemde lengte vanaf de zuiger.";
    case Rejection::InsideNotOverThickness:
        return capitalised(who) + " is een binnenmaat en moet groter zijn dan de plaatdikte; een nauwere buis laat "
                                  "zich niet uit deze plaat rollen.";
    case Rejection::OutsideNotOverThreeThickness:
        return capitalised(who) + " is een buitenmaat en moet groter zijn dan drie keer de plaatdikte, zodat de "
                                  "binnenmaat groter is dan de plaatdikte; een nauwere buis laat zich niet uit deze "
                                  "plaat rollen.";
    case Rejection::AlmostCylinder:
        return "Sectie " + row +
               " is zo weinig taps dat de uitslag een straal van meer dan 1 km krijgt; maak de inlaat- en de "
               "uitlaatdiameter gelijk (een cilinder).";
    case Rejection::TooManySheets:
        return "De uitslag van sectie " + row + " past niet op " + std::to_string(kMaxSheets) + " vellen; " + who +
               " maakt haar te " + (rejected.place.column == Column::Length ? "lang." : "breed.");
    case Rejection::TooManySections:
        return "Een uitlaat heeft hier ten hoogste " + std::to_string(pipe::kMaxSections) + " secties.";
    }
    return {};
}

const char* kind(const FlatPattern& pattern)
{
    if (pattern.cylinder)
        return "cilinder";
    return pattern.converging ? "kegel, nauwer wordend" : "kegel, wijder wordend";
}

std::string sectionName(const pipe::SectionResult& section)
{
    if (!section.name.empty())
        return section.name;
    return replaced(kSectionRowName, "{n}", std::to_string(section.row + 1));
}

std::vector<std::string> templateLines(const pipe::SectionResult& section, std::string_view separator)
{
    const FlatPattern& p = section.pattern;
    std::vector<std::string> lines{sectionName(section)};
    if (p.cylinder) {
        lines.push_back(std::string(kind(p)) + ": d " + section.inletText + " mm (hart plaat), lengte " +
                        section.lengthText + " mm");
        lines.push_back("uitslag " + section.rolledWidthText + " x " + section.lengthText + " mm");
    } else {
        lines.push_back(std::string(kind(p)) + ": d1 " + section.inletText + " mm, d2 " + section.outletText +
                        " mm (hart plaat), lengte " + section.lengthText + " mm");
        lines.push_back("R1 " + section.innerRadiusText + " mm, R2 " + section.outerRadiusText + " mm, hoek " +
                        section.angleText + " graden, koorde " + section.chordText + " mm");
    }
    if (p.seamAllowance > 0)
        lines.back() += ", naadtoeslag " + writeFixed(p.seamAllowance, 2, separator) + " mm";
    return lines;
}

std::string sideViewLine(const pipe::SectionResult& section)
{
    const std::string diameters = section.inletText == section.outletText
                                      ? section.inletText
                                      : section.inletText + " \u2192 " + section.outletText;
    return std::to_string(section.row + 1) + " " + sectionName(section) + ": lengte " + section.lengthText +
           " mm, \u2300 " + diameters + " mm (hart plaat)";
}

std::string sheetCaption(int number, int count, int row, int column)
{
    return "Vel " + std::to_string(number) + " van " + std::to_string(count) + " (rij " + std::to_string(row + 1) +
           ", kolom " + std::to_string(column + 1) + ")";
}

} // namespace tolvana::pipe_page
