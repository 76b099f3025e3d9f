#include "cylinder/port_window.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tolvana::timearea {
namespace {

// Area under one quarter arc of radius c from its tangent point to depth y
// (0 <= y <= c). atan2 keeps the angle accurate where y is small.
double quarterArc(double c, double y)
{
    if (y <= 0)
        return 0;
    const double u = c - y;
    const double s = std::sqrt(y * (2 * c - y));
    return (c * c * std::atan2(s, u) - u * s) / 2;
}

} // namespace

double openArea(const PortWindow& window, double x)
{
    const double c = window.radius, h = window.height;
    x = std::clamp(x, 0.0, h);
    const double straightEnd = h - c; // infinity for a window past the piston
    double reach = quarterArc(c, std::min(x, c)) + c * (std::clamp(x, c, std::max(c, straightEnd)) - c);
    if (x > straightEnd)
        reach += std::numbers::pi * c * c / 4 - quarterArc(c, h - x);
    return (window.width - 2 * c) * x + 2 * reach;
}

} // namespace tolvana::timearea
