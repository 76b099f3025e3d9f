// Crank and slider: with crank radius r = S/2 and crank angle phi after top
// dead centre, the piston pin lies y = r cos(phi) + sqrt(L^2 - r^2 sin^2(phi))
// from the crankshaft axis, and by the law of cosines L^2 = r^2 + y^2 - 2 r y cos(phi).
#include "pages/formulas.h"

namespace tolvana {

Extended exhaustTimingFromHeight(double H, double D, double S, double L)
{
    const Extended s = S, l0 = L;
    const Extended l = ((0.5 * s + l0) + D) - H; // pin distance when the port opens
    const Extended n = l * l + ((s * s) * 0.25 - l0 * l0);
    const Extended x = divide(n, l * s); // cos(phi_open)
    const Extended a = arcCos(x);
    return 360 - a * (Extended{360} / kStoredPi); // 360 - 2 phi_open, in degrees
}

Extended exhaustHeightFromTiming(double T, double D, double S, double L)
{
    const Extended s = S, l = L;
    const Extended theta = (Extended{-0.5} * T + 180) * (Extended{kStoredPi} / 180); // phi_open in radians
    const Extended c = cosine(theta);
    const Extended b = ((0.5 * s + l) + D) - c * (0.5 * s);
    const Extended v = (l * l) * 4 + ((c * c) * (s * s) - s * s); // 4 (L^2 - r^2 sin^2)
    return b - squareRoot(v) * 0.5;
}

Extended intakeTimingFromHeight(double H, double P, double D, double S, double L)
{
    const Extended s = S, l = L;
    const Extended m = (((l + P) + 0.5 * s) + D) - H; // pin distance at the port edge
    const Extended n = m * m + ((s * s) * 0.25 - l * l);
    const Extended x = divide(n, m * s); // cos(T/2)
    const Extended a = arcCos(x);
    return a * (Extended{360} / kStoredPi); // 2 phi, in degrees
}

Extended intakeHeightFromTiming(double T, double P, double D, double S, double L)
{
    const Extended s = S, l = L;
    const Extended c = cosine(((Extended{kStoredPi} / 180) * 0.5) * T);
    const Extended b = (((P + l) + 0.5 * s) + D) - c * (0.5 * s);
    const Extended v = (l * l) * 4 + ((c * c) * (s * s) - s * s);
    return b - squareRoot(v) * 0.5;
}

Extended pistonLengthFromTiming(double T, double H, double D, double S, double L)
{
    const Extended s = S, l = L;
    const Extended c = cosine(((Extended{kStoredPi} / 180) * 0.5) * T);
    const Extended e = c * (0.5 * s) + (((H - l) - 0.5 * s) - D);
    const Extended v = (l * l) * 4 + ((c * c) * (s * s) - s * s);
    return squareRoot(v) * 0.5 + e;
}

} // namespace tolvana
