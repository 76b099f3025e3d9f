#include "pipe/pie_cut.h"

#include "arithmetic/extended.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tolvana {
namespace {

// Pi to 64 bits, as the cone's pattern has it.
const Extended kPi = pack({false, -62, 0xC90FDAA22168C235u});

// The straight tube or cone the segments are cut from, its axis along z from
// its inlet at z = 0: radius r1 + k z; plane j (1 to n - 1) meets the axis
// at R t (2j - 1), t = tan(beta), the bend's ends at 0 and 2 (n - 1) R t.
struct Straight {
    Extended r1, k, t, radius;
    int n;
    Extended planeZ(int j) const
    {
        return j == 0 ? Extended{0} : j == n ? radius * t * (2 * (n - 1)) : radius * t * (2 * j - 1);
    }
};

// Where a segment's face meets its wall, along z, at c = cos of the angle
// about its axis from its long side: its start face tilts back (sign -1),
// its end face forward (+1), each by tau = tan of its tilt, about the point
// z where the plane meets the axis. On the wall r = r1 + k z, the plane
// z = zAxis + sign tau r c gives z (1 - sign tau k c) = zAxis + sign tau r1 c.
template <typename T> T faceZ(T zAxis, T tau, int sign, T r1, T k, T c)
{
    return (zAxis + sign * tau * r1 * c) / (1 - sign * tau * k * c);
}

// The unrolled wall: a tube's circumference laid out along x, z up; a
// cone's generators about its apex at (0, 0), at their slant distance and
// the angle sin(alpha) times theirs about the axis.
struct Unrolled {
    double r1, k, slantFactor, sinAlpha, apexZ;
    bool tube;
    Point at(double phi, double z) const
    {
        if (tube)
            return {r1 * phi, z};
        const double rho = std::fabs(z - apexZ) * slantFactor, psi = phi * sinAlpha;
        return {rho * std::sin(psi), rho * std::cos(psi)};
    }
};

struct Face {
    double zAxis, tau;
    int sign;
};

Point facePoint(const Unrolled& u, const Face& f, double phi)
{
    return u.at(phi, faceZ(f.zAxis, f.tau, f.sign, u.r1, u.k, std::cos(phi)));
}

// A face's edge from phi = -pi to pi in N equal steps, N even (the long
// side's middle is a point of it). The chord of a step h strays from a
// curve P by at most h^2/8 max|P''|; |P''| is taken on a fine grid with a
// margin, and N chosen for half of kChordError.
PatternEdge faceEdge(const Unrolled& u, const Face& f)
{
    const double pi = std::numbers::pi;
    constexpr int kGrid = 720;
    const double h = 2 * pi / kGrid;
    double most = 0;
    for (int i = 0; i <= kGrid; ++i) {
        const double phi = -pi + i * h;
        const Point a = facePoint(u, f, phi - h), b = facePoint(u, f, phi), c = facePoint(u, f, phi + h);
        most = std::max(most, std::hypot(a.x - 2 * b.x + c.x, a.y - 2 * b.y + c.y) / (h * h));
    }
    const double steps = 2 * pi * std::sqrt(1.5 * most / (8 * kChordError / 2));
    int n = std::clamp(static_cast<int>(std::ceil(steps / 2)) * 2, 16, 200000);
    PatternEdge edge{PatternEdge::Kind::Polyline, facePoint(u, f, -pi), facePoint(u, f, pi), {0, 0}, 0, 0, 0};
    for (int i = 1; i < n; ++i)
        edge.between.push_back(facePoint(u, f, -pi + 2 * pi * i / n));
    return edge;
}

PatternEdge line(Point from, Point to) { return {PatternEdge::Kind::Line, from, to, {0, 0}, 0, 0, 0}; }

PatternEdge reversed(PatternEdge e)
{
    std::swap(e.from, e.to);
    std::reverse(e.between.begin(), e.between.end());
    return e;
}

void add(std::vector<PatternEdge>& edges, Point from, Point to)
{
    if (from.x != to.x || from.y != to.y)
        edges.push_back(line(from, to));
}

// Short scribed lines from both faces into the pattern along the wall, at
// the long side's middle and halfway round to the seam on either side: the
// marks the neighbour's meet.
void alignmentMarks(FlatPattern& p, const Unrolled& u, const Face& start, const Face& end)
{
    constexpr double kMark = 5; // mm
    for (double phi : {-std::numbers::pi / 2, 0.0, std::numbers::pi / 2}) {
        const Point a = facePoint(u, start, phi), b = facePoint(u, end, phi);
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        const double mark = std::min(kMark, 0.4 * length);
        const Point along{(b.x - a.x) / length * mark, (b.y - a.y) / length * mark};
        p.marks.push_back(line(a, {a.x + along.x, a.y + along.y}));
        p.marks.push_back(line(b, {b.x - along.x, b.y - along.y}));
    }
}

FlatPattern segmentPattern(const Unrolled& u, const Face& start, const Face& end, double w, bool cone)
{
    FlatPattern p{};
    const PatternEdge near = faceEdge(u, start), far = reversed(faceEdge(u, end));
    p.outline.push_back(near);
    add(p.outline, near.to, far.from);
    p.outline.push_back(far);
    if (w > 0) {
        // The strip stands square on the left edge, outwards, as on a cone.
        const double psi = cone ? std::numbers::pi * u.sinAlpha : 0;
        const Point n{-std::cos(psi), -std::sin(psi)};
        const Point farFlap{far.to.x + w * n.x, far.to.y + w * n.y};
        const Point nearFlap{near.from.x + w * n.x, near.from.y + w * n.y};
        p.outline.push_back(line(far.to, farFlap));
        p.outline.push_back(line(farFlap, nearFlap));
        p.outline.push_back(line(nearFlap, near.from));
        add(p.folds, far.to, near.from);
    } else {
        add(p.outline, far.to, near.from);
    }
    alignmentMarks(p, u, start, end);
    return p;
}

// In the plane of the bend (z along the straight axis, x towards the first
// segment's long side): the mirror image of q in the line through c along
// the unit vector d.
Point mirrored(Point q, Point c, Point d)
{
    const double along = (q.x - c.x) * d.x + (q.y - c.y) * d.y;
    return {c.x + 2 * along * d.x - (q.x - c.x), c.y + 2 * along * d.y - (q.y - c.y)};
}

struct Mirror {
    Point centre, direction;
};

} // namespace

PieCut pieCut(const PieCutBend& bend, double seamAllowance)
{
    PieCut cut{};
    const int n = bend.segments;
    const Extended beta = divide(Extended{bend.degrees} * kPi, Extended{180} * (2 * (n - 1)));
    const Extended t = divide(sine(beta), cosine(beta));
    const Extended radius = bend.radius;
    const Extended length = radius * t * (2 * (n - 1));
    const Extended r1 = Extended{bend.inlet} * 0.5;
    const Extended k = divide((Extended{bend.outlet} - bend.inlet) * 0.5, length);
    const Straight s{r1, k, t, radius, n};
    const Extended slantFactor = squareRoot(1 + k * k);
    const bool tube = bend.inlet == bend.outlet;
    cut.cutDegrees = store(Extended{bend.degrees} / (2 * (n - 1)));
    cut.centrelineLength = store(divide(radius * bend.degrees * kPi, Extended{180}));
    cut.straightLength = store(length);

    const double kd = store(k);
    const Unrolled unrolled{store(r1),
                            kd,
                            store(slantFactor),
                            tube ? 0.0 : store(divide(k < 0 ? -k : k, slantFactor)),
                            tube ? 0.0 : store(divide(-r1, k)),
                            tube};
    const double tDouble = store(t);

    // The side view's mirrors: each joint's middle line, square to its cut,
    // through the middle of the cut's trace between the walls.
    std::vector<Mirror> mirrors;
    auto trace = [&](int j, int sigma) {
        // The plane z = zj + sigma t x meets the walls x = r and x = -r.
        const double zj = store(s.planeZ(j)), r = store(r1);
        const double zTop = (zj + sigma * tDouble * r) / (1 - sigma * tDouble * kd);
        const double zBottom = (zj - sigma * tDouble * r) / (1 + sigma * tDouble * kd);
        return std::array<Point, 2>{Point{zTop, r + kd * zTop}, Point{zBottom, -(r + kd * zBottom)}};
    };
    for (int j = 1; j < n; ++j) {
        const int sigma = j % 2 == 1 ? 1 : -1;
        const auto [top, bottom] = trace(j, sigma);
        const double norm = std::hypot(1.0, tDouble);
        mirrors.push_back({{(top.x + bottom.x) / 2, (top.y + bottom.y) / 2}, {1 / norm, -sigma * tDouble / norm}});
    }
    // Segment p as it lies in the bend: mirrored in joint p - 1's line, then
    // in p - 2's, ... down to the first; x becomes -y (the centre at +y).
    auto placed = [&](Point q, int p) {
        for (int j = p - 1; j >= 1; --j)
            q = mirrored(q, mirrors[static_cast<std::size_t>(j - 1)].centre,
                         mirrors[static_cast<std::size_t>(j - 1)].direction);
        return Point{q.x, -q.y};
    };

    for (int p = 1; p <= n; ++p) {
        BendSegment g{};
        g.number = p;
        g.turned = p % 2 == 0;
        const Extended zStart = s.planeZ(p - 1), zEnd = s.planeZ(p);
        const Extended tauStart = p > 1 ? t : Extended{0}, tauEnd = p < n ? t : Extended{0};
        g.startDiameter = store((r1 + k * zStart) * 2);
        g.endDiameter = store((r1 + k * zEnd) * 2);
        g.startCutDegrees = p > 1 ? cut.cutDegrees : 0;
        g.endCutDegrees = p < n ? cut.cutDegrees : 0;
        g.axisLength = store(zEnd - zStart);
        auto wall = [&](Extended c) {
            return (faceZ(zEnd, tauEnd, 1, r1, k, c) - faceZ(zStart, tauStart, -1, r1, k, c)) * slantFactor;
        };
        g.outsideLength = store(wall(Extended{1}));
        g.insideLength = store(wall(Extended{-1}));
        g.sectorDegrees = tube ? 0 : store(divide((k < 0 ? -k : k) * 360, slantFactor));
        g.rolledWidth = tube ? store(kPi * bend.inlet) : 0;

        const Face start{store(zStart), store(tauStart), -1}, end{store(zEnd), store(tauEnd), 1};
        FlatPattern& pattern = g.pattern;
        pattern = segmentPattern(unrolled, start, end, seamAllowance, !tube);
        pattern.cylinder = tube;
        pattern.converging = bend.inlet > bend.outlet;
        pattern.smallDiameter = std::min(g.startDiameter, g.endDiameter);
        pattern.largeDiameter = std::max(g.startDiameter, g.endDiameter);
        pattern.axialLength = g.axisLength;
        pattern.seamAllowance = seamAllowance;
        pattern.slant = g.outsideLength;
        pattern.rolledWidth = g.rolledWidth;
        pattern.sectorDegrees = g.sectorDegrees;
        if (!tube) {
            // The long side's ends, by their distance from the apex.
            const Point a = facePoint(unrolled, start, 0), b = facePoint(unrolled, end, 0);
            pattern.innerRadius = std::min(std::hypot(a.x, a.y), std::hypot(b.x, b.y));
            pattern.outerRadius = std::max(std::hypot(a.x, a.y), std::hypot(b.x, b.y));
        }
        fitBox(pattern);

        // Its outline in the side view: the walls between its faces.
        const int sigmaStart = (p - 1) % 2 == 1 ? 1 : -1, sigmaEnd = p % 2 == 1 ? 1 : -1;
        const auto from = p > 1 ? trace(p - 1, sigmaStart) : trace(0, 0);
        const auto to = p < n ? trace(p, sigmaEnd) : trace(n, 0);
        // Its long side: +x for the odd ones, -x for the turned ones.
        const int outside = g.turned ? 1 : 0;
        g.drawn = {placed(from[outside], p), placed(to[outside], p), placed(to[1 - outside], p),
                   placed(from[1 - outside], p)};
        cut.segments.push_back(std::move(g));
    }
    const Point end = placed({store(length), 0}, n), ahead = placed({store(length) + 1, 0}, n);
    cut.end = end;
    cut.direction = {ahead.x - end.x, ahead.y - end.y};
    return cut;
}

} // namespace tolvana
