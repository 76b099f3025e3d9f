// The flat pattern of one pipe section, cut from sheet and rolled: a cone
// unrolls to a sector of an annulus, a cylinder to a rectangle. The outline
// is given as numbers (points, arc centres, radii, angles) so that every
// drawing of it, on screen, on paper or for a cutting machine, shows the
// same geometry. Millimetres, y upwards, the outline's box from (0, 0) to
// (boxWidth, boxHeight); angles in degrees, counter-clockwise from +x.
#pragma once

#include <vector>

namespace tolvana {

struct Point {
    double x;
    double y;
};

// One edge of the closed outline, walked from `from` to `to`. An arc lies
// on the circle about `centre` and turns from startDegrees (the angle of
// `from`) to endDegrees (the angle of `to`): counter-clockwise where
// endDegrees is the larger, clockwise where it is the smaller, never a
// whole turn. Which way it bends and whether it is the long way round
// follow from these angles alone, for every writer alike. A polyline is a
// curve sampled finely enough that no chord between its points strays from
// it by more than kChordError: `between` holds its points after `from` and
// before `to` (the cut edges of a pie-cut segment).
struct PatternEdge {
    enum class Kind { Line, Arc, Polyline };
    Kind kind;
    Point from;
    Point to;
    Point centre;
    double radius;
    double startDegrees;
    double endDegrees;
    std::vector<Point> between{};
};

// How far a polyline edge may stray from the curve it stands for, mm: a
// tenth of a scribed line's width.
inline constexpr double kChordError = 0.01;

// An arc's turn from `from` to `to`, degrees, positive counter-clockwise.
inline double turnDegrees(const PatternEdge& arc) { return arc.endDegrees - arc.startDegrees; }

struct FlatPattern {
    bool cylinder;   // both mid-thickness diameters equal: a rectangle
    bool converging; // inlet wider than outlet: the small arc is the outlet end
    double smallDiameter;
    double largeDiameter;
    double axialLength;
    double seamAllowance;
    // A cone: slant length, sector radii and angle; the apex at `centre`.
    double slant;
    double innerRadius;
    double outerRadius;
    double sectorDegrees;
    double outerChord; // between the ends of the outer arc
    Point centre;
    // A cylinder: the rectangle pi d by h (without the seam allowance).
    double rolledWidth;
    double boxWidth;
    double boxHeight;
    std::vector<PatternEdge> outline; // closed: the last edge ends where the first begins
    std::vector<PatternEdge> folds;   // where the seam allowance is bent, not cut
    std::vector<PatternEdge> marks{}; // scribed, not cut: where a pie-cut segment meets its neighbours
};

// For diameters at mid-thickness d1 (inlet), d2 (outlet) > 0, axial length
// h > 0 and seam allowance w >= 0. A cone with d1 <= d2:
//   s = sqrt(h^2 + ((d2 - d1)/2)^2), sin(alpha) = (d2 - d1)/(2 s),
//   R1 = d1/(2 sin(alpha)), R2 = R1 + s, sector angle 360 sin(alpha);
// with d1 > d2 the ends are swapped. The sector is symmetric about the
// vertical through its apex; the seam allowance lies along its left edge.
//   flatPattern(26, 60, 180, 0): s = 180.80, R1 = 138.26, R2 = 319.06, 33.85 degrees
//   flatPattern(22, 22, 100, 5): rectangle 69.12 x 100 and a 5 mm strip
FlatPattern flatPattern(double d1, double d2, double h, double seamAllowance);

// Every point of the pattern moved so that its outline's box starts at
// (0, 0), and the box's size: the outline's ends and polyline points and,
// of every arc, the points where it crosses an axis direction.
void fitBox(FlatPattern& pattern);

// The longest arc a writer puts in its file. Over a quarter turn, an arc's
// centre is found from its ends well (an SVG arc is given by its ends and
// radius alone), it bulges away from its centre past its chord, and an arc
// of nearly a whole turn never has ends so close that a reader takes it for
// an empty arc or a full circle.
inline constexpr double kMaxArcDegrees = 90;

// The edge as a writer puts it down: a line or a polyline as it is; an arc cut into
// ceil(|turn| / maxDegrees) equal pieces, walked the same way, the first
// from the arc's own `from`, the last to its own `to`, the points between
// on its circle.
//   an arc from -80.75 to 260.75 degrees (341.5) -> four arcs of 85.375 degrees
//   an arc from 106.93 to 73.07 degrees (clockwise) -> itself
std::vector<PatternEdge> writtenPieces(const PatternEdge& edge, double maxDegrees = kMaxArcDegrees);

} // namespace tolvana
