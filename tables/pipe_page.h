// The exhaust pipe page of the web edition: its fields with labels, units,
// default texts and help texts, the section rows, the choices, the result
// labels and every Dutch message, so that the page and its binding write
// nothing of their own.
#pragma once

#include "pipe/pipe_click.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvana::pipe_page {

inline constexpr const char* kTitle = "Uitlaat";

// Where the lengths are measured from, shown on the page above the results.
inline constexpr const char* kMeasuredFrom =
    "De gestemde lengte is gemeten vanaf het zuigeroppervlak bij de uitlaatpoort. Vul de lengte van het "
    "uitlaatkanaal in de cilinder in om haar vanaf de flens te krijgen; de secties tellen vanaf de flens.";
// Under the results: from where each of them is measured, and why the
// baffle cone's start is the length to compare.
inline constexpr const char* kResultsMeasuredFrom =
    "Vanaf de zuiger: vanaf het zuigeroppervlak bij de uitlaatpoort. Vanaf de flens: vanaf de flens van de "
    "cilinder, waar sectie 1 begint. De tegenconus is de eerste sectie die nauwer wordt; bij haar begin kaatst "
    "de drukgolf terug, en daar hoort de gestemde lengte vanaf de flens te eindigen.";
inline constexpr const char* kNoBaffle =
    "Geen tegenconus: geen van de secties wordt nauwer, dus er is geen begin van de tegenconus om met de "
    "gestemde lengte te vergelijken.";

struct FieldRow {
    pipe::Field field;
    const char* id;
    const char* label; // ends in a colon
    const char* unit;
    const char* defaultText;
    const char* help;
    const char* subject; // the field in a sentence: "de uitlaatduur"
};

// The single fields, in reading order (pipe::Field's order).
std::span<const FieldRow> fields();

struct ColumnRow {
    pipe::Column column;
    const char* idStem; // the row's number follows: "SectieInlaatEdit1"
    const char* label;
    const char* unit;
    const char* help;
    const char* subject; // "{n}" stands for the row's number
};

// The section columns, in reading order (pipe::Column's order).
std::span<const ColumnRow> columns();
inline constexpr const char* kSectionsLegend = "Secties, vanaf de flens";
inline constexpr const char* kSectionRowName = "Sectie {n}"; // also the name of a section left unnamed

struct Choice {
    const char* value;
    const char* label;
};

struct ChoiceRow {
    const char* id;
    const char* label;
    const char* help;
    std::span<const Choice> choices; // the first is the default
};

const ChoiceRow& sideChoice();  // values "binnen", "buiten"
const ChoiceRow& paperChoice(); // values "A4", "Letter"

struct ResultRow {
    const char* key; // the binding's name of the written text
    const char* label;
    const char* unit;
};

std::span<const ResultRow> results();
std::span<const ResultRow> sectionResults();

// "SectieInlaatEdit3" for column Inlet of row 2 (from 0); a page field's id.
std::string fieldId(const pipe::Place& place);

// The Dutch message of a rejected input, numbers in the given separator.
std::string message(const pipe::Rejected& rejected, std::string_view separator);

// "cilinder", "kegel, wijder wordend", "kegel, nauwer wordend".
const char* kind(const FlatPattern& pattern);

// The name as typed, or "Sectie n".
std::string sectionName(const pipe::SectionResult& section);

// The lines that name and size a section on its template and in its DXF.
std::vector<std::string> templateLines(const pipe::SectionResult& section, std::string_view separator);

// The side view's words for a section: "2 Diffusor: lengte 160,00 mm,
// ⌀ 31,00 → 46,00 mm (hart plaat)", the row's number first as in the drawing.
std::string sideViewLine(const pipe::SectionResult& section);

// "Vel 2 van 6 (rij 1, kolom 2)".
std::string sheetCaption(int number, int count, int row, int column);

// The page's own words around its fields and results.
inline constexpr const char* kName = "pipe"; // the panel's module, pages/pipe.js
inline constexpr const char* kPageHelp =
    "Van de uitlaattiming en het toerental naar de gestemde lengte van de uitlaat, en van de secties naar "
    "sjablonen op ware grootte om uit plaat te knippen.";
inline constexpr const char* kEngineLegend = "Motor";
inline constexpr const char* kSheetLegend = "Plaat en sjablonen";
inline constexpr const char* kTakeTimingCaption = "Neem de uitlaattiming over van pagina 1";
inline constexpr const char* kTakeTimingHelp =
    "Zet de timing van de eerste pagina in het veld Uitlaatduur; bereken of vul haar daar eerst in.";
inline constexpr const char* kResultsTitle = "Uitkomsten";
inline constexpr const char* kSectionResultsTitle = "Uitslagen per sectie";
inline constexpr const char* kDownloadSvgCaption = "SVG van {name}";
inline constexpr const char* kDownloadDxfCaption = "DXF van {name}";
inline constexpr const char* kDownloadHelp =
    "De hele uitslag op ware grootte in millimeters: SVG om af te drukken of te bekijken, DXF (R12) voor een "
    "laser- of plasmasnijder.";
inline constexpr const char* kPrintCaption = "Sjablonen afdrukken";
inline constexpr const char* kPrintHelp =
    "Drukt alleen de sjablonen af, elk vel op een eigen blad. Kies in het afdrukvenster werkelijke grootte "
    "(100 %), geen aanpassing aan de pagina, en meet de liniaal van 100 mm na voor u knipt.";

inline constexpr const char* kRulerCaption = "100 mm: meet na dat het vel op werkelijke grootte (100 %) is afgedrukt";
inline constexpr const char* kTemplatesTitle = "Sjablonen";
inline constexpr const char* kSideViewTitle = "Zijaanzicht, diameters op het hart van de plaat";

} // namespace tolvana::pipe_page
