#include "pipe/exhaust_pipe.h"

namespace tolvana {

Extended speedOfSound(double celsius)
{
    const Extended kelvin = Extended{celsius} + kCelsiusZero;
    return squareRoot((Extended{kHeatCapacityRatio} * kGasConstant) * kelvin);
}

Extended tunedLength(double durationDegrees, double rpm, double celsius)
{
    const Extended a = speedOfSound(celsius);
    // a theta / (12 N) metres is 1000 a theta / (12 N) = 250 a theta / (3 N) mm.
    return divide((a * durationDegrees) * 250, Extended{rpm} * 3);
}

Extended midThicknessDiameter(double typed, DiameterSide side, double thickness)
{
    return side == DiameterSide::Inside ? Extended{typed} + thickness : Extended{typed} - thickness;
}

} // namespace tolvana
