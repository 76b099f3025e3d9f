// One case of a formula and the result an independent reference computed
// for it (tests/reference/formula_cases.py): the 64-bit-significand value
// bit for bit, or the fault that ends the formula.
#pragma once

#include <cstdint>

namespace tolvana::reference {

enum class Formula {
    exhaustTimingFromHeight,
    exhaustHeightFromTiming,
    intakeTimingFromHeight,
    intakeHeightFromTiming,
    pistonLengthFromTiming,
    trueWidthFromMapWidth,
    mapWidthFromTrueWidth,
    roadSpeed,
    engineSpeed,
    frontSprocketTeeth,
    rearSprocketTeeth,
};

enum class Expect { Value, InvalidOperation, DivisionByZero };

struct FormulaCase {
    Formula formula;
    double inputs[5];
    Expect expect;
    bool negative;
    int exponent; // value = significand * 2^exponent
    std::uint64_t significand;
};

} // namespace tolvana::reference
