// The flat patterns as people cut them, read back from what is written:
// the SVG path data taken by SVG's own rule for arcs (SVG 1.1, appendix
// F.6.5: from an arc's ends, radius and flags to its centre), on the sheet
// the page prints it on, where y runs down. Every arc of a sector must have
// the cone's apex for its centre, both cut arcs lie about it, each arc
// bulge away from it, and together the arcs turn through the sector's
// angle. A radius and a chord alone are right on a sector drawn inside out.
// Then the sheets: those kept cover the pattern, and none of them is blank.
#include "pipe/pattern_region.h"
#include "pipe/svg_path.h"
#include "pipe/template_sheets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace tolvana {
namespace {

constexpr double kPi = std::numbers::pi;

// ---- SVG path data, read back --------------------------------------------------

struct Step {
    char command; // M, L, A or Z
    Point to;
    double rx = 0, ry = 0, rotation = 0;
    bool large = false, sweep = false;
};

// Absolute M, L, A and Z, as SVG reads them; anything else fails the test.
std::vector<Step> readPath(const std::string& d)
{
    std::vector<Step> steps;
    std::istringstream in(d);
    std::string command;
    auto number = [&] {
        double v = 0;
        in >> v;
        EXPECT_FALSE(in.fail()) << d;
        return v;
    };
    while (in >> command) {
        EXPECT_EQ(command.size(), 1u) << command;
        Step s{command[0], {0, 0}};
        if (s.command == 'A') {
            s.rx = number();
            s.ry = number();
            s.rotation = number();
            s.large = number() != 0;
            s.sweep = number() != 0;
        } else if (s.command != 'M' && s.command != 'L' && s.command != 'Z') {
            ADD_FAILURE() << "command " << command << " in " << d;
            return steps;
        }
        if (s.command != 'Z') {
            s.to.x = number();
            s.to.y = number();
        }
        steps.push_back(s);
    }
    return steps;
}

// The page prints the path with transform="matrix(1 0 0 -1 0 H)": y down
// from the sheet's top. A mirror turns every sweep the other way.
constexpr double kSheetTop = 1000;
Point onSheet(Point p) { return {p.x, kSheetTop - p.y}; }

struct SheetArc {
    Point from, to, centre;
    double radius;
    double startDegrees; // theta1 of F.6.5, y down
    double turnDegrees;  // delta theta
};

double vectorAngle(double ux, double uy, double vx, double vy)
{
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy) * 180 / kPi;
}

// SVG 1.1 F.6.5, with no x-axis rotation (the writer writes 0; checked).
SheetArc centreOf(Point p1, Point p2, double rx, double ry, bool large, bool sweep)
{
    const double x1 = (p1.x - p2.x) / 2, y1 = (p1.y - p2.y) / 2;
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    const double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    const double root = std::sqrt(std::max(0.0, numerator / denominator)) * (large == sweep ? -1 : 1);
    const double cx1 = root * rx * y1 / ry, cy1 = -root * ry * x1 / rx;
    const Point centre{cx1 + (p1.x + p2.x) / 2, cy1 + (p1.y + p2.y) / 2};
    const double ux = (x1 - cx1) / rx, uy = (y1 - cy1) / ry;
    const double vx = (-x1 - cx1) / rx, vy = (-y1 - cy1) / ry;
    const double theta = vectorAngle(1, 0, ux, uy);
    double turn = std::fmod(vectorAngle(ux, uy, vx, vy), 360);
    if (!sweep && turn > 0)
        turn -= 360;
    if (sweep && turn < 0)
        turn += 360;
    return {p1, p2, centre, rx, theta, turn};
}

// The arcs of path data as drawn on the sheet.
std::vector<SheetArc> arcsOnSheet(const std::string& d)
{
    std::vector<SheetArc> arcs;
    Point pen{0, 0}, begun{0, 0};
    for (const Step& s : readPath(d)) {
        if (s.command == 'A') {
            EXPECT_EQ(s.rotation, 0);
            EXPECT_EQ(s.rx, s.ry);
            arcs.push_back(centreOf(onSheet(pen), onSheet(s.to), s.rx, s.ry, s.large, !s.sweep));
        }
        if (s.command == 'M')
            begun = s.to;
        pen = s.command == 'Z' ? begun : s.to;
    }
    return arcs;
}

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Which side of the line from a to b the point p is on: > 0 left, < 0 right.
double side(Point a, Point b, Point p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

struct Cone {
    const char* name;
    double d1, d2, h, seam;
};

void PrintTo(const Cone& c, std::ostream* out) { *out << c.name; }

// clang-format off
const Cone kCones[] = {
    {"DiffuserUnderAQuarterTurn", 31, 52, 130, 0},     // 29 degrees: the audit's diffuser
    {"DiffuserWithSeam", 30, 45, 160, 7},              // 16.9 degrees
    {"BaffleConeNarrowing", 71, 23, 180, 6},           // 47.6 degrees
    {"JustOverHalfATurn", 30, 130, 75, 0},             // 199.6 degrees
    {"DiscOverHalfATurn", 30, 150, 20, 6},             // 341.5 degrees
    {"WithinAHairOfAWholeTurn", 30, 150, 0.001, 0},    // 360 - 5e-8 degrees
    {"WithinLessThanAHair", 30, 150, 1e-7, 0},         // 360 - 5e-16: the double is 360
    {"AlmostACylinder", 48, 48.5, 300, 0},             // 0.05 degrees on a radius of 29 m
};
// clang-format on

class SvgSector : public testing::TestWithParam<Cone> {};

TEST_P(SvgSector, ArcsAboutTheApexBulgingAwayFromIt)
{
    const Cone& c = GetParam();
    const FlatPattern p = flatPattern(c.d1, c.d2, c.h, c.seam);
    const std::string d = svgOutlinePath(p);
    SCOPED_TRACE(d);
    const Point apex = onSheet(p.centre);
    const std::vector<SheetArc> arcs = arcsOnSheet(d);
    ASSERT_GE(arcs.size(), 2u);
    double inner = 0, outer = 0; // degrees turned on each radius
    for (const SheetArc& a : arcs) {
        const double chord = distance(a.from, a.to);
        // Six written decimals move a centre found from the ends by about
        // 1e-6 r / chord; a wrong sweep moves it across the chord.
        const double tolerance = 1e-6 * (1 + a.radius / chord) + 1e-9 * a.radius;
        EXPECT_LT(distance(a.centre, apex), tolerance) << "centre (" << a.centre.x << ", " << a.centre.y << ")";
        const bool onOuter = std::fabs(a.radius - p.outerRadius) < tolerance;
        EXPECT_TRUE(onOuter || std::fabs(a.radius - p.innerRadius) < tolerance) << a.radius;
        (onOuter ? outer : inner) += std::fabs(a.turnDegrees);
        const double middle = (a.startDegrees + a.turnDegrees / 2) * kPi / 180;
        const Point bulge{a.centre.x + a.radius * std::cos(middle), a.centre.y + a.radius * std::sin(middle)};
        EXPECT_LT(std::fabs(a.turnDegrees), 180);
        EXPECT_LT(side(a.from, a.to, bulge) * side(a.from, a.to, apex), 0) << "an arc bulging towards the apex";
        // On the sector's side of the apex: within half its angle of the
        // axis, which points up the sheet (y down).
        const double fromAxis = std::atan2(bulge.x - apex.x, apex.y - bulge.y) * 180 / kPi;
        EXPECT_LE(std::fabs(fromAxis), p.sectorDegrees / 2 + 1e-6);
    }
    // A written end a rounding (half a micrometre each way) off its circle
    // turns the arc through 4.1e-5 / r degrees more or less.
    const double turns = static_cast<double>(arcs.size());
    EXPECT_NEAR(outer, p.sectorDegrees, turns * 4.1e-5 / p.outerRadius);
    EXPECT_NEAR(inner, p.sectorDegrees, turns * 4.1e-5 / p.innerRadius);
    // The middle of the wide edge, where the audit found the old drawing
    // 20.9 mm off: on the axis, the outer radius above the apex.
    const Point middle{apex.x, apex.y - p.outerRadius};
    double nearest = INFINITY;
    for (const SheetArc& a : arcs)
        for (double k = 0; k <= 1; k += 1.0 / 64) {
            const double t = (a.startDegrees + k * a.turnDegrees) * kPi / 180;
            nearest = std::min(
                nearest, distance(middle, {a.centre.x + a.radius * std::cos(t), a.centre.y + a.radius * std::sin(t)}));
        }
    EXPECT_LT(nearest, 1e-3 * p.outerRadius);
}

// The walk is closed and goes through every corner of the outline.
TEST_P(SvgSector, OneClosedWalkThroughTheCorners)
{
    const Cone& c = GetParam();
    const FlatPattern p = flatPattern(c.d1, c.d2, c.h, c.seam);
    const std::vector<Step> steps = readPath(svgOutlinePath(p));
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps.front().command, 'M');
    EXPECT_EQ(steps.back().command, 'Z');
    std::size_t corner = 0;
    for (const Step& s : steps) {
        if (s.command == 'Z' || corner == p.outline.size())
            continue;
        if (distance(s.to, p.outline[corner].from) < 1e-6)
            ++corner;
    }
    EXPECT_EQ(corner, p.outline.size());
    const std::string folds = svgFoldPath(p);
    if (c.seam > 0) {
        EXPECT_EQ(readPath(folds).size(), 2u) << folds; // M and L
    } else {
        EXPECT_EQ(folds, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Cones, SvgSector, testing::ValuesIn(kCones),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SvgPath, WrittenAsTheHeaderSays)
{
    const PatternEdge square[] = {
        {PatternEdge::Kind::Line, {0, 0}, {10, 0}, {0, 0}, 0, 0, 0},
        {PatternEdge::Kind::Line, {10, 0}, {10, 10}, {0, 0}, 0, 0, 0},
        {PatternEdge::Kind::Line, {10, 10}, {0, 10}, {0, 0}, 0, 0, 0},
        {PatternEdge::Kind::Line, {0, 10}, {0, 0}, {0, 0}, 0, 0, 0},
    };
    EXPECT_EQ(svgPathData(square), "M 0 0 L 10 0 L 10 10 L 0 10 L 0 0 Z");
    const PatternEdge quarter[] = {{PatternEdge::Kind::Arc, {5, 0}, {0, 5}, {0, 0}, 5, 0, 90}};
    EXPECT_EQ(svgPathData(quarter), "M 5 0 A 5 5 0 0 1 0 5");
    const PatternEdge back[] = {{PatternEdge::Kind::Arc, {0, 5}, {5, 0}, {0, 0}, 5, 90, 0}};
    EXPECT_EQ(svgPathData(back), "M 0 5 A 5 5 0 0 0 5 0");
    const PatternEdge apart[] = {
        {PatternEdge::Kind::Line, {0, 0}, {0.1234564, 2}, {0, 0}, 0, 0, 0},
        {PatternEdge::Kind::Line, {3, 0}, {3, 2}, {0, 0}, 0, 0, 0},
    };
    EXPECT_EQ(svgPathData(apart), "M 0 0 L 0.123456 2 M 3 0 L 3 2");
    EXPECT_EQ(svgPathData({}), "");
}

TEST(ArcPieces, EqualPiecesWalkedTheSameWayFromEndToEnd)
{
    const FlatPattern p = flatPattern(30, 150, 20, 0); // 341.5 degrees
    const PatternEdge& inner = p.outline.back();
    ASSERT_EQ(inner.kind, PatternEdge::Kind::Arc);
    ASSERT_LT(turnDegrees(inner), 0);
    const std::vector<PatternEdge> pieces = writtenPieces(inner);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces.front().from.x, inner.from.x);
    EXPECT_EQ(pieces.back().to.y, inner.to.y);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_NEAR(turnDegrees(pieces[i]), turnDegrees(inner) / 4, 1e-9);
        EXPECT_NEAR(distance(pieces[i].to, pieces[i].centre), inner.radius, 1e-9);
        if (i > 0) {
            EXPECT_EQ(distance(pieces[i].from, pieces[i - 1].to), 0);
        }
    }
    EXPECT_EQ(writtenPieces(p.outline[0]).size(), 1u); // a line
    EXPECT_EQ(writtenPieces(flatPattern(31, 52, 130, 0).outline[1]).size(), 1u);
}

// ---- Sheets ----------------------------------------------------------------------

// Whether q lies on the pattern, from its figures alone: the ring sector
// about the apex standing on the vertical, the seam strip square on its
// left edge; a cylinder's rectangle with the strip at its right.
bool onPattern(const FlatPattern& p, Point q)
{
    if (p.cylinder)
        return q.x >= 0 && q.x <= p.boxWidth && q.y >= 0 && q.y <= p.boxHeight;
    const double dx = q.x - p.centre.x, dy = q.y - p.centre.y;
    const double r = std::hypot(dx, dy);
    const double half = p.sectorDegrees / 2 * kPi / 180;
    if (r >= p.innerRadius && r <= p.outerRadius && std::fabs(std::atan2(dx, dy)) <= half)
        return true;
    const double along = -dx * std::sin(half) + dy * std::cos(half); // up the left edge
    const double out = -dx * std::cos(half) - dy * std::sin(half);   // away from it, outwards
    return along >= p.innerRadius && along <= p.outerRadius && out >= 0 && out <= p.seamAllowance;
}

bool onWindow(const SheetWindow& w, Point q)
{
    return q.x >= w.left && q.x <= w.left + w.width && q.y >= w.bottom && q.y <= w.bottom + w.height;
}

struct SheetCase {
    const char* name;
    double d1, d2, h, seam;
    int rows, columns, kept;
};

void PrintTo(const SheetCase& c, std::ostream* out) { *out << c.name; }

// clang-format off
const SheetCase kSheetCases[] = {
    {"CornerSheetBlank", 50, 121, 420, 0, 2, 3, 5},   // 375.7 x 431.8 mm: the bottom right shows nothing
    {"LongDiffuser", 31, 71, 420, 6, 2, 2, 4},
    {"Disc", 30, 150, 20, 6, 1, 1, 1},
    {"WideShallowSector", 40, 400, 150, 0, 2, 3, 6},
    {"LongBaffleCone", 120, 30, 900, 0, 4, 3, 9},     // the right column shows only the top's corner
    {"Cylinder", 70, 70, 500, 8, 3, 2, 6},
};
// clang-format on

class Sheets : public testing::TestWithParam<SheetCase> {};

TEST_P(Sheets, KeptOnesCoverThePatternAndNoneIsBlank)
{
    const SheetCase& c = GetParam();
    const FlatPattern p = flatPattern(c.d1, c.d2, c.h, c.seam);
    const Tiling t = tile(p, kA4);
    EXPECT_EQ(t.rows, c.rows);
    EXPECT_EQ(t.columns, c.columns);
    ASSERT_EQ(t.sheets.size(), static_cast<std::size_t>(c.kept));
    const double step = 0.5;
    std::vector<int> showing(t.sheets.size(), 0);
    for (double x = step / 2; x < p.boxWidth; x += step)
        for (double y = step / 2; y < p.boxHeight; y += step) {
            if (!onPattern(p, {x, y}))
                continue;
            bool covered = false;
            for (std::size_t i = 0; i < t.sheets.size(); ++i)
                if (onWindow(t.sheets[i], {x, y})) {
                    covered = true;
                    ++showing[i];
                }
            ASSERT_TRUE(covered) << "(" << x << ", " << y << ") on no sheet";
        }
    for (std::size_t i = 0; i < t.sheets.size(); ++i)
        EXPECT_GT(showing[i], 0) << "sheet at row " << t.sheets[i].row << ", column " << t.sheets[i].column;
    // Every mark joins two sheets that are kept.
    for (const AlignmentMark& m : t.marks) {
        int on = 0;
        for (const SheetWindow& w : t.sheets)
            on += shows(w, m);
        EXPECT_EQ(on, 2) << "mark " << m.number;
    }
}

INSTANTIATE_TEST_SUITE_P(Patterns, Sheets, testing::ValuesIn(kSheetCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Sheets, TheBlankCornerIsTheOneLeftOut)
{
    const Tiling t = tile(flatPattern(50, 121, 420, 0), kA4);
    ASSERT_EQ(t.sheets.size(), 5u);
    for (const SheetWindow& w : t.sheets)
        EXPECT_FALSE(w.row == 1 && w.column == 2);
    // Marks: between the columns of both rows but the blank one's, and
    // down every column but the last: 2 + 1 + 2.
    EXPECT_EQ(t.marks.size(), 5u);
}

// The overlap is the outline's, not its box's: a sector's box corner
// touches nothing; a window wholly inside the ring touches no edge.
TEST(PatternRegion, ShowsPartByTheOutline)
{
    const FlatPattern p = flatPattern(50, 121, 420, 0);
    const Point c = p.centre;
    const double mid = (p.innerRadius + p.outerRadius) / 2;
    auto around = [&](Point q, double half) { return Rectangle{q.x - half, q.y - half, q.x + half, q.y + half}; };
    EXPECT_TRUE(showsPart(p.outline, around({c.x, c.y + mid}, 5)));                // wholly inside the ring
    EXPECT_FALSE(showsPart(p.outline, around({c.x, c.y + p.innerRadius - 6}, 5))); // inside the inner arc
    EXPECT_FALSE(showsPart(p.outline, around({c.x, c.y + p.outerRadius + 6}, 5))); // beyond the outer arc
    EXPECT_TRUE(showsPart(p.outline, around({c.x, c.y + p.outerRadius}, 5)));      // across the outer arc
    EXPECT_FALSE(showsPart(p.outline, {p.boxWidth - 10, 0, p.boxWidth, 10}));      // the box's corner
    // Touching the outline from outside, edge on edge, shows nothing.
    EXPECT_FALSE(showsPart(p.outline, {c.x - 5, c.y + p.outerRadius, c.x + 5, c.y + p.outerRadius + 10}));
    const FlatPattern ring = flatPattern(30, 150, 0.001, 0); // nearly a whole ring
    const Point a = ring.centre;
    EXPECT_FALSE(showsPart(ring.outline, around(a, 3)));              // the hole
    EXPECT_TRUE(showsPart(ring.outline, around({a.x, a.y - 40}, 3))); // below the apex, by the seam
    EXPECT_TRUE(showsPart(ring.outline, around({a.x - 40, a.y}, 3)));
}

} // namespace
} // namespace tolvana
