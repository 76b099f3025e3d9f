#include "web_pages/port_map_pictures.h"

#include "cylinder/port_map_outline.h"
#include "pipe/dxf_writer.h"
#include "pipe/svg_path.h"
#include "web_pages/sheets_picture.h"

#include <algorithm>
#include <cmath>

namespace tolvana::portmap {
namespace {

using json::Json;

PatternEdge line(Point from, Point to) { return {PatternEdge::Kind::Line, from, to, {}, 0, 0, 0}; }

Json point(double x, double y) { return Json::object().set("x", x).set("y", y); }

std::string mm(const form::Outputs& out, double value) { return out.text(value, form::fixed(2), ""); }

// Where a window's words stand: its middle, on the strip; a window over the
// seam in the middle of its larger part.
Point labelPlace(const MapDrawing& d, const MapWindow& w)
{
    double x = (w.left + w.right) / 2;
    if (w.left < 0) // parts [0, right] and [left + width, width]
        x = w.right > -w.left ? w.right / 2 : (w.left + d.width + d.width) / 2;
    else if (w.right > d.width) // parts [left, width] and [0, right - width]
        x = d.width - w.left >= w.right - d.width ? (w.left + d.width) / 2 : (w.right - d.width) / 2;
    return {x, d.height - (w.top + w.bottom) / 2};
}

std::string edgesPath(const std::vector<std::vector<PatternEdge>>& parts)
{
    std::string path;
    for (const auto& part : parts) {
        const std::string written = svgPathData(part);
        path += path.empty() ? written : " " + written;
    }
    return path;
}

// A window's lines of words: its name, its timing, its widths.
std::vector<std::string> windowWords(const form::Outputs& out, const DrawnWindow& w)
{
    return {w.label, out.phrase("windowTiming", {{"timing", mm(out, w.timing)}}),
            out.phrase("windowWidths", {{"chord", mm(out, w.chord)}, {"arc", mm(out, w.window.arc)}})};
}

std::string described(const form::Outputs& out, const DrawnWindow& w)
{
    const MapWindow& m = w.window;
    return out.phrase("windowSaid", {{"name", w.label},
                                     {"timing", mm(out, w.timing)},
                                     {"top", mm(out, m.top)},
                                     {"bottom", mm(out, m.bottom)},
                                     {"left", mm(out, leftDegrees(m))},
                                     {"right", mm(out, rightDegrees(m))},
                                     {"arc", mm(out, m.arc)},
                                     {"chord", mm(out, w.chord)}});
}

} // namespace

std::vector<PatternEdge> borderOutline(const MapDrawing& d) { return roundedRectangle(0, d.width, 0, d.height, 0); }

std::vector<std::vector<PatternEdge>> windowEdges(const MapDrawing& d, const DrawnWindow& w)
{
    return windowOutlines(w.window, d.engine.bore, d.height);
}

std::vector<PatternEdge> guideLines(const MapDrawing& d)
{
    const double centre = d.width / 2;
    std::vector<PatternEdge> lines{line({centre, 0}, {centre, d.height})};
    for (const double depth : {d.engine.deck, d.engine.deck + d.engine.stroke})
        lines.push_back(line({0, d.height - depth}, {d.width, d.height - depth}));
    if (d.boreLength)
        lines.push_back(line({0, d.height - *d.boreLength}, {d.width, d.height - *d.boreLength}));
    return lines;
}

Json mapPicture(const form::Outputs& out, const MapDrawing& d)
{
    // A number past the doubles (a rod so long that the crown's depth leaves
    // them) is refused as a written result is, naming the map.
    for (const double v : {d.width, d.height, d.crown, d.pistonLength.value_or(0)})
        (void)out.text(v, form::fixed(0), out.word("mapTitle"));
    Json windows = Json::array(), said = Json::array();
    said.push(out.phrase("mapSaid", {{"width", mm(out, d.width)}, {"height", mm(out, d.height)}}));
    for (const DrawnWindow& w : d.windows) {
        Json words = Json::array();
        for (const std::string& word : windowWords(out, w))
            words.push(word);
        const Point at = labelPlace(d, w.window);
        windows.push(Json::object()
                         .set("label", w.label)
                         .set("kind", w.kind)
                         .set("marked", w.marked)
                         .set("path", edgesPath(windowEdges(d, w)))
                         .set("at", point(at.x, at.y))
                         .set("words", std::move(words)));
        said.push(described(out, w));
    }
    // The angle along the top every 45 degrees, and the levels down the side.
    Json ticks = Json::array();
    for (int degrees = -180; degrees <= 180; degrees += 45)
        ticks.push(Json::object()
                       .set("x", mapX(degrees, d.engine.bore))
                       .set("text", out.phrase("degrees", {{"angle", std::to_string(degrees)}})));
    Json levels = Json::array();
    const auto level = [&](std::string_view word, double depth) {
        levels.push(
            Json::object().set("y", d.height - depth).set("text", out.phrase(word, {{"depth", mm(out, depth)}})));
    };
    level("deckLine", 0);
    level("topDeadCentre", d.engine.deck);
    level("bottomDeadCentre", d.engine.deck + d.engine.stroke);
    if (d.boreLength)
        level("boreBottom", *d.boreLength);
    Json piston = Json::object()
                      .set("crown", d.height - d.crown)
                      .set("skirt", d.pistonLength ? Json(std::max(0.0, d.height - d.crown - *d.pistonLength)) : Json())
                      .set("text", out.phrase("piston", {{"angle", mm(out, d.crank)}, {"crown", mm(out, d.crown)}}));
    said.push(piston.find("text")->string());
    return Json::object()
        .set("title", out.word("mapTitle"))
        .set("width", d.width)
        .set("height", d.height)
        .set("border", svgPathData(borderOutline(d)))
        .set("guides", svgPathData(guideLines(d)))
        .set("exhaustLine", d.width / 2)
        .set("windows", std::move(windows))
        .set("ticks", std::move(ticks))
        .set("levels", std::move(levels))
        .set("piston", std::move(piston))
        .set("description", std::move(said));
}

Json sheetsPicture(const form::Outputs& out, const MapDrawing& d, const Paper& paper)
{
    const std::vector<PatternEdge> border = borderOutline(d);
    std::vector<PatternEdge> cut = border;
    Json labels = Json::array();
    for (const DrawnWindow& w : d.windows) {
        for (const auto& part : windowEdges(d, w))
            cut.insert(cut.end(), part.begin(), part.end());
        // Its name across it, as large as fits its width (a letter about
        // 0.55 of its size wide), 2.5 mm at most and 1.2 mm at least.
        const Point at = labelPlace(d, w.window);
        const double fits = 0.9 * w.window.arc / (0.55 * static_cast<double>(w.label.size()));
        labels.push(point(at.x, at.y).set("text", w.label).set("size", std::clamp(fits, 1.2, 2.5)));
    }
    const std::vector<PatternEdge> guides = guideLines(d);
    labels.push(point(d.width / 2 + 1, d.height - d.engine.deck - 3).set("text", out.word("exhaustCentre")));

    const std::vector<std::string> lines{
        out.phrase("templateSizes",
                   {{"bore", mm(out, d.engine.bore)}, {"width", mm(out, d.width)}, {"height", mm(out, d.height)}}),
        std::string(out.word("templateSide"))};
    const Tiling tiling = tile(border, d.width, d.height, paper);

    DxfDrawing dxf{d.width, d.height, {{"SNIJLIJN", 7, cut}, {"HULPLIJN", 1, guides}}, {}};
    for (const DrawnWindow& w : d.windows) {
        const Point at = labelPlace(d, w.window);
        dxf.texts.push_back({{at.x - w.window.arc / 2 + 1, at.y}, w.label});
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        dxf.texts.push_back({{2, -8.0 * static_cast<double>(i + 1)}, lines[i]});

    Json written = Json::array();
    for (const std::string& l : lines)
        written.push(l);
    const Json sheets = sheetsPicture(out, tiling);
    const std::string name(out.word("templateName"));
    Json section = Json::object()
                       .set("row", 0)
                       .set("name", name)
                       .set("svgCaption", out.word("downloadSvg"))
                       .set("dxfCaption", out.word("downloadDxf"))
                       .set("templateLines", std::move(written))
                       .set("pattern", Json::object()
                                           .set("width", d.width)
                                           .set("height", d.height)
                                           .set("outlinePath", svgPathData(cut))
                                           .set("foldPath", "")
                                           .set("guidePath", svgPathData(guides))
                                           .set("labels", std::move(labels)))
                       .set("sheets", sheets)
                       .set("dxf", writeDxf(dxf));
    return sheetsFigure(out, paper, Json::array().push(std::move(section)));
}

} // namespace tolvana::portmap
