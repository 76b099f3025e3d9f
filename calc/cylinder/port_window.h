// The open area of a port window as the piston uncovers it: a rectangle of
// width w and height h whose four corners are rounded with radius c
// (0 <= c <= w/2, c <= h/2; c = 0 is square), cut at depth x below the edge
// the piston passes first (the top edge of an exhaust or transfer port, the
// lower edge of an intake port; the shape is symmetric, so one formula serves).
#pragma once

#include <limits>

namespace tolvana::timearea {

struct PortWindow {
    double width;                                            // chord across the bore, mm
    double height = std::numeric_limits<double>::infinity(); // infinity: reaches past the piston
    double radius = 0;                                       // corner radius, mm
};

// Area (mm^2) of the window between its first edge and depth x (x clamped
// to [0, height]).
//
// Derivation. At depth t the window is w - 2c + 2e(t) wide, where e(t) is how
// far a corner arc reaches out from its centre line:
//   e(t) = sqrt(c^2 - (c - t)^2)       for 0 <= t <= c        (first arcs)
//   e(t) = c                           for c <= t <= h - c    (straight sides)
//   e(t) = sqrt(c^2 - (t - h + c)^2)   for h - c <= t <= h    (far arcs)
// so area(x) = (w - 2c) x + 2 E(x), E(x) = integral of e over [0, x].
// With u = c - y and s = sqrt(y (2c - y)) = sqrt(c^2 - u^2), the area under
// one quarter arc to depth y <= c is
//   Q(y) = integral_{c-y}^{c} sqrt(c^2 - v^2) dv = (c^2 theta - u s) / 2,
// theta = atan2(s, u) = acos(u / c) (the antiderivative
// (v sqrt(c^2 - v^2) + c^2 asin(v/c)) / 2 taken between u and c), and
// Q(c) = pi c^2 / 4. The far arcs mirror the first ones: their part down to
// x is Q(c) - Q(h - x). Hence
//   E(x) = Q(min(x, c)) + c (clamp(x, c, h - c) - c) + [x > h - c] (Q(c) - Q(h - x)),
// and the whole window: w h - (4 - pi) c^2.
double openArea(const PortWindow& window, double x);

} // namespace tolvana::timearea
