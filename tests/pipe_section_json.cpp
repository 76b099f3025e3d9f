// A computed pipe click written as JSON in the shape the web binding gives
// the page (numbers, results, sections with pattern and sheets), so that
// the drawing modules can be tested in Node without the WebAssembly core.
//   pipe_section_json [A4|Letter] [shapes]
// "shapes": cones of every kind of sector instead of a moped pipe.
#include "pipe/pipe_click.h"
#include "pipe/svg_path.h"
#include "pipe_page.h"

#include <cstdio>
#include <string>

namespace {

using namespace tolvana;

std::string quoted(const std::string& s)
{
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// Seventeen significant digits bring a double back exactly when it is read again. The value must
// be finite, since printf would write inf or nan, which JSON does not know.
std::string num(double v)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

std::string point(Point p) { return "{\"x\":" + num(p.x) + ",\"y\":" + num(p.y) + "}"; }

// Joins what each returns for the items into a JSON array; no items give []. A length above 1
// means that something follows the bracket, so a comma is due.
template <typename T, typename F> std::string list(const T& items, F each)
{
    std::string out = "[";
    for (const auto& item : items) {
        if (out.size() > 1)
            out += ',';
        out += each(item);
    }
    return out + "]";
}

// Builds one section's object by hand, so every key, comma and brace below counts. Measures go out
// as numbers through num, and what the page shows as text goes through quoted.
std::string section(const pipe::SectionResult& s)
{
    const FlatPattern& p = s.pattern;
    const Tiling& t = s.tiling;
    std::string windows = "[";
    for (std::size_t i = 0; i < t.sheets.size(); ++i) {
        const SheetWindow& w = t.sheets[i];
        std::string marks = "[";
        // All marks of the tiling are tested against each window, so a mark that shows on two
        // sheets is listed under both.
        for (const AlignmentMark& m : t.marks) {
            if (!shows(w, m))
                continue;
            // The first mark shown need not be the first in t.marks, so the text's length decides
            // on the comma, not an index.
            if (marks.size() > 1)
                marks += ',';
            marks += std::string("{\"number\":") + std::to_string(m.number) + ",\"x\":" + num(m.x) +
                     ",\"y\":" + num(m.y) + "}";
        }
        if (i)
            windows += ',';
        // The caption numbers a sheet by its place in t.sheets, from 1, not by its row and column.
        windows += std::string("{\"row\":") + std::to_string(w.row) +
                   ",\"column\":" + std::to_string(w.column) + ",\"left\":" + num(w.left) +
                   ",\"bottom\":" + num(w.bottom) + ",\"width\":" + num(w.width) + ",\"height\":" + num(w.height) +
                   ",\"caption\":" +
                   quoted(pipe_page::sheetCaption(static_cast<int>(i) + 1, static_cast<int>(t.sheets.size()), w.row,
                                                  w.column)) +
                   ",\"marks\":" + marks + "]}";
    }
    windows += "]";
    // The template lines are asked for with a comma, as main clicks with one; both must agree or
    // one page would mix separators.
    return "{\"row\":" + std::to_string(s.row) + ",\"name\":" + quoted(pipe_page::sectionName(s)) +
           ",\"texts\":{\"kind\":" + quoted(pipe_page::kind(p)) + ",\"inlet\":" + quoted(s.inletText) +
           ",\"outlet\":" + quoted(s.outletText) + ",\"length\":" + quoted(s.lengthText) + "}" +
           ",\"start\":" + num(s.start) + ",\"inlet\":" + num(s.inlet) + ",\"outlet\":" + num(s.outlet) +
           ",\"length\":" + num(p.axialLength) + ",\"pattern\":{\"cylinder\":" + (p.cylinder ? "true" : "false") +
           ",\"outerChord\":" + num(p.outerChord) + ",\"innerRadius\":" + num(p.innerRadius) +
           ",\"outerRadius\":" + num(p.outerRadius) + ",\"sectorDegrees\":" + num(p.sectorDegrees) +
           ",\"centre\":" + point(p.centre) + ",\"rolledWidth\":" + num(p.rolledWidth) +
           ",\"seamAllowance\":" + num(p.seamAllowance) + ",\"width\":" + num(p.boxWidth) +
           ",\"height\":" + num(p.boxHeight) + ",\"outlinePath\":" + quoted(svgOutlinePath(p)) +
           ",\"foldPath\":" + quoted(svgFoldPath(p)) + "}" +
           ",\"sheets\":{\"paper\":" + quoted(std::string(t.paper.name)) + ",\"width\":" + num(t.paper.width) +
           ",\"height\":" + num(t.paper.height) + ",\"margin\":" + num(t.margin) +
           ",\"drawWidth\":" + num(t.drawWidth) + ",\"drawHeight\":" + num(t.drawHeight) +
           ",\"footerTop\":" + num(t.footerTop) + ",\"rulerLength\":" + num(kRulerLength) +
           ",\"rows\":" + std::to_string(t.rows) + ",\"columns\":" + std::to_string(t.columns) +
           ",\"windows\":" + windows + "}" + ",\"templateLines\":" + list(pipe_page::templateLines(s, ","), quoted) +
           ",\"sideViewLine\":" + quoted(pipe_page::sideViewLine(s)) + "}";
}

} // namespace

// On a click that is not computed it returns 1 before printing anything, so standard output holds
// a whole object or nothing.
int main(int argc, char** argv)
{
    pipe::PipeTexts texts;
    texts.fields = {"190", "9000", "500", "30", "1", "6"};
    // Anything but "Letter", or no argument, means A4. "shapes" is read only as the second
    // argument, so the paper must be named before it.
    texts.paper = argc > 1 && std::string(argv[1]) == "Letter" ? pipe::PaperChoice::Letter : pipe::PaperChoice::A4;
    // The first name holds a tag and an entity, which quoted passes on as they are, so a reader
    // that takes names for markup shows itself.
    texts.sections = {{"Bochtje <b>&amp;</b>", "26", "30", "120"},
                      {"Diffusor", "30", "70", "420"},
                      {"Buik", "70", "70", "150"},
                      {"Tegenconus", "70", "22", "180"},
                      {"Eindpijp", "20", "20", "200"}};
    if (argc > 2 && std::string(argv[2]) == "shapes") {
        // Sectors under a quarter turn, over a half turn and within a hair
        // of a whole one, and a box whose corner sheet would be blank.
        texts.fields[5] = "0";
        // With the plate of 1 mm the first cone runs from 31 to 52 over 130, a sector of about 29
        // degrees; the second from 30 to 150 over 20, about 341.5 degrees. "0,001" has a comma to
        // match the separator given to click.
        texts.sections = {{"Diffusor", "30", "51", "130"},
                          {"Schijf", "29", "149", "20"},
                          {"Bijna rond", "29", "149", "0,001"},
                          {"Zes vakken", "49", "120", "420"}};
    }
    const pipe::PipeResult r = pipe::click(texts, ",");
    if (r.outcome != pipe::Outcome::Computed)
        return 1;
    // Without a baffle the number is null. The temporary strings behind c_str() live until printf
    // has returned.
    std::printf("{\"numbers\":{\"tunedFromFlange\":%s,\"totalLength\":%s,\"baffleStart\":%s},",
                num(r.tunedFromFlange).c_str(), num(r.totalLength).c_str(),
                r.hasBaffle ? num(r.baffleStart).c_str() : "null");
    std::printf("\"results\":{\"tunedFromFlange\":%s,\"totalLength\":%s,\"baffleStart\":%s,"
                "\"baffleDifference\":%s},",
                quoted(r.tunedFromFlangeText).c_str(), quoted(r.totalLengthText).c_str(),
                quoted(r.baffleStartText).c_str(), quoted(r.baffleDifferenceText).c_str());
    // Closes the object that the two calls above began; the three must stay in this order.
    std::printf("\"sections\":%s}\n", list(r.sections, section).c_str());
    return 0;
}
