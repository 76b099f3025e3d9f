#include "pipe/cone_pattern.h"

#include "arithmetic/extended.h"

#include <algorithm>
#include <cmath>

namespace tolvana {
namespace {

// Pi to 64 bits (the stored value of the first pages is theirs alone).
const Extended kPi = pack({false, -62, 0xC90FDAA22168C235u});

struct ExtendedPoint {
    Extended x;
    Extended y;
};

Point stored(ExtendedPoint p) { return {store(p.x), store(p.y)}; }

PatternEdge line(Point from, Point to) { return {PatternEdge::Kind::Line, from, to, {0, 0}, 0, 0, 0}; }

Extended radians(double degrees) { return divide(Extended{degrees} * kPi, Extended{180}); }

void rectangle(FlatPattern& pattern, Extended d, Extended h, Extended w)
{
    const Extended width = kPi * d;
    pattern.rolledWidth = store(width);
    const double right = store(width + w), top = store(h);
    const Point corners[] = {{0, 0}, {right, 0}, {right, top}, {0, top}};
    for (int i = 0; i < 4; ++i)
        pattern.outline.push_back(line(corners[i], corners[(i + 1) % 4]));
    if (w > 0)
        pattern.folds.push_back(line({pattern.rolledWidth, 0}, {pattern.rolledWidth, top}));
    pattern.slant = top;
}

void sector(FlatPattern& pattern, Extended small, Extended large, Extended h, Extended w)
{
    const Extended rise = (large - small) * 0.5;        // radius grows this much along the axis
    const Extended s = squareRoot(h * h + rise * rise); // the slant length
    const Extended sinAlpha = divide(large - small, s * 2);
    const Extended r1 = divide(small, sinAlpha * 2);
    const Extended r2 = r1 + s;
    const Extended degrees = sinAlpha * 360;
    // Half the sector angle in radians is pi sin(alpha); the sector stands
    // symmetric about the vertical through its apex.
    const Extended half = kPi * sinAlpha;
    const Extended sn = sine(half), cs = cosine(half);
    const ExtendedPoint innerRight{r1 * sn, r1 * cs}, outerRight{r2 * sn, r2 * cs};
    const ExtendedPoint outerLeft{-(r2 * sn), r2 * cs}, innerLeft{-(r1 * sn), r1 * cs};

    pattern.slant = store(s);
    pattern.innerRadius = store(r1);
    pattern.outerRadius = store(r2);
    pattern.sectorDegrees = store(degrees);
    pattern.outerChord = store((r2 * sn) * 2);
    pattern.centre = {0, 0};
    const double start = store(90 - degrees * 0.5), end = store(90 + degrees * 0.5);

    pattern.outline.push_back(line(stored(innerRight), stored(outerRight)));
    // The outer arc counter-clockwise from the right, the inner one back
    // clockwise from the left.
    pattern.outline.push_back(
        {PatternEdge::Kind::Arc, stored(outerRight), stored(outerLeft), {0, 0}, pattern.outerRadius, start, end});
    if (w > 0) {
        // The strip stands square on the left edge, outwards.
        const ExtendedPoint n{-cs, -sn};
        const ExtendedPoint outerFlap{outerLeft.x + w * n.x, outerLeft.y + w * n.y};
        const ExtendedPoint innerFlap{innerLeft.x + w * n.x, innerLeft.y + w * n.y};
        pattern.outline.push_back(line(stored(outerLeft), stored(outerFlap)));
        pattern.outline.push_back(line(stored(outerFlap), stored(innerFlap)));
        pattern.outline.push_back(line(stored(innerFlap), stored(innerLeft)));
        pattern.folds.push_back(line(stored(outerLeft), stored(innerLeft)));
    } else {
        pattern.outline.push_back(line(stored(outerLeft), stored(innerLeft)));
    }
    pattern.outline.push_back(
        {PatternEdge::Kind::Arc, stored(innerLeft), stored(innerRight), {0, 0}, pattern.innerRadius, end, start});
}

} // namespace

void fitBox(FlatPattern& pattern)
{
    double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    auto take = [&](Point p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    };
    for (const PatternEdge& edge : pattern.outline) {
        take(edge.from);
        take(edge.to);
        for (const Point& p : edge.between)
            take(p);
        if (edge.kind != PatternEdge::Kind::Arc)
            continue;
        const double low = std::min(edge.startDegrees, edge.endDegrees);
        const double high = std::max(edge.startDegrees, edge.endDegrees);
        for (int quarter = -4; quarter <= 8; ++quarter) {
            const double angle = 90.0 * quarter;
            if (angle <= low || angle >= high)
                continue;
            const Point unit[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
            const Point u = unit[(quarter + 4) % 4];
            take({edge.centre.x + edge.radius * u.x, edge.centre.y + edge.radius * u.y});
        }
    }
    auto shift = [&](Point& p) { p = {p.x - left, p.y - bottom}; };
    for (auto* edges : {&pattern.outline, &pattern.folds, &pattern.marks})
        for (PatternEdge& edge : *edges) {
            shift(edge.from);
            shift(edge.to);
            for (Point& p : edge.between)
                shift(p);
            if (edge.kind == PatternEdge::Kind::Arc)
                shift(edge.centre);
        }
    shift(pattern.centre);
    pattern.boxWidth = right - left;
    pattern.boxHeight = top - bottom;
}

std::vector<PatternEdge> writtenPieces(const PatternEdge& edge, double maxDegrees)
{
    const double turn = turnDegrees(edge);
    if (edge.kind != PatternEdge::Kind::Arc || !(std::fabs(turn) > maxDegrees))
        return {edge};
    const int count = static_cast<int>(std::ceil(std::fabs(turn) / maxDegrees));
    std::vector<PatternEdge> pieces;
    Point from = edge.from;
    double fromDegrees = edge.startDegrees;
    for (int k = 1; k <= count; ++k) {
        const double degrees = k == count ? edge.endDegrees : edge.startDegrees + turn * k / count;
        Point to = edge.to;
        if (k < count) {
            const Extended angle = radians(degrees);
            const Extended r = edge.radius;
            to = {store(Extended{edge.centre.x} + r * cosine(angle)), store(Extended{edge.centre.y} + r * sine(angle))};
        }
        pieces.push_back({PatternEdge::Kind::Arc, from, to, edge.centre, edge.radius, fromDegrees, degrees});
        from = to;
        fromDegrees = degrees;
    }
    return pieces;
}

FlatPattern flatPattern(double d1, double d2, double h, double seamAllowance)
{
    FlatPattern pattern{};
    pattern.converging = d1 > d2;
    pattern.smallDiameter = std::min(d1, d2);
    pattern.largeDiameter = std::max(d1, d2);
    pattern.axialLength = h;
    pattern.seamAllowance = seamAllowance;
    pattern.cylinder = d1 == d2;
    if (pattern.cylinder)
        rectangle(pattern, d1, h, seamAllowance);
    else
        sector(pattern, pattern.smallDiameter, pattern.largeDiameter, h, seamAllowance);
    fitBox(pattern);
    return pattern;
}

} // namespace tolvana
