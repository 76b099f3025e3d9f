#include "web_pages/pipe_page.h"

#include "arithmetic/extended.h"
#include "pipe/cone_pattern.h"
#include "pipe/dxf_writer.h"
#include "pipe/exhaust_pipe.h"
#include "pipe/side_view.h"
#include "pipe/svg_path.h"
#include "pipe/template_sheets.h"
#include "web_pages/pipe_bends.h"
#include "web_pages/pipe_method.h"
#include "web_pages/sheets_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace tolvana::pipe {
namespace {

using form::refuse;
using form::Said;
using json::Json;

// Beyond this a cone is a cylinder to any printer: its sector's radius, mm.
constexpr double kMaxPatternRadius = 1e6;

// A sheet rolled to a bore narrower than its own thickness (an inside bend
// radius under half the thickness) cracks on its outer face, even mild
// steel: the bore must be larger than the thickness t. An inside diameter d
// is the bore; an outside one D leaves D - 2t, so D must exceed 3t.
constexpr double kOutsideThicknesses = 3;

struct Section {
    int row;          // from 0
    std::string name; // as typed, or the group's legend
    double start;     // along the axis from the flange, mm
    double inlet;     // mid-thickness diameters, mm
    double outlet;
    double length;       // along the centreline
    FlatPattern pattern; // a straight section's
    Tiling tiling;
    std::optional<BentSection> bend;
};

// Which typed measure makes a pattern too large for the sheets: across, it
// is as wide as the rolled edge of the wider end (pi times the larger
// diameter) allows; down, as long as its slant. The side that needs the
// more windows names its field.
std::string_view widening(const FlatPattern& p, const Tiling& t)
{
    const double across = std::numbers::pi * p.largeDiameter / t.drawWidth;
    const double down = p.slant / t.drawHeight;
    if (down > across)
        return key::kLength;
    return p.converging || p.cylinder ? key::kInlet : key::kOutlet;
}

std::string_view kindWord(const FlatPattern& p)
{
    return p.cylinder ? "cylinder" : p.converging ? "narrowingCone" : "wideningCone";
}

// Reads a section's group, or nullopt for a row left blank; a row whose
// length is solved for has that length.
std::optional<Section> readSection(const form::Inputs& in, form::Outputs& out, int row, double thickness,
                                   DiameterSide side, double seam, const Paper& paper, double start,
                                   std::optional<double> solved = std::nullopt)
{
    const auto field = [&](std::string_view name) { return sectionField(row, name); };
    if (!in[field(key::kInlet)] && !in[field(key::kOutlet)] && !in[field(key::kLength)] && !in[field(key::kBend)] &&
        !solved)
        return std::nullopt;
    const double typedInlet = in.number(field(key::kInlet));
    const double typedOutlet = in.number(field(key::kOutlet));
    const bool outside = side == DiameterSide::Outside;
    const double leastDiameter = outside ? kOutsideThicknesses * thickness : thickness;
    const std::string_view tooNarrow = outside ? "outsideNotOverThreeThickness" : "insideNotOverThickness";
    if (!(typedInlet > leastDiameter))
        refuse(field(key::kInlet), tooNarrow);
    if (!(typedOutlet > leastDiameter))
        refuse(field(key::kOutlet), tooNarrow);

    Section s{};
    s.row = row;
    s.name = in.text(field(key::kName));
    if (s.name.empty())
        s.name = out.legend(sectionGroup(row));
    s.start = start;
    s.inlet = store(midThicknessDiameter(typedInlet, side, thickness));
    s.outlet = store(midThicknessDiameter(typedOutlet, side, thickness));
    s.bend = readBend(in, row, s.inlet, s.outlet, seam, paper);
    if (s.bend) {
        s.length = s.bend->cut.centrelineLength;
        out.write(field(key::kLength), s.length);
        return s;
    }
    s.length = solved ? *solved : in.number(field(key::kLength));
    s.pattern = flatPattern(s.inlet, s.outlet, s.length, seam);
    if (!s.pattern.cylinder && !(s.pattern.outerRadius <= kMaxPatternRadius))
        refuse(field(key::kOutlet), "almostCylinder");
    s.tiling = tile(s.pattern, paper);
    if (s.tiling.sheets.empty()) {
        const std::string_view named = widening(s.pattern, s.tiling);
        refuse(field(named), named == key::kLength ? "patternTooLong" : "patternTooWide",
               {Said{"count", static_cast<double>(kMaxSheets), form::fixed(0)}});
    }
    return s;
}

// The lines that name and size a section on its sheets and in its files.
std::vector<std::string> templateLines(const form::Outputs& out, const Section& s)
{
    const FlatPattern& p = s.pattern;
    const auto mm = [&](double value) { return out.text(value, form::fixed(2), s.name); };
    const std::string kind(out.word(kindWord(p)));
    std::vector<std::string> lines{s.name};
    if (p.cylinder) {
        lines.push_back(
            out.phrase("cylinderSizes", {{"kind", kind}, {"d", mm(s.inlet)}, {"length", mm(p.axialLength)}}));
        lines.push_back(out.phrase("cylinderPattern", {{"width", mm(p.rolledWidth)}, {"length", mm(p.axialLength)}}));
    } else {
        lines.push_back(out.phrase(
            "coneSizes", {{"kind", kind}, {"d1", mm(s.inlet)}, {"d2", mm(s.outlet)}, {"length", mm(p.axialLength)}}));
        lines.push_back(out.phrase("conePattern", {{"r1", mm(p.innerRadius)},
                                                   {"r2", mm(p.outerRadius)},
                                                   {"angle", mm(p.sectorDegrees)},
                                                   {"chord", mm(p.outerChord)}}));
    }
    if (p.seamAllowance > 0)
        lines.back() += out.phrase("seam", {{"seam", mm(p.seamAllowance)}});
    return lines;
}

void sectionRow(form::Outputs& out, const Section& s)
{
    if (s.bend) {
        auto row = out.row("secties", s.name, s.inlet == s.outlet ? "cylinder" : "cone");
        row.say("kind", std::string(out.word(bentKind(s.inlet, s.outlet))));
        row.set("start", s.start).set("inlet", s.inlet).set("outlet", s.outlet).set("length", s.length);
        std::size_t sheets = 0;
        for (const Tiling& t : s.bend->tilings)
            sheets += t.sheets.size();
        row.set("sheets", static_cast<double>(sheets));
        out.add(std::move(row));
        segmentRows(out, s.name, s.inlet, s.outlet, *s.bend);
        return;
    }
    const FlatPattern& p = s.pattern;
    auto row = out.row("secties", s.name, p.cylinder ? "cylinder" : "cone");
    row.say("kind", std::string(out.word(kindWord(p))));
    row.set("start", s.start).set("inlet", s.inlet).set("outlet", s.outlet).set("length", p.axialLength);
    if (p.cylinder) {
        row.set("rolledWidth", p.rolledWidth);
    } else {
        row.set("slant", p.slant).set("innerRadius", p.innerRadius).set("outerRadius", p.outerRadius);
        row.set("angle", p.sectorDegrees).set("chord", p.outerChord);
    }
    row.set("boxWidth", p.boxWidth).set("boxHeight", p.boxHeight);
    row.set("sheets", static_cast<double>(s.tiling.sheets.size()));
    out.add(std::move(row));
}

Json point(double x, double y) { return Json::object().set("x", x).set("y", y); }

// The outline and the folds as SVG path data in the pattern's millimetres
// (y upwards): the drawing module places them and draws nothing of the shape.
Json patternPicture(const FlatPattern& p)
{
    return Json::object()
        .set("cylinder", p.cylinder)
        .set("innerRadius", p.innerRadius)
        .set("outerRadius", p.outerRadius)
        .set("outerChord", p.outerChord)
        .set("seamAllowance", p.seamAllowance)
        .set("centre", point(p.centre.x, p.centre.y))
        .set("width", p.boxWidth)
        .set("height", p.boxHeight)
        .set("outlinePath", svgOutlinePath(p))
        .set("foldPath", svgFoldPath(p))
        .set("markPath", svgMarkPath(p));
}

// A pattern on its sheets with its files; a bend's segment (from 1) names
// its section too, for its files' names.
Json sheetsEntry(const form::Outputs& out, const Section& s, int segment, const std::string& name,
                 const std::vector<std::string>& lines, const FlatPattern& pattern, const Tiling& tiling)
{
    Json written = Json::array();
    for (const std::string& line : lines)
        written.push(line);
    Json entry = Json::object().set("row", s.row).set("name", name);
    if (segment > 0)
        entry.set("segment", segment).set("section", s.name);
    return entry.set("svgCaption", out.phrase("downloadSvg", {{"name", name}}))
        .set("dxfCaption", out.phrase("downloadDxf", {{"name", name}}))
        .set("templateLines", std::move(written))
        .set("pattern", patternPicture(pattern))
        .set("sheets", sheetsPicture(out, tiling))
        .set("dxf", writeDxf(pattern, lines));
}

// Every section's pattern on its sheets, with its files: the sheets module
// draws them at 1:1 and offers the SVG (its own drawing of the same path
// data) and the DXF (written here) for download.
void sheets(form::Outputs& out, const std::vector<Section>& sections, const Paper& paper)
{
    Json all = Json::array();
    for (const Section& s : sections) {
        if (s.bend) {
            // A sheet and a pair of files per segment.
            const auto& segments = s.bend->cut.segments;
            for (std::size_t i = 0; i < segments.size(); ++i) {
                const BendSegment& g = segments[i];
                const std::string name = segmentName(out, s.name, g, static_cast<int>(segments.size()));
                all.push(sheetsEntry(out, s, g.number, name, segmentLines(out, name, s.inlet, s.outlet, g), g.pattern,
                                     s.bend->tilings[i]));
            }
            continue;
        }
        all.push(sheetsEntry(out, s, 0, s.name, templateLines(out, s), s.pattern, s.tiling));
    }
    out.picture("sjablonen") = sheetsFigure(out, paper, std::move(all));
}

Json across(const Across& a) { return point(a.at.x, a.at.y).set("nx", a.normal.x).set("ny", a.normal.y); }

// The whole pipe from the side: each section's mid-thickness walls laid
// along the centreline from the flange (pipe/side_view.h), a bend segment by
// segment, numbered by its row, and the tuned length from the flange across
// the centreline; what its numbers stand for in words beside it.
void sideView(form::Outputs& out, const std::vector<Section>& sections, double tuned, double total,
              std::optional<double> baffle, std::optional<double> methodEnd)
{
    const auto mm = [&](double value, int decimals) { return out.text(value, form::fixed(decimals), ""); };
    std::vector<SidePiece> pieces;
    for (const Section& s : sections)
        pieces.push_back({s.length, s.inlet, s.outlet, s.bend ? &s.bend->cut : nullptr, s.bend ? s.bend->radius : 0});
    const SideView view = tolvana::sideView(pieces);
    Json drawn = Json::array(), legend = Json::array();
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const Section& s = sections[i];
        const std::string number = std::to_string(s.row + 1);
        Json outlines = Json::array();
        for (const auto& quad : view.outlines[i]) {
            Json points = Json::array();
            for (const Point& p : quad)
                points.push(point(p.x, p.y));
            outlines.push(std::move(points));
        }
        drawn.push(Json::object()
                       .set("number", number)
                       .set("start", s.start)
                       .set("length", s.length)
                       .set("inlet", s.inlet)
                       .set("outlet", s.outlet)
                       .set("outlines", std::move(outlines))
                       .set("label", across(view.labels[i])));
        const std::string inlet = mm(s.inlet, 2), outlet = mm(s.outlet, 2);
        const std::string diameters =
            inlet == outlet ? inlet : out.phrase("diameterChange", {{"from", inlet}, {"to", outlet}});
        std::string line =
            out.phrase("sideViewSection",
                       {{"number", number}, {"name", s.name}, {"length", mm(s.length, 2)}, {"diameters", diameters}});
        if (s.bend)
            line += out.phrase("sideViewBend", {{"angle", mm(s.bend->degrees, 2)},
                                                {"radius", mm(s.bend->radius, 2)},
                                                {"count", std::to_string(s.bend->cut.segments.size())}});
        legend.push(line);
    }
    Json centreline = Json::array();
    for (const Point& p : view.centreline)
        centreline.push(point(p.x, p.y));
    const std::string tunedText = mm(tuned, 1);
    legend.push(out.phrase("sideViewTuned", {{"length", tunedText}}));
    if (baffle)
        legend.push(out.phrase("sideViewBaffle", {{"start", mm(*baffle, 1)}}));
    if (methodEnd)
        legend.push(out.phrase("sideViewEnd", {{"end", mm(*methodEnd, 1)}}));
    out.picture("zijaanzicht") =
        Json::object()
            .set("title", out.word("sideViewTitle"))
            .set("sections", std::move(drawn))
            .set("centreline", std::move(centreline))
            .set("box", Json::object()
                            .set("left", view.left)
                            .set("top", view.top)
                            .set("right", view.right)
                            .set("bottom", view.bottom))
            .set("tuned", tuned)
            .set("tunedAt", across(centrelineAt(pieces, view, tuned)))
            .set("methodEndAt", methodEnd ? across(centrelineAt(pieces, view, *methodEnd)) : Json())
            .set("tunedText", out.phrase("tunedMark", {{"length", tunedText}}))
            .set("totalLength", total)

            .set("description", std::move(legend));
}

} // namespace

std::string pipeField(std::string_view field) { return timearea::portField(key::kPipe, field); }

std::string sectionGroup(int row) { return "sectie" + std::to_string(row + 1); }

std::string sectionField(int row, std::string_view field) { return timearea::portField(sectionGroup(row), field); }

void computePipePage(const form::Inputs& in, form::Outputs& out)
{
    const double duration = in.number(key::kExhaustTiming);
    if (!(duration > 0))
        refuse(key::kExhaustTiming, "closedPort");
    const double temperature = in.number(pipeField(key::kGasTemperature));
    if (!(temperature > -kCelsiusZero))
        refuse(pipeField(key::kGasTemperature), "belowAbsoluteZero", {Said{"zero", -kCelsiusZero, form::fixed(2)}});
    const double portLength = in[pipeField(key::kPortLength)].value_or(0);
    const double thickness = in[pipeField(key::kThickness)].value_or(0);
    const double seam = in[pipeField(key::kSeam)].value_or(0);
    const DiameterSide side =
        in.chosen(pipeField(key::kSide)) == key::kOutside ? DiameterSide::Outside : DiameterSide::Inside;
    const Paper& paper = in.chosen(pipeField(key::kPaper)) == key::kLetter ? kLetter : kA4;

    if (in.action() == key::kDesign) {
        designPipe(in, out);
        return;
    }
    const Extended tuned = methodTunedLength(in);
    const double fromPiston = store(tuned);
    if (!(portLength < fromPiston))
        refuse(pipeField(key::kPortLength), "portLongerThanTuned", {Said{"tuned", fromPiston, form::fixed(1)}});
    const double fromFlange = store(tuned - portLength);

    // The pipe as the method measures it, to solve a row's length: inside
    // diameters, the lengths as typed (a bend's as the click before wrote it).
    const std::optional<int> solvedRow = pipe::solvedRow(in);
    const double walls = side == DiameterSide::Outside ? 2 * thickness : 0;
    std::vector<TypedSection> typed;
    std::optional<double> solved;
    int solvedAt = -1;
    const auto typedRows = [&] {
        typed.clear();
        for (int row = 0; row < key::kSections; ++row) {
            const auto field = [&](std::string_view name) { return sectionField(row, name); };
            const bool blank = !in[field(key::kInlet)] && !in[field(key::kOutlet)] && !in[field(key::kLength)] &&
                               !in[field(key::kBend)];
            if (blank && row != solvedRow)
                continue;
            if (row == solvedRow)
                solvedAt = static_cast<int>(typed.size());
            const double length = row == solvedRow ? solved.value_or(0) : in[field(key::kLength)].value_or(0);
            typed.push_back({in.number(field(key::kInlet)) - walls, in.number(field(key::kOutlet)) - walls, length});
        }
    };
    if (solvedRow) {
        typedRows();
        solved = solveRow(in, typed, solvedAt, fromFlange);
        out.write(sectionField(*solvedRow, key::kLength), *solved);
    }

    std::vector<Section> sections;
    Extended total = 0;
    std::optional<Extended> baffle;
    for (int row = 0; row < key::kSections; ++row) {
        const auto s = readSection(in, out, row, thickness, side, seam, paper, store(total),
                                   row == solvedRow ? solved : std::nullopt);
        if (!s)
            continue;
        if (!baffle && s->inlet > s->outlet)
            baffle = total;
        total = total + s->length;
        sections.push_back(*s);
    }
    const std::optional<double> baffleStart = baffle ? std::optional<double>(store(*baffle)) : std::nullopt;
    std::optional<double> endPoint;

    if (chosenMethod(in) == Method::Jennings)
        out.line("lengtes", "waveSpeed", in.number(pipeField(key::kWaveSpeed)));
    else
        out.line("lengtes", "speedOfSound", store(speedOfSound(temperature)));
    out.line("lengtes", "tunedFromPiston", fromPiston);
    out.line("lengtes", "tunedFromFlange", fromFlange);
    out.line("lengtes", "totalLength", store(total));
    out.line("lengtes", "difference", store(total - fromFlange));
    if (baffle) {
        out.line("lengtes", "baffleStart", *baffleStart);
        // The pipe as read, along its centreline: the sheet's mid-thickness
        // less one thickness is the inside, whichever side was typed.
        std::vector<TypedSection> read;
        for (const Section& s : sections)
            read.push_back({s.inlet - thickness, s.outlet - thickness, s.length});
        const Extended end = *methodEnd(chosenMethod(in), read);
        endPoint = store(end);
        out.line("lengtes", "methodEnd", store(end));
        out.line("lengtes", "methodDifference", store(end - fromFlange));
    } else {
        out.note("lengtes", "noBaffle");
    }
    designFigures(in, out);
    for (const Section& s : sections)
        sectionRow(out, s);
    if (std::any_of(sections.begin(), sections.end(), [](const Section& s) { return s.bend.has_value(); }))
        out.note("bochten", "bendNote");
    sideView(out, sections, fromFlange, store(total), baffleStart, endPoint);
    sheets(out, sections, paper);
}

} // namespace tolvana::pipe
