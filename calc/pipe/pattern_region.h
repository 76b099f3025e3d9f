// Where a flat pattern lies, from its outline's lines and arcs rather than
// its box: a sector's box has empty corners, and a sheet that shows only one
// of them shows nothing to cut.
#pragma once

#include "pipe/cone_pattern.h"

#include <span>

namespace tolvana {

// An upright rectangle in the pattern's millimetres.
struct Rectangle {
    double left;
    double bottom;
    double right;
    double top;
};

// Whether some of the region the closed outline bounds lies inside the
// rectangle (its edges excluded): an edge passes through the rectangle, or
// the rectangle lies wholly within the outline.
//   a sector from 73 to 107 degrees, R1 100, R2 200 about (0, 0):
//   {-10, 150, 10, 160} -> true (wholly inside)   {50, 96, 58, 100} -> false (a corner of its box)
bool showsPart(std::span<const PatternEdge> outline, const Rectangle& window);

} // namespace tolvana
