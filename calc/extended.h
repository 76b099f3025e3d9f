// Arithmetic of the formulas: every intermediate in extended precision
// (long double, the x87 80-bit format on x86-64), with the faults tested
// explicitly at the step where they arise, so their order never depends on
// how the compiler schedules the floating-point status.
#pragma once

#include "failure.h"

#include <cmath>

namespace tolvana {

using Extended = long double;

// Pi as the calculator has always stored it: cut to 15 significant digits,
// 3.1e-15 below the double nearest to pi. The arc functions below return
// full-precision angles; only the formulas use this constant.
inline constexpr double kStoredPi = 3.14159265358979;

// p / q; 0/0 is the invalid operation, x/0 the division by zero.
inline Extended divide(Extended p, Extended q)
{
    if (q == 0)
        raiseFault(p == 0 ? FailureKind::InvalidOperation : FailureKind::DivisionByZero);
    return p / q;
}

inline Extended squareRoot(Extended v)
{
    if (v < 0)
        raiseFault(FailureKind::InvalidOperation);
    return sqrtl(v);
}

// Arc cosine through the two-argument arc tangent: 1 -> 0, -1 -> pi (true pi).
inline Extended arcCos(Extended x) { return atan2l(squareRoot(1 - x * x), x); }

// Arc sine through the two-argument arc tangent: 1 -> pi/2, -1 -> -pi/2.
inline Extended arcSin(Extended x) { return atan2l(x, squareRoot(1 - x * x)); }

// A result becomes a working value: rounded to double once; beyond the
// double range that is the overflow fault.
inline double store(Extended r)
{
    const double d = static_cast<double>(r);
    if (std::isinf(d))
        raiseFault(FailureKind::Overflow);
    return d;
}

} // namespace tolvana
