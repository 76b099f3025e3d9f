// The calculator's core for the web page: one click of a page through the
// same procedure the desktop window runs, and every text the page shows,
// from the same tables the window is built from.
#include "click.h"
#include "failure.h"
#include "help_line.h"
#include "information_text.h"
#include "links.h"
#include "page_texts.h"
#include "page_layout.h"

#include <emscripten/bind.h>

#include <array>
#include <string>
#include <utility>

namespace {

using emscripten::val;
using tolvana::kMaxFields;

// One click of calculation page `pageIndex` (0 to 3). Returns {outcome,
// message, texts}: outcome one of "blank", "conversion", "fault", "computed",
// "nothing"; message the failure report's text (with its full stop) or the
// too-many-blank-fields text; texts the fields afterwards, in reading order.
val click(int pageIndex, const val& texts, int checked, const std::string& separator)
{
    const auto pages = tolvana::layout::calculationPages();
    if (pageIndex < 0 || static_cast<std::size_t>(pageIndex) >= pages.size())
        return val::null();
    const tolvana::Page& page = *pages[static_cast<std::size_t>(pageIndex)].page;
    std::array<std::string, kMaxFields> fields;
    for (std::size_t i = 0; i < page.fields.size(); ++i)
        fields[i] = texts[i].as<std::string>();
    tolvana::PageTexts window(page, std::move(fields), checked);
    const tolvana::ClickResult result = tolvana::click(page, window, separator);

    static constexpr const char* kOutcomes[] = {"blank", "conversion", "fault", "computed", "nothing"};
    val answer = val::object();
    answer.set("outcome", std::string(kOutcomes[static_cast<int>(result.outcome)]));
    if (result.outcome == tolvana::Outcome::TooManyBlankFields)
        answer.set("message", std::string(tolvana::kTooManyBlankFieldsText));
    else if (!result.message.empty())
        answer.set("message", tolvana::failureReportText(result.message));
    else
        answer.set("message", std::string());
    val written = val::array();
    for (std::size_t i = 0; i < page.fields.size(); ++i)
        written.call<void>("push", window.texts()[i]);
    answer.set("texts", written);
    return answer;
}

val text(const char* s) { return val(std::string(s ? s : "")); }

// Everything the page shows: the four calculation pages with their rows,
// the help texts by field, the information page and the two boxes' titles.
val describe()
{
    val help = val::object();
    for (const auto& handler : tolvana::help::handlers())
        for (const char* widget : handler.widgets)
            if (widget)
                help.set(std::string(widget), text(handler.text));

    val pages = val::array();
    for (const auto& layout : tolvana::layout::calculationPages()) {
        val rows = val::array();
        for (const auto& row : layout.rows) {
            val r = val::object();
            r.set("labelName", text(row.label));
            r.set("label", text(row.caption));
            r.set("unitName", text(row.unitLabel));
            r.set("field", text(row.field));
            r.set("defaultText", text(row.defaultText));
            r.set("unit", text(row.unitCaption));
            r.set("solveFor", text(row.solveFor));
            r.set("solveForName", text(row.solveForName));
            rows.call<void>("push", r);
        }
        val p = val::object();
        p.set("caption", text(layout.caption));
        p.set("button", text(layout.button));
        p.set("highlighted", layout.highlightedFields);
        p.set("sheet", text(layout.sheet));
        p.set("rows", rows);
        // The solve-for buttons in testing order, as the click wants them.
        val order = val::array();
        for (const auto& solveFor : layout.page->solveFor)
            order.call<void>("push", std::string(solveFor.button));
        p.set("testingOrder", order);
        pages.call<void>("push", p);
    }

    val lines = val::array();
    for (const char* line : tolvana::information::lines())
        lines.call<void>("push", text(line));
    val information = val::object();
    information.set("caption", text(tolvana::information::kCaption));
    information.set("lines", lines);
    information.set("linkLine", tolvana::information::kLinkLine);
    information.set("linkWord", text(tolvana::information::kLinkWord));
    information.set("copyright", text(tolvana::information::kCopyright));
    information.set("website", text(tolvana::links::kWebsite));
    information.set("informationPage", text(tolvana::links::kInformationPage));

    val all = val::object();
    all.set("pages", pages);
    all.set("help", help);
    all.set("information", information);
    all.set("buttonCaption", text(tolvana::layout::kButtonCaption));
    all.set("errorTitle", text(tolvana::information::kErrorTitle));
    all.set("applicationTitle", text(tolvana::information::kApplicationTitle));
    return all;
}

} // namespace

EMSCRIPTEN_BINDINGS(tolvana)
{
    emscripten::function("click", &click);
    emscripten::function("describe", &describe);
}
