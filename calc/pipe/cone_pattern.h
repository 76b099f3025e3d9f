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
// on the circle about `centre` between the angles startDegrees and
// endDegrees counter-clockwise (endDegrees > startDegrees); `clockwise` says
// the walk goes from its end back to its start.
struct PatternEdge {
    enum class Kind { Line, Arc };
    Kind kind;
    Point from;
    Point to;
    Point centre;
    double radius;
    double startDegrees;
    double endDegrees;
    bool clockwise;
    bool largeArc; // the arc spans more than 180 degrees
};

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

} // namespace tolvana
