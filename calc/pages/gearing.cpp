// The front-sprocket shaft turns n/i times a minute, the wheel (n/i)(zf/zr)
// times, covering c metres a turn: v = n zf c / (i zr) m/min = 3/50 of that in km/h.
#include "pages/formulas.h"

namespace tolvana {

Extended roadSpeed(double n, double zf, double zr, double i, double c)
{
    const Extended p = ((3 * Extended{n}) * c) * zf;
    const Extended q = (50 * Extended{zr}) * i;
    return divide(p, q);
}

Extended engineSpeed(double v, double zf, double zr, double i, double c)
{
    const Extended p = ((50 * Extended{v}) * zr) * i;
    const Extended q = (3 * Extended{c}) * zf;
    return divide(p, q);
}

Extended frontSprocketTeeth(double v, double n, double zr, double i, double c)
{
    const Extended p = ((50 * Extended{v}) * zr) * i;
    const Extended q = (3 * Extended{c}) * n;
    return divide(p, q);
}

Extended rearSprocketTeeth(double v, double n, double zf, double i, double c)
{
    const Extended p = ((3 * Extended{n}) * c) * zf;
    const Extended q = (50 * Extended{v}) * i;
    return divide(p, q);
}

} // namespace tolvana
