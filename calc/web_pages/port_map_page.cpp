#include "web_pages/port_map_page.h"

#include "cylinder/port_map.h"
#include "cylinder/port_map_outline.h"
#include "pipe/dxf_writer.h"
#include "pipe/svg_path.h"
#include "pipe/template_sheets.h"
#include "web_pages/engine_fields.h"
#include "web_pages/port_map_pictures.h"
#include "web_pages/time_area_page.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace tolvana::portmap {
namespace {

using form::refuse;
using form::Said;
using timearea::Engine;
using timearea::Kind;
using timearea::kindKey;
using timearea::PortGroupKey;

constexpr double kRadian = std::numbers::pi / 180;

// A window of a group, as the map and the table show it.
struct Placed {
    MapWindow window;
    std::string label; // "Hoofdspoelpoorten 2"
    Kind kind;
    double timing;
    double chord;
    bool marked = false;
};

// The group's windows on the wall. An exhaust's or a transfer's top edge is
// its edge; an intake's lower edge is.
std::vector<Placed> placeGroup(const form::Inputs& in, const form::Outputs& out, const Engine& e, const PortGroupKey& g,
                               const timearea::PortGroup& group)
{
    const auto field = [&](std::string_view name) { return timearea::portField(g.key, name); };
    const double place = in.number(field(key::kPlace));
    const auto bridge = in[field(key::kBridge)];
    const int count = static_cast<int>(group.count);
    if (count >= 3 && !bridge)
        refuse(field(key::kBridge), "bridgeForThree", {Said{"count", group.count, form::fixed(0)}});

    const double chord = group.window.width;
    MapWindow w{};
    w.arc = arcWidth(chord, e.bore);
    w.halfDegrees = std::asin(chord / e.bore) / kRadian;
    w.radius = group.window.radius;
    const double h = group.window.height;
    if (g.kind == Kind::Intake) {
        w.bottom = group.edge;
        w.top = std::isfinite(h) ? group.edge - h : std::min(group.edge, e.deck + group.pistonLength);
    } else {
        w.top = group.edge;
        w.bottom = std::isfinite(h) ? group.edge + h : std::max(group.edge, e.deck + e.stroke);
    }
    std::string name(out.legend(g.key));
    if (name.empty())
        name = out.word(kindKey(g.kind));
    std::vector<Placed> placed;
    const std::vector<double> centres = windowPlaces(place, count, bridge, w.arc, e.bore);
    for (std::size_t k = 0; k < centres.size(); ++k) {
        w.centre = centres[k];
        w.left = mapX(w.centre, e.bore) - w.arc / 2;
        w.right = mapX(w.centre, e.bore) + w.arc / 2;
        placed.push_back(
            {w, centres.size() > 1 ? name + " " + std::to_string(k + 1) : name, g.kind, group.timing, chord});
    }
    return placed;
}

// The checks of the layout, each said naming its windows; the windows
// concerned are marked on the map.
void check(form::Outputs& out, std::vector<Placed>& windows, const std::vector<Neighbours>& walls, double leastBridge,
           std::optional<double> boreLength)
{
    const auto mm = [&](double v) { return out.text(v, form::fixed(2), ""); };
    bool any = false;
    for (const Neighbours& n : walls) {
        Placed &a = windows[static_cast<std::size_t>(n.first)], &b = windows[static_cast<std::size_t>(n.second)];
        if (n.wall < 0)
            out.note("controle", "overlap", {{"a", a.label}, {"b", b.label}, {"wall", mm(-n.wall)}});
        else if (n.wall < leastBridge)
            out.note("controle", "narrowBridge",
                     {{"a", a.label}, {"b", b.label}, {"wall", mm(n.wall)}, {"least", mm(leastBridge)}});
        else
            continue;
        a.marked = b.marked = any = true;
    }
    for (Placed& p : windows) {
        if (p.window.top < 0) {
            out.note("controle", "aboveDeck", {{"a", p.label}, {"top", mm(-p.window.top)}});
            p.marked = any = true;
        }
        if (boreLength && p.window.bottom > *boreLength) {
            out.note("controle", "pastBore",
                     {{"a", p.label}, {"bottom", mm(p.window.bottom)}, {"length", mm(*boreLength)}});
            p.marked = any = true;
        }
    }
    if (!any)
        out.remark("controle", "allWell");
}

void windowRow(form::Outputs& out, const Placed& p, double bore)
{
    auto row = out.row("vensters", p.label, kindKey(p.kind));
    row.set("timing", p.timing).set("top", p.window.top).set("bottom", p.window.bottom);
    // A window over the seam: each side where it lies on the strip.
    const double width = mapWidth(bore);
    row.set("left", p.window.left < 0 ? p.window.left + width : p.window.left);
    row.set("right", p.window.right > width ? p.window.right - width : p.window.right);
    row.set("leftDegrees", leftDegrees(p.window)).set("rightDegrees", rightDegrees(p.window));
    row.set("arc", p.window.arc).set("chord", p.chord);
    out.add(std::move(row));
}

} // namespace

void computePortMap(const form::Inputs& in, form::Outputs& out)
{
    const Engine e = timearea::readCylinder(in);
    const auto boreLength = in[key::kBoreLength];
    const auto own = [](std::string_view name) { return timearea::portField(key::kMap, name); };
    const double crank = in.number(own(key::kCrankAngle));
    const double leastBridge = in.number(own(key::kLeastBridge));

    std::vector<Placed> windows;
    for (const PortGroupKey& g : timearea::portGroups())
        if (const auto group = timearea::readPortGroup(in, out, e, g, false))
            for (Placed& p : placeGroup(in, out, e, g, *group))
                windows.push_back(std::move(p));
    std::vector<MapWindow> shapes;
    for (const Placed& p : windows)
        shapes.push_back(p.window);
    const std::vector<Neighbours> walls = neighbours(shapes, e.bore);
    check(out, windows, walls, leastBridge, boreLength);

    // The strip reaches the deepest of the bore's bottom, the windows and
    // the crown at bottom dead centre.
    const double bottomDeadCentre = e.deck + e.stroke;
    double height = std::max(boreLength.value_or(0), bottomDeadCentre);
    for (const Placed& p : windows)
        height = std::max(height, p.window.bottom);
    const double width = mapWidth(e.bore);
    const double crown = timearea::crownDepth(e, crank);
    const auto pistonLength = in["inlaat.zuigerlengte"];

    out.line("kaart", "width", width);
    out.line("kaart", "height", height);
    out.line("kaart", "topDeadCentre", e.deck);
    out.line("kaart", "bottomDeadCentre", bottomDeadCentre);
    out.line("kaart", "crown", crown);
    if (pistonLength)
        out.line("kaart", "skirt", crown + *pistonLength);

    for (const Placed& p : windows)
        windowRow(out, p, e.bore);
    for (const Neighbours& n : walls) {
        const Placed &a = windows[static_cast<std::size_t>(n.first)], &b = windows[static_cast<std::size_t>(n.second)];
        auto row = out.row("bruggen", out.phrase("between", {{"a", a.label}, {"b", b.label}}),
                           n.wall < 0             ? "overlap"
                           : n.wall < leastBridge ? "narrow"
                                                  : "bridge");
        row.set("wall", n.wall);
        out.add(std::move(row));
    }

    MapDrawing drawing{e, width, height, crank, crown, pistonLength, boreLength, {}};
    for (const Placed& p : windows)
        drawing.windows.push_back({p.window, p.label, kindKey(p.kind), p.timing, p.chord, p.marked});
    out.picture("kaart") = mapPicture(out, drawing);
    const Paper& paper = in.chosen(own(key::kPaper)) == key::kLetter ? kLetter : kA4;
    out.picture("sjabloon") = sheetsPicture(out, drawing, paper);
}

} // namespace tolvana::portmap
