// The exhaust pipe page's side of the core: one click of the page through the
// core's pipe procedure, with the numbers its pictures and templates are
// drawn from, each pattern's outline as SVG path data and each section's DXF
// text, all written by the core. The page's words are written into its HTML
// from the table when the site is built.
#include "arithmetic/failure.h"
#include "information_text.h"
#include "pipe/dxf_writer.h"
#include "pipe/pipe_click.h"
#include "pipe/svg_path.h"
#include "pipe_page.h"
#include "web_pages.h"

#include <emscripten/bind.h>

#include <string>

namespace {

using emscripten::val;
namespace pipe = tolvana::pipe;
namespace page = tolvana::pipe_page;

val text(const char* s) { return val(std::string(s ? s : "")); }

template <typename T, typename F> val array(const T& items, F each)
{
    val out = val::array();
    for (const auto& item : items)
        out.call<void>("push", each(item));
    return out;
}

val point(tolvana::Point p)
{
    val out = val::object();
    out.set("x", p.x);
    out.set("y", p.y);
    return out;
}

// The outline and the folds as SVG path data in the pattern's millimetres
// (y upwards): the page places them and draws nothing of the shape itself.
val pattern(const tolvana::FlatPattern& p)
{
    val out = val::object();
    out.set("cylinder", p.cylinder);
    out.set("converging", p.converging);
    out.set("slant", p.slant);
    out.set("innerRadius", p.innerRadius);
    out.set("outerRadius", p.outerRadius);
    out.set("sectorDegrees", p.sectorDegrees);
    out.set("outerChord", p.outerChord);
    out.set("rolledWidth", p.rolledWidth);
    out.set("seamAllowance", p.seamAllowance);
    out.set("centre", point(p.centre));
    out.set("width", p.boxWidth);
    out.set("height", p.boxHeight);
    out.set("outlinePath", tolvana::svgOutlinePath(p));
    out.set("foldPath", tolvana::svgFoldPath(p));
    return out;
}

val sheets(const tolvana::Tiling& t)
{
    val out = val::object();
    out.set("paper", std::string(t.paper.name));
    out.set("width", t.paper.width);
    out.set("height", t.paper.height);
    out.set("margin", t.margin);
    out.set("drawWidth", t.drawWidth);
    out.set("drawHeight", t.drawHeight);
    out.set("footerTop", t.footerTop);
    out.set("rulerLength", tolvana::kRulerLength);
    out.set("rows", t.rows);
    out.set("columns", t.columns);
    const int count = static_cast<int>(t.sheets.size());
    val windows = val::array();
    for (int i = 0; i < count; ++i) {
        const tolvana::SheetWindow& s = t.sheets[static_cast<std::size_t>(i)];
        val w = val::object();
        w.set("row", s.row);
        w.set("column", s.column);
        w.set("left", s.left);
        w.set("bottom", s.bottom);
        w.set("width", s.width);
        w.set("height", s.height);
        w.set("caption", page::sheetCaption(i + 1, count, s.row, s.column));
        val marks = val::array();
        for (const tolvana::AlignmentMark& m : t.marks)
            if (tolvana::shows(s, m)) {
                val mark = point({m.x, m.y});
                mark.set("number", m.number);
                marks.call<void>("push", mark);
            }
        w.set("marks", marks);
        windows.call<void>("push", w);
    }
    out.set("windows", windows);
    return out;
}

val section(const pipe::SectionResult& s, const std::string& separator)
{
    val texts = val::object();
    texts.set("kind", text(page::kind(s.pattern)));
    texts.set("start", s.startText);
    texts.set("inlet", s.inletText);
    texts.set("outlet", s.outletText);
    texts.set("length", s.lengthText);
    texts.set("slant", s.slantText);
    texts.set("innerRadius", s.innerRadiusText);
    texts.set("outerRadius", s.outerRadiusText);
    texts.set("angle", s.angleText);
    texts.set("chord", s.chordText);
    texts.set("rolledWidth", s.rolledWidthText);
    texts.set("box", s.boxText);
    texts.set("sheets", std::to_string(s.tiling.sheets.size()));

    const std::vector<std::string> lines = page::templateLines(s, separator);
    val out = val::object();
    out.set("row", static_cast<int>(s.row));
    out.set("name", page::sectionName(s));
    out.set("texts", texts);
    out.set("start", s.start);
    out.set("inlet", s.inlet);
    out.set("outlet", s.outlet);
    out.set("length", s.pattern.axialLength);
    out.set("pattern", pattern(s.pattern));
    out.set("sheets", sheets(s.tiling));
    out.set("templateLines", array(lines, [](const std::string& line) { return val(line); }));
    out.set("sideViewLine", page::sideViewLine(s));
    out.set("dxf", tolvana::writeDxf(s.pattern, lines));
    return out;
}

std::string textOf(const val& texts, const std::string& id)
{
    const val v = texts[id];
    return v.isString() ? v.as<std::string>() : std::string();
}

// texts: every field's text by its id (section rows "SectieInlaatEdit1" ...,
// the choices by their values); a missing id is a blank field. Returns
// {outcome: "computed" | "rejected" | "conversion" | "fault", title, message,
// titleLang and messageLang (on a failure: the languages of title and text),
// field (the rejected field's id), texts (as given), results (written texts
// by key), numbers, sections}.
val clickPipe(const val& texts, const std::string& separator)
{
    pipe::PipeTexts in;
    for (const page::FieldRow& row : page::fields())
        in.fields[static_cast<std::size_t>(row.field)] = textOf(texts, row.id);
    in.side = textOf(texts, page::sideChoice().id) == "buiten" ? tolvana::DiameterSide::Outside
                                                               : tolvana::DiameterSide::Inside;
    in.paper = textOf(texts, page::paperChoice().id) == "Letter" ? pipe::PaperChoice::Letter : pipe::PaperChoice::A4;
    for (int row = 0; row < static_cast<int>(pipe::kMaxSections); ++row) {
        auto cell = [&](pipe::Column c) { return textOf(texts, page::fieldId({row, pipe::Field::Duration, c})); };
        in.sections.push_back({cell(pipe::Column::Name), cell(pipe::Column::Inlet), cell(pipe::Column::Outlet),
                               cell(pipe::Column::Length)});
    }
    const pipe::PipeResult r = pipe::click(in, separator);

    static constexpr const char* kOutcomes[] = {"computed", "rejected", "conversion", "fault"};
    val answer = val::object();
    answer.set("outcome", std::string(kOutcomes[static_cast<int>(r.outcome)]));
    answer.set("title", text(tolvana::information::kApplicationTitle));
    answer.set("titleLang", std::string(tolvana::information::kFailureLanguage));
    answer.set("messageLang", std::string(tolvana::information::kPageLanguage));
    answer.set("texts", texts);
    answer.set("field", std::string());
    answer.set("message", std::string());
    if (r.outcome == pipe::Outcome::Rejected) {
        answer.set("message", page::message(r.rejected, separator));
        answer.set("field", page::fieldId(r.rejected.place));
    } else if (r.outcome != pipe::Outcome::Computed) {
        answer.set("message", tolvana::web_pages::faultText(r.fault));
    }
    if (r.outcome != pipe::Outcome::Computed)
        return answer;

    val results = val::object();
    results.set("speedOfSound", r.speedOfSoundText);
    results.set("tunedFromPiston", r.tunedFromPistonText);
    results.set("tunedFromFlange", r.tunedFromFlangeText);
    results.set("totalLength", r.totalLengthText);
    results.set("difference", r.differenceText);
    results.set("baffleStart", r.baffleStartText); // "" without a narrowing section
    results.set("baffleDifference", r.baffleDifferenceText);
    answer.set("results", results);
    val numbers = val::object();
    numbers.set("speedOfSound", r.speedOfSound);
    numbers.set("tunedFromPiston", r.tunedFromPiston);
    numbers.set("tunedFromFlange", r.tunedFromFlange);
    numbers.set("totalLength", r.totalLength);
    numbers.set("baffleStart", r.hasBaffle ? val(r.baffleStart) : val::null());
    answer.set("numbers", numbers);
    answer.set("sections", array(r.sections, [&](const pipe::SectionResult& s) { return section(s, separator); }));
    return answer;
}

} // namespace

EMSCRIPTEN_BINDINGS(tolvana_pipe) { emscripten::function("clickPipe", &clickPipe); }
