#include "web_pages/time_area_page.h"

#include "arithmetic/extended.h"
#include "arithmetic/failure.h"
#include "cylinder/time_area_target.h"
#include "form/axis.h"
#include "pages/formulas.h"
#include "web_pages/engine_fields.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace tolvana::timearea {
namespace {

using form::niceTicks;
using form::refuse;
using form::Said;
using form::tickList;
using form::Ticks;

constexpr PortGroupKey kPortGroups[] = {
    {"uitlaat1", Kind::Exhaust, true}, {"uitlaat2", Kind::Exhaust, false}, {"spoel1", Kind::Transfer, true},
    {"spoel2", Kind::Transfer, false}, {"spoel3", Kind::Transfer, false},  {"inlaat", Kind::Intake, false},
};

// A port's rules are worded for its kind: an intake has a lower edge.
std::string rule(Kind kind, std::string_view name)
{
    return kind == Kind::Intake ? "intake." + std::string(name) : std::string(name);
}

// Timing of a port from its edge with the timing pages' own formulas. At a
// dead centre rounding may put their arc cosine's argument a hair outside
// [-1, 1]; the edge was checked to lie within the stroke, so that is 0 or 360.
double timingFromEdge(const Engine& e, Kind kind, double H, double P)
{
    try {
        return store(kind == Kind::Intake ? intakeTimingFromHeight(H, P, e.deck, e.stroke, e.rod)
                                          : exhaustTimingFromHeight(H, e.deck, e.stroke, e.rod));
    } catch (const Failure&) {
        const double middle = e.deck + (kind == Kind::Intake ? P : 0) + e.stroke / 2;
        return (H < middle) == (kind == Kind::Intake) ? 0 : 360;
    }
}

// The rule a target no geometry of the port reaches, as the page words it.
std::string_view targetRule(TargetRule rule)
{
    switch (rule) {
    case TargetRule::WiderThanBoreAllows:
        return "targetWiderThanBore";
    case TargetRule::NarrowerThanCorners:
        return "targetNarrowerThanCorners";
    case TargetRule::TimingPastDeadCentre:
        return "targetPastDeadCentre";
    }
    return {};
}

} // namespace

std::string_view kindKey(Kind kind)
{
    switch (kind) {
    case Kind::Exhaust:
        return "exhaust";
    case Kind::Transfer:
        return "transfer";
    case Kind::Intake:
        return "intake";
    }
    return "";
}

// A group solved for its width or its timing reads the target instead of that.
std::optional<PortGroup> readPortGroup(const form::Inputs& in, form::Outputs& out, const Engine& e,
                                       const PortGroupKey& g, bool withTarget)
{
    const auto field = [&](std::string_view name) { return portField(g.key, name); };
    const auto timing = in[field(key::kTiming)], height = in[field(key::kHeight)];
    const auto width = in[field(key::kWidth)], mapWidth = in[field(key::kMapWidth)];
    const std::string_view solve = withTarget ? in.chosen(field(key::kSolve)) : key::kSolveNothing;
    const bool solveWidth = solve == key::kSolveWidth, solveTiming = solve == key::kSolveTiming;
    if (!timing && !height && !width && !mapWidth && !g.required && !solveWidth && !solveTiming)
        return std::nullopt;
    const double target = solveWidth || solveTiming ? in.number(field(key::kTarget)) : 0;
    if (!timing && !height && !solveTiming)
        refuse(field(key::kTiming), rule(g.kind, "missingTimingOrHeight"));

    PortGroup group{g.kind, 0, 0, 0, 1, {}};
    const bool intake = g.kind == Kind::Intake;
    if (intake)
        group.pistonLength = in.number(field(key::kPistonLength));
    const double top = e.deck + group.pistonLength; // edge level with the crown (skirt) at top dead centre
    if (solveTiming) {
        group = withTiming(e, group, 180); // a stand-in until the target gives the timing
    } else if (in.given(field(key::kGiven)) == field(key::kTiming)) {
        group.timing = *timing;
        group.edge = store(intake ? intakeHeightFromTiming(*timing, group.pistonLength, e.deck, e.stroke, e.rod)
                                  : exhaustHeightFromTiming(*timing, e.deck, e.stroke, e.rod));
        out.write(field(key::kHeight), group.edge);
    } else {
        if (*height < top)
            refuse(field(key::kHeight), rule(g.kind, "edgeAboveTopDeadCentre"));
        if (*height > top + e.stroke)
            refuse(field(key::kHeight), rule(g.kind, "edgeBelowBottomDeadCentre"));
        group.edge = *height;
        group.timing = timingFromEdge(e, g.kind, *height, group.pistonLength);
        out.write(field(key::kTiming), group.timing);
    }

    group.count = in[field(key::kCount)].value_or(1);

    if (solveWidth) {
        group.window.width = e.bore; // a stand-in until the target gives the width
    } else {
        if (!width && !mapWidth)
            refuse(field(key::kWidth), "missingWidth");
        if (in.given(field(key::kWidthGiven)) == field(key::kWidth)) {
            if (*width > e.bore)
                refuse(field(key::kWidth), kWiderThanBoreRule);
            group.window.width = *width;
            out.write(field(key::kMapWidth), store(mapWidthFromTrueWidth(*width, e.bore)));
        } else {
            if (*mapWidth > std::numbers::pi / 2 * e.bore)
                refuse(field(key::kMapWidth), "mapWiderThanHalfBore");
            group.window.width = store(trueWidthFromMapWidth(*mapWidth, e.bore));
            out.write(field(key::kWidth), group.window.width);
        }
        // Each window's chord spans 2 asin(w/B) of the bore's circle; the
        // group's windows side by side must fit around it.
        if (group.count * std::asin(std::min(1.0, group.window.width / e.bore)) > std::numbers::pi)
            refuse(field(key::kCount), "windowsDoNotFit",
                   {Said{"count", group.count, form::fixed(0)}, Said{"width", group.window.width, form::fixed(2)},
                    Said{"bore", e.bore, form::significant(3)}});
    }

    if (const auto windowHeight = in[field(key::kWindowHeight)])
        group.window.height = *windowHeight;
    if (const auto radius = in[field(key::kRadius)]) {
        if (!solveWidth && *radius > group.window.width / 2)
            refuse(field(key::kRadius), "radiusOverHalfWidth");
        if (*radius > group.window.height / 2)
            refuse(field(key::kRadius), "radiusOverHalfWindow");
        group.window.radius = *radius;
    }

    if (solveWidth) {
        const TargetOutcome solved = widthForSpecific(e, group, target);
        if (solved.rule)
            refuse(field(key::kTarget), targetRule(*solved.rule));
        group.window.width = solved.value;
        out.write(field(key::kWidth), group.window.width);
        out.write(field(key::kMapWidth), store(mapWidthFromTrueWidth(group.window.width, e.bore)));
    }
    if (solveTiming) {
        const TargetOutcome solved = timingForSpecific(e, group, target);
        if (solved.rule)
            refuse(field(key::kTarget), targetRule(*solved.rule));
        group = withTiming(e, group, solved.value);
        out.write(field(key::kTiming), group.timing);
        out.write(field(key::kHeight), group.edge);
    }
    return group;
}

namespace {

void portRow(form::Outputs& out, std::string label, Kind kind, const PortFigures& f, bool part)
{
    auto row = out.row("poorten", std::move(label), kindKey(kind), part);
    row.set("opens", f.opens).set("closes", f.closes).set("duration", f.duration);
    row.set("milliseconds", f.milliseconds).set("angleArea", f.angleArea).set("timeArea", f.timeArea);
    row.set("specific", f.specific);
    out.add(std::move(row));
}

// The area of every exhaust group at crank angle phi: the blowdown's edges.
double exhaustArea(const Engine& e, const std::vector<PortGroup>& ports, double phi)
{
    double area = 0;
    for (const PortGroup& p : ports)
        if (p.kind == Kind::Exhaust)
            area += groupArea(e, p, phi);
    return area;
}

// A picture's number enters the answer as it is; one that is not finite (a
// crank so long that the crown's depth leaves the doubles) is refused as a
// written result is, naming the curve.
double drawn(const form::Outputs& out, double value)
{
    if (!std::isfinite(value))
        (void)out.text(value, form::fixed(0), out.word("curveTitle"));
    return value;
}

void pictures(form::Outputs& out, const Engine& e, const std::vector<PortGroup>& ports,
              const std::vector<std::pair<Kind, PortFigures>>& totals, const Blowdown& b)
{
    json::Json diagram = json::Json::object(), curve = json::Json::object();
    json::Json kinds = json::Json::array(), curves = json::Json::array();
    json::Json diagramText = json::Json::array(), curveText = json::Json::array();
    double first = 360, last = 0, largest = 0;
    for (const auto& [kind, f] : totals) {
        const std::string name(out.word(kindKey(kind)));
        const std::string opens = out.text(f.opens, form::fixed(2), name),
                          closes = out.text(f.closes, form::fixed(2), name);
        const std::string duration = out.text(f.duration, form::fixed(2), name);
        kinds.push(json::Json::object()
                       .set("kind", kindKey(kind))
                       .set("name", name)
                       .set("opens", f.opens)
                       .set("closes", f.closes)
                       .set("opensText", opens)
                       .set("closesText", closes));
        diagramText.push(
            out.phrase("diagramKind", {{"name", name}, {"opens", opens}, {"closes", closes}, {"duration", duration}}));
        json::Json points = json::Json::array();
        double peakAngle = 0, peak = -1;
        for (const CurvePoint& p : areaCurve(e, kind, ports)) {
            points.push(drawn(out, p.angle)).push(drawn(out, p.area));
            first = std::min(first, p.angle);
            last = std::max(last, p.angle);
            largest = std::max(largest, p.area);
            if (p.area > peak)
                peak = p.area, peakAngle = p.angle;
        }
        curves.push(json::Json::object()
                        .set("kind", kindKey(kind))
                        .set("name", name)
                        .set("points", std::move(points))
                        .set("peak", json::Json::array().push(peakAngle).push(std::max(peak, 0.0))));
        curveText.push(out.phrase("curveKind", {{"name", name},
                                                {"opens", opens},
                                                {"closes", closes},
                                                {"angleArea", out.text(f.angleArea, form::significant(4), name)}}));
    }
    if (totals.empty())
        first = 0, last = 360;

    json::Json shaded; // null without a blowdown
    if (!b.transfersFirst && !totals.empty()) {
        const double from = totals.front().second.opens, to = from + b.degrees;
        const std::string opens = out.text(from, form::fixed(2), ""), closes = out.text(to, form::fixed(2), "");
        shaded = json::Json::object()
                     .set("from", from)
                     .set("to", to)
                     .set("fromArea", drawn(out, exhaustArea(e, ports, from)))
                     .set("toArea", drawn(out, exhaustArea(e, ports, to)))
                     .set("label", out.word("blowdownShort"));
        const std::string said =
            out.phrase("blowdownShaded", {{"opens", opens},
                                          {"closes", closes},
                                          {"duration", out.text(b.degrees, form::fixed(2), "")},
                                          {"angleArea", out.text(b.angleArea, form::significant(4), "")}});
        curveText.push(said);
        diagramText.push(said);
    }

    diagram.set("title", out.word("diagramTitle")).set("kinds", kinds).set("blowdown", shaded);
    diagram.set("top", out.word("topDeadCentre")).set("bottom", out.word("bottomDeadCentre"));
    diagramText.push(out.word("rotation"));
    diagram.set("description", diagramText);
    out.picture("timing") = std::move(diagram);

    // The angle axis in steps of 45 or 30 degrees over a long span, round
    // steps over a short one; the area axis from 0 with room above the peak.
    const double span = last - first;
    Ticks angles = niceTicks(first, last, 4);
    if (span > 60) {
        const double step = span > 200 ? 45 : 30;
        angles = {std::floor(first / step) * step, std::ceil(last / step) * step, step, 0};
    }
    const Ticks areas = niceTicks(0, std::max(drawn(out, largest * 1.12), largest > 0 ? largest : 1.0), 4);
    json::Json deadCentres = json::Json::array();
    for (double a = std::ceil(angles.low / 180) * 180; a <= angles.high; a += 180)
        deadCentres.push(
            json::Json::object()
                .set("angle", a)
                .set("text", out.word(static_cast<long>(a / 180) % 2 == 0 ? "topDeadCentre" : "bottomDeadCentre")));
    curve.set("title", out.word("curveTitle")).set("curves", curves).set("blowdown", shaded);
    curve.set("angles", json::Json::array().push(angles.low).push(angles.high));
    curve.set("areas", json::Json::array().push(areas.low).push(areas.high));
    curve.set("angleTicks", tickList(out, angles, true)).set("areaTicks", tickList(out, areas, false));
    curve.set("angleAxis", out.word("angleAxis")).set("areaAxis", out.word("areaAxis"));
    curve.set("deadCentres", deadCentres).set("description", curveText);
    out.picture("curve") = std::move(curve);
}

} // namespace

std::span<const PortGroupKey> portGroups() { return kPortGroups; }

std::string portField(std::string_view group, std::string_view field)
{
    std::string key(group);
    key += '.';
    key += field;
    return key;
}

void computeTimeArea(const form::Inputs& in, form::Outputs& out)
{
    const Engine e = readEngine(in);
    std::vector<PortGroup> ports;
    std::vector<const PortGroupKey*> keys;
    for (const PortGroupKey& g : kPortGroups)
        if (const auto group = readPortGroup(in, out, e, g)) {
            ports.push_back(*group);
            keys.push_back(&g);
        }
    const auto clearance = in[key::kClearance];

    std::vector<std::pair<Kind, PortFigures>> totals;
    for (Kind kind : {Kind::Exhaust, Kind::Transfer, Kind::Intake}) {
        const KindFigures figures = kindFigures(e, kind, ports);
        if (figures.groups.empty())
            continue;
        totals.emplace_back(kind, figures.total);
        const bool several = figures.groups.size() > 1;
        const std::string name(out.word(kindKey(kind)));
        portRow(out, several ? out.phrase("kindTotal", {{"name", name}}) : name, kind, figures.total, false);
        if (!several)
            continue;
        std::size_t i = 0; // kindFigures keeps the ports' order
        for (std::size_t p = 0; p < ports.size(); ++p)
            if (ports[p].kind == kind)
                portRow(out, std::string(out.legend(keys[p]->key)), kind, figures.groups[i++], true);
    }

    const Blowdown b = blowdown(e, ports);
    if (b.transfersFirst) {
        out.note("blowdown", "transfersFirst");
    } else {
        out.line("blowdown", "degrees", b.degrees);
        out.line("blowdown", "milliseconds", b.milliseconds);
        out.line("blowdown", "angleArea", b.angleArea);
        out.line("blowdown", "timeArea", b.timeArea);
        out.line("blowdown", "specific", b.specific);
    }
    out.line("compressie", "sweptVolume", sweptVolume(e));
    if (clearance) {
        const Compression c = compression(e, ports, *clearance);
        out.line("compressie", "geometric", c.geometric);
        out.line("compressie", "trapped", c.trapped);
    }
    pictures(out, e, ports, totals, b);
}

} // namespace tolvana::timearea
