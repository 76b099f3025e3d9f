#include "cylinder/time_area.h"

#include "cylinder/quadrature.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tolvana::timearea {
namespace {

constexpr double kRadian = std::numbers::pi / 180;

// Crank angle in [0, 180] degrees at which the crown stands `depth` below
// the cylinder top, by the law of cosines in the triangle of crankshaft
// axis, crank pin and piston pin: L^2 = r^2 + y^2 - 2 r y cos(phi).
double angleAtCrownDepth(const Engine& engine, double depth)
{
    const double r = engine.stroke / 2, L = engine.rod;
    const double y = engine.deck + r + L - depth;
    const double cosine = std::clamp((y * y + r * r - L * L) / (2 * y * r), -1.0, 1.0);
    return std::acos(cosine) / kRadian;
}

// How far the crown descends from crank angle a to crank angle b (degrees),
// written so that it keeps its relative precision however small it is:
//   r (cos a - cos b) = 2 r sin((a + b)/2) sin((b - a)/2),
//   sqrt(L^2 - r^2 sin^2 a) - sqrt(L^2 - r^2 sin^2 b)
//     = r^2 sin(a + b) sin(b - a) / (sqrt(L^2 - r^2 sin^2 a) + sqrt(L^2 - r^2 sin^2 b)).
// Subtracting two depths near 40 mm would leave a depth of 0.001 mm (a port
// opening just before bottom dead centre) with only 12 correct digits.
double crownDescent(const Engine& engine, double a, double b)
{
    const double r = engine.stroke / 2, L = engine.rod;
    const double sum = (a + b) * kRadian, difference = (b - a) * kRadian;
    const double sa = std::sin(a * kRadian), sb = std::sin(b * kRadian);
    const double pinA = std::sqrt(L * L - r * r * sa * sa), pinB = std::sqrt(L * L - r * r * sb * sb);
    return 2 * r * std::sin(sum / 2) * std::sin(difference / 2) +
           r * r * std::sin(sum) * std::sin(difference) / (pinA + pinB);
}

// How far the window is uncovered at crank angle phi (negative: closed),
// measured from where the group opens: the crown below its position at the
// opening angle, or the skirt above its position at the closing angle.
double uncovered(const Engine& engine, const PortGroup& group, double phi)
{
    return group.kind == Kind::Intake ? crownDescent(engine, phi, closesAt(group))
                                      : crownDescent(engine, opensAt(group), phi);
}

// The angles where the group's area stops being analytic: opening, closing,
// the uncovered depth reaching c, h - c and h, and the dead centre where the
// piston turns.
std::vector<double> breakpoints(const Engine& engine, const PortGroup& group)
{
    const bool intake = group.kind == Kind::Intake;
    std::vector<double> angles{opensAt(group), closesAt(group), intake ? 0.0 : 180.0};
    const PortWindow& w = group.window;
    for (double x : {w.radius, w.height - w.radius, w.height}) {
        if (!(x > 0) || !std::isfinite(x))
            continue;
        const double depth = intake ? group.edge - group.pistonLength - x : group.edge + x;
        if (depth <= engine.deck || depth >= engine.deck + engine.stroke)
            continue;
        const double phi = angleAtCrownDepth(engine, depth);
        angles.push_back(phi);
        angles.push_back(intake ? -phi : 360 - phi);
    }
    return angles;
}

PortFigures figures(const Engine& engine, double opens, double closes, double angleArea)
{
    const double duration = closes - opens;
    const double timeArea = angleArea / (6 * engine.rpm);
    const double written = opens < 0 ? opens + 360 : opens;
    return {written,  closes < 0 ? closes + 360 : closes, duration, milliseconds(duration, engine.rpm), angleArea,
            timeArea, timeArea / sweptVolume(engine)};
}

std::vector<PortGroup> ofKind(std::span<const PortGroup> groups, Kind kind)
{
    std::vector<PortGroup> chosen;
    std::copy_if(groups.begin(), groups.end(), std::back_inserter(chosen),
                 [kind](const PortGroup& g) { return g.kind == kind; });
    return chosen;
}

} // namespace

double opensAt(const PortGroup& group)
{
    return group.kind == Kind::Intake ? -group.timing / 2 : 180 - group.timing / 2;
}

double closesAt(const PortGroup& group)
{
    return group.kind == Kind::Intake ? group.timing / 2 : 180 + group.timing / 2;
}

double crownDepth(const Engine& engine, double phi)
{
    const double r = engine.stroke / 2, L = engine.rod;
    const double s = std::sin(phi * kRadian);
    const double y = r * std::cos(phi * kRadian) + std::sqrt(L * L - r * r * s * s);
    return engine.deck + r + L - y;
}

double groupArea(const Engine& engine, const PortGroup& group, double phi)
{
    return group.count * openArea(group.window, uncovered(engine, group, phi));
}

double angleArea(const Engine& engine, const PortGroup& group, double from, double to)
{
    const std::vector<double> breaks = breakpoints(engine, group);
    return integrate([&](double phi) { return groupArea(engine, group, phi); }, std::max(from, opensAt(group)),
                     std::min(to, closesAt(group)), breaks);
}

double sweptVolume(const Engine& engine)
{
    return std::numbers::pi / 4 * engine.bore * engine.bore * engine.stroke / 1000;
}

double milliseconds(double degrees, double rpm) { return degrees / (6 * rpm) * 1000; }

KindFigures kindFigures(const Engine& engine, Kind kind, std::span<const PortGroup> groups)
{
    KindFigures result{kind, {}, {}};
    double opens = 0, closes = 0, total = 0;
    bool first = true;
    for (const PortGroup& group : ofKind(groups, kind)) {
        const double area = angleArea(engine, group, opensAt(group), closesAt(group));
        result.groups.push_back(figures(engine, opensAt(group), closesAt(group), area));
        opens = first ? opensAt(group) : std::min(opens, opensAt(group));
        closes = first ? closesAt(group) : std::max(closes, closesAt(group));
        total += area;
        first = false;
    }
    result.total = figures(engine, opens, closes, total);
    return result;
}

Blowdown blowdown(const Engine& engine, std::span<const PortGroup> groups)
{
    const std::vector<PortGroup> exhausts = ofKind(groups, Kind::Exhaust), transfers = ofKind(groups, Kind::Transfer);
    auto earliest = [](const std::vector<PortGroup>& kind) {
        double opens = 360;
        for (const PortGroup& g : kind)
            opens = std::min(opens, opensAt(g));
        return opens;
    };
    const double exhaustOpens = earliest(exhausts);
    double transfersOpen = earliest(transfers);
    if (transfersOpen < exhaustOpens - kSameOpening)
        return {true, 0, 0, 0, 0, 0};
    transfersOpen = std::max(transfersOpen, exhaustOpens);
    double area = 0;
    for (const PortGroup& g : exhausts)
        area += angleArea(engine, g, exhaustOpens, transfersOpen);
    const double degrees = transfersOpen - exhaustOpens;
    const double timeArea = area / (6 * engine.rpm);
    return {false, degrees, milliseconds(degrees, engine.rpm), area, timeArea, timeArea / sweptVolume(engine)};
}

double trappedVolume(const Engine& engine, double exhaustEdge)
{
    return std::numbers::pi / 4 * engine.bore * engine.bore * (exhaustEdge - engine.deck) / 1000;
}

Compression compression(const Engine& engine, double exhaustEdge, double clearanceVolume)
{
    const double swept = sweptVolume(engine), trapped = trappedVolume(engine, exhaustEdge);
    return {(swept + clearanceVolume) / clearanceVolume, (trapped + clearanceVolume) / clearanceVolume};
}

Compression compression(const Engine& engine, std::span<const PortGroup> groups, double clearanceVolume)
{
    double highest = engine.deck + engine.stroke;
    for (const PortGroup& g : ofKind(groups, Kind::Exhaust))
        highest = std::min(highest, g.edge);
    return compression(engine, highest, clearanceVolume);
}

std::vector<CurvePoint> areaCurve(const Engine& engine, Kind kind, std::span<const PortGroup> groups)
{
    const std::vector<PortGroup> chosen = ofKind(groups, kind);
    if (chosen.empty())
        return {};
    double opens = opensAt(chosen.front()), closes = closesAt(chosen.front());
    std::vector<double> angles;
    for (const PortGroup& g : chosen) {
        opens = std::min(opens, opensAt(g));
        closes = std::max(closes, closesAt(g));
        const std::vector<double> breaks = breakpoints(engine, g);
        angles.insert(angles.end(), breaks.begin(), breaks.end());
    }
    for (double degree = std::ceil(opens); degree <= closes; ++degree)
        angles.push_back(degree);
    std::erase_if(angles, [&](double a) { return a < opens || a > closes; });
    std::sort(angles.begin(), angles.end());
    angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
    const double shift = opens < 0 ? 360 : 0;
    std::vector<CurvePoint> curve;
    for (double phi : angles) {
        double area = 0;
        for (const PortGroup& g : chosen)
            if (phi > opensAt(g) && phi < closesAt(g)) // shut at its own opening and closing, not a rounding above
                area += groupArea(engine, g, phi);
        curve.push_back({phi + shift, area});
    }
    return curve;
}

} // namespace tolvana::timearea
