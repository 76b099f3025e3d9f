// An arc of length W on the bore circle of radius D/2 subtends the angle
// 2W/D; its chord is D sin(W/D). The map width is the inverse, D asin(W/D).
#include "pages/formulas.h"

namespace tolvana {

Extended trueWidthFromMapWidth(double mapWidth, double bore)
{
    const Extended q = divide(mapWidth, bore);
    const Extended s = sine(q);
    return s * bore;
}

Extended mapWidthFromTrueWidth(double trueWidth, double bore)
{
    const Extended x = divide(trueWidth, bore);
    const Extended a = arcSin(x);
    const Extended k = divide((Extended{kStoredPi} * bore) * 180, kStoredPi); // 180 D, as it was always written
    return (a * k) / 180;
}

} // namespace tolvana
