// The exhaust pipe page, written from its table: the engine's fields with the
// button that takes the exhaust timing over from the first page, the sheet's
// fields and its two choices, ten section rows, Bereken, and the empty places
// the module fills with results, pictures and the sheets to print.
#include "panels.h"

#include "html_text.h"
#include "page_layout.h"
#include "pipe_page.h"
#include "rows.h"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tolvana::html {
namespace {

namespace page = pipe_page;

const page::FieldRow& field(pipe::Field f) { return page::fields()[static_cast<std::size_t>(f)]; }

// The first page's field in degrees: the timing the exhaust duration is.
std::string firstPageTiming()
{
    for (const layout::Row& row : layout::calculationPages()[0].rows)
        if (row.unitCaption && std::string_view(row.unitCaption) == "graden")
            return std::string("field-") + row.field;
    throw std::runtime_error("the first page has no field in degrees");
}

std::string cells(const page::FieldRow& row, int gridRow, int reading)
{
    return fieldCells({row.id, row.label, row.unit, row.defaultText, row.help, true, true, gridRow, reading});
}

std::string withoutColon(std::string_view label)
{
    if (!label.empty() && label.back() == ':')
        label.remove_suffix(1);
    return std::string(label);
}

std::string rowName(int number)
{
    std::string name = page::kSectionRowName;
    const auto at = name.find("{n}");
    name.replace(at, 3, std::to_string(number));
    return name;
}

// A choice as radio buttons in their own fieldset, the first checked.
std::string choice(const page::ChoiceRow& row, int gridRow)
{
    const std::string help = std::string("help-") + row.id;
    std::string out = "<fieldset" + attribute("class", "choice " + rowClass(gridRow)) + attribute("data-help", help) +
                      attribute("aria-describedby", help) + "><legend>" + escape(row.label) + "</legend>\n";
    bool first = true;
    for (const page::Choice& c : row.choices) {
        out += "<label class=\"option\"" + attribute("data-help", help) + "><input type=\"radio\"" +
               attribute("name", row.id) + attribute("value", c.value) + (first ? " checked" : "") + ">" +
               escape(c.label) + "</label>\n";
        first = false;
    }
    out += "<span" + attribute("id", help) + " hidden>" + escape(row.help) + "</span>\n</fieldset>\n";
    return out;
}

// The section rows: one line of four fields each, under one row of column
// captions that only the eye needs (every field carries its own name).
std::string sections()
{
    std::string out = "<fieldset class=\"sections\"><legend>" + escape(page::kSectionsLegend) + "</legend>\n";
    out += "<div class=\"section-row heads\" aria-hidden=\"true\">";
    for (const page::ColumnRow& c : page::columns()) {
        const std::string help = std::string("help-") + c.idStem;
        out += "<span class=\"head\"" + attribute("data-help", help) + ">" + escape(c.label) +
               (*c.unit ? " <span class=\"unit\">" + escape(c.unit) + "</span>" : std::string()) + "</span>";
    }
    out += "</div>\n";
    for (const page::ColumnRow& c : page::columns())
        out += "<span" + attribute("id", std::string("help-") + c.idStem) + " hidden>" + escape(c.help) + "</span>\n";
    for (int row = 1; row <= static_cast<int>(pipe::kMaxSections); ++row) {
        const std::string name = rowName(row);
        std::string lower = name;
        lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
        out += "<div class=\"section-row\">";
        for (const page::ColumnRow& c : page::columns()) {
            const std::string id = c.idStem + std::to_string(row), help = std::string("help-") + c.idStem;
            const bool text = c.column == pipe::Column::Name;
            const std::string spoken =
                withoutColon(c.label) + ", " + lower + (*c.unit ? std::string(" (") + c.unit + ")" : std::string());
            out += "<input type=\"text\"" + attribute("class", text ? "cell name" : "cell") +
                   attribute("id", "field-" + id) + attribute("name", id) + attribute("aria-label", spoken) +
                   attribute("aria-describedby", help) + attribute("data-help", help) +
                   (text ? attribute("placeholder", name) : " inputmode=\"decimal\"") +
                   " autocomplete=\"off\" spellcheck=\"false\">";
        }
        out += "</div>\n";
    }
    return out + "</fieldset>\n";
}

std::string button(const char* caption, const char* classes, const std::string& help, const std::string& extra = {})
{
    return "<button type=\"button\"" + attribute("class", classes) + attribute("data-help", help) +
           attribute("aria-describedby", help) + extra + ">" + escape(caption) + "</button>\n";
}

// A table of written results, label and unit from the table, the value
// cell empty until a click fills it.
std::string resultTable(std::span<const page::ResultRow> rows, const char* classes)
{
    std::string out = "<table" + attribute("class", classes) + "><tbody>\n";
    for (const page::ResultRow& r : rows)
        out += "<tr" + attribute("data-key", r.key) + attribute("data-label", r.label) +
               attribute("data-unit", r.unit) + "><th scope=\"row\">" + escape(r.label) +
               "</th><td><span class=\"value\"></span>" + (*r.unit ? std::string(" ").append(escape(r.unit)) : std::string()) +
               "</td></tr>\n";
    return out + "</tbody></table>\n";
}

// Hidden until the first computed click: the results with where they are
// measured from, the side view and its legend, a template of each
// section's figures and downloads for the module to copy, and the sheets to
// print.
std::string results()
{
    std::string out = "<div class=\"pipe-results\" hidden>\n";
    out += "<h2>" + escape(page::kResultsTitle) + "</h2>\n" + resultTable(page::results(), "results pipe-totals");
    out += "<p class=\"note no-baffle\" hidden>" + escape(page::kNoBaffle) + "</p>\n";
    out += "<p class=\"note results-measured-from\">" + escape(page::kResultsMeasuredFrom) + "</p>\n";
    // The module puts the drawing first; the list says what its numbers stand for.
    out += "<figure class=\"side-view\"><ul class=\"side-view-legend\"></ul><figcaption>" +
           escape(page::kSideViewTitle) + "</figcaption></figure>\n";
    out += "<h2>" + escape(page::kSectionResultsTitle) + "</h2>\n<div class=\"section-results\"></div>\n";
    out += "<template class=\"section-template\"><section class=\"section-result\"><h3></h3>\n" +
           resultTable(page::sectionResults(), "results section-figures") + "<div class=\"downloads\">" +
           button(page::kDownloadSvgCaption, "button secondary download-svg", "help-download") +
           button(page::kDownloadDxfCaption, "button secondary download-dxf", "help-download") +
           "</div></section></template>\n";
    out += "<h2>" + escape(page::kTemplatesTitle) + "</h2>\n";
    out += "<div class=\"actions\">" + button(page::kPrintCaption, "button print-sheets", "help-print") + "</div>\n";
    out += "</div>\n";
    out += "<div class=\"template-sheets\"" + attribute("data-ruler-caption", page::kRulerCaption) + " hidden></div>\n";
    return out;
}

} // namespace

Panel pipePanel()
{
    Panel panel;
    panel.caption = page::kTitle;
    panel.module = page::kName;
    panel.core = "pages";
    panel.classes = "pipe-panel";
    const std::string background = std::string("help-") + page::kName;
    panel.help = background;
    std::string& b = panel.body;
    b = "<span" + attribute("id", background) + " hidden>" + escape(page::kPageHelp) + "</span>\n";
    b += "<span id=\"help-take-timing\" hidden>" + escape(page::kTakeTimingHelp) + "</span>\n";
    b += "<span id=\"help-print\" hidden>" + escape(page::kPrintHelp) + "</span>\n";
    b += "<span id=\"help-download\" hidden>" + escape(page::kDownloadHelp) + "</span>\n";

    using pipe::Field;
    b += "<fieldset class=\"form\"" + attribute("data-help", background) + "><legend>" + escape(page::kEngineLegend) +
         "</legend>\n";
    b += cells(field(Field::Duration), 1, 0);
    b += button(page::kTakeTimingCaption, "button secondary take-timing r2", "help-take-timing",
                attribute("data-from", firstPageTiming()));
    b += cells(field(Field::Speed), 3, 1) + cells(field(Field::Temperature), 4, 2) +
         cells(field(Field::PortLength), 5, 3);
    b += "</fieldset>\n";
    b += "<p class=\"note measured-from\">" + escape(page::kMeasuredFrom) + "</p>\n";

    b += "<fieldset class=\"form\"" + attribute("data-help", background) + "><legend>" + escape(page::kSheetLegend) +
         "</legend>\n";
    b += cells(field(Field::Thickness), 1, 4) + cells(field(Field::SeamAllowance), 2, 5);
    b += choice(page::sideChoice(), 3) + choice(page::paperChoice(), 4);
    b += "</fieldset>\n";

    b += sections();
    b += "<div class=\"actions\"><button type=\"button\" class=\"button bereken\">" + escape(layout::kButtonCaption) +
         "</button></div>\n";
    b += results();
    return panel;
}

} // namespace tolvana::html
