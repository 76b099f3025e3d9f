/*
 * Checks the port, width and gearing formulas at rising strictness. It first pins down what they
 * rest on: the 64-bit arithmetic, the stored pi and the arc functions. Then come worked examples
 * to a few decimals, the edge at bottom dead centre, and round trips through formulas that undo
 * each other. Last, evaluate turns each reference case into a call, and the result is compared bit
 * by bit or, if the call throws, by its kind of fault. The tests share no changing state, so their
 * order does not matter.
 */
#include "pages/formulas.h"
#include "reference/formula_cases.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

namespace tolvana {
namespace {

// Whichever type computes them, the formulas carry 64 bits and round to
// nearest even: this also catches an x87 unit left at double precision.
TEST(Precision, ExtendedCarriesA64BitSignificand)
{
    volatile double ulp = 0x1p-63; // read at run time, never folded by the compiler
    const Extended one = 1;
    // 2^-63 is the last place of a 64-bit significand at 1. With 53 bits the sum would fall back
    // to 1 and this line would fail.
    EXPECT_TRUE(one + Extended{ulp} > one);
    EXPECT_TRUE(one + Extended{ulp / 2} == one);                                          // a tie, to even
    EXPECT_TRUE((one + Extended{ulp}) + Extended{ulp / 2} == one + Extended{2 * ulp}); // a tie, to even
    // A third rounds up in the last of 64 bits, so three of them make 1 + 2^-65, which rounds back
    // to 1.
    EXPECT_TRUE(Extended{1} / 3 * 3 == one);
}

// Compares bits, since a printed value would hide the difference: this constant lies seven steps
// of a double below the double nearest to pi. Putting an ordinary pi in its place would change the
// formulas' last digits.
TEST(StoredPi, HasItsBitPattern) { EXPECT_EQ(std::bit_cast<std::uint64_t>(kStoredPi), 0x400921FB54442D11u); }

TEST(ArcFunctions, GiveFullPrecisionAnglesAtTheEdges)
{
    // The value is the whole significand times 2^-62. Equality without a tolerance is meant here:
    // at these edges the arc functions must give the nearest 64-bit value.
    const Extended truePi = pack(UnpackedExtended{false, -62, 0xC90FDAA22168C235u}); // pi to 64 bits
    EXPECT_EQ(arcCos(1), 0);
    EXPECT_EQ(arcCos(-1), truePi);
    EXPECT_EQ(arcSin(1), truePi / 2);
    EXPECT_EQ(arcSin(-1), -truePi / 2);
    // An argument only just outside -1 to 1 must throw; it is neither pulled back to the edge nor
    // turned into a NaN.
    EXPECT_THROW(arcCos(1.0000000001), Failure);
    EXPECT_THROW(arcSin(-1.0000000001), Failure);
}

// The values of the worked examples, to the digits the tables give.
TEST(WorkedExampleValues, MatchTheTables)
{
    // The tolerances follow the digits given: 1e-7 for seven decimals, 1e-5 for five. The casts
    // are there because EXPECT_NEAR compares doubles.
    EXPECT_NEAR(static_cast<double>(exhaustTimingFromHeight(23, 0.5, 43, 90)), 188.4890950, 1e-7);
    EXPECT_NEAR(static_cast<double>(exhaustTimingFromHeight(34.2, 0.5, 43, 90)), 123.4429719, 1e-7);
    EXPECT_NEAR(static_cast<double>(exhaustTimingFromHeight(28, 0, 43, 90)), 158.6368955, 1e-7);
    EXPECT_NEAR(static_cast<double>(exhaustHeightFromTiming(190, 0.5, 43, 90)), 22.7118431, 1e-7);
    EXPECT_NEAR(static_cast<double>(exhaustHeightFromTiming(125, 0.5, 43, 90)), 33.9713154, 1e-7);
    EXPECT_NEAR(static_cast<double>(intakeTimingFromHeight(60, 45, 0.5, 43, 90)), 129.7419193, 1e-7);
    EXPECT_NEAR(static_cast<double>(intakeTimingFromHeight(62, 45, 0.5, 43, 90)), 140.2954656, 1e-7);
    EXPECT_NEAR(static_cast<double>(intakeHeightFromTiming(140, 45, 0.5, 43, 90)), 61.9435283, 1e-7);
    EXPECT_NEAR(static_cast<double>(pistonLengthFromTiming(140, 62, 0.5, 43, 90)), 45.0564716, 1e-7);
    // The numbers are those of a chord and its arc in a bore of 38: 38 x sin(30 / 38) = 26.979,
    // and the way back, 38 x asin(30 / 38) = 34.578, with angles in radians. A chord as wide as
    // the bore gives half the circumference, 59.690.
    EXPECT_NEAR(static_cast<double>(trueWidthFromMapWidth(30, 38)), 26.97934, 1e-5);
    EXPECT_NEAR(static_cast<double>(trueWidthFromMapWidth(20, 40)), 19.17702, 1e-5);
    EXPECT_NEAR(static_cast<double>(mapWidthFromTrueWidth(30, 38)), 34.57813, 1e-5);
    EXPECT_NEAR(static_cast<double>(mapWidthFromTrueWidth(26.98, 38)), 30.00093, 1e-5);
    EXPECT_NEAR(static_cast<double>(mapWidthFromTrueWidth(38, 38)), 59.69026, 1e-5);
    EXPECT_NEAR(static_cast<double>(mapWidthFromTrueWidth(37.99, 38)), 58.81846, 1e-5);
    // 6000 x 15 / 45 / 5.04762 x 1.67 metres a minute, times 60 / 1000, is 39.70 km/h. The three
    // below solve the same relation for another quantity; tooth counts stay fractions.
    EXPECT_NEAR(static_cast<double>(roadSpeed(6000, 15, 45, 5.04762, 1.67)), 39.70187, 1e-5);
    EXPECT_NEAR(static_cast<double>(engineSpeed(40, 15, 45, 5.04762, 1.67)), 6045.05389, 1e-5);
    EXPECT_NEAR(static_cast<double>(frontSprocketTeeth(45, 7000, 45, 5.04762, 1.67)), 14.57289, 1e-5);
    EXPECT_NEAR(static_cast<double>(rearSprocketTeeth(45, 7000, 15, 5.04762, 1.67)), 46.31885, 1e-5);
}

// x comes out as exactly -1 here: the true pi against the stored one.
TEST(BottomDeadCentre, LeavesOnlyTheDifferenceOfTheTwoPis)
{
    // 43.5 is 43 + 0.5, and 88.5 below adds the 45. The two pis differ by about 3.2e-15, or
    // 1.03e-15 of pi; over 360 degrees that makes 3.7e-13. The results are not clamped, so one
    // falls just under 0 and the other just over 360.
    const Extended exhaust = exhaustTimingFromHeight(43.5, 0.5, 43, 90);
    EXPECT_LT(exhaust, 0);
    EXPECT_NEAR(static_cast<double>(exhaust), -3.7e-13, 0.1e-13);
    const Extended intake = intakeTimingFromHeight(88.5, 45, 0.5, 43, 90);
    EXPECT_GT(intake, 360);
    // Subtracts before the cast: near 360 doubles lie 5.7e-14 apart, too coarse for a difference
    // this small.
    EXPECT_NEAR(static_cast<double>(intake - 360), 3.7e-13, 0.5e-13);
}

TEST(Inverses, HeightAndTimingGiveEachOtherBack)
{
    // 7.25 is exact in binary, so the steps add no error; the last timing is 194.25. The heights
    // pass through a double, which is why the way back is held to 1e-9 and not to equality.
    for (double timing = 100; timing <= 200; timing += 7.25) {
        const double height = static_cast<double>(exhaustHeightFromTiming(timing, 0.5, 43, 90));
        EXPECT_NEAR(static_cast<double>(exhaustTimingFromHeight(height, 0.5, 43, 90)), timing, 1e-9);
        const double intakeHeight = static_cast<double>(intakeHeightFromTiming(timing, 45, 0.5, 43, 90));
        EXPECT_NEAR(static_cast<double>(intakeTimingFromHeight(intakeHeight, 45, 0.5, 43, 90)), timing, 1e-9);
        // Solves the same relation for the third quantity, and must give back the 45 used for the
        // intake height.
        EXPECT_NEAR(static_cast<double>(pistonLengthFromTiming(timing, intakeHeight, 0.5, 43, 90)), 45, 1e-9);
    }
}


// Each formula's result, bit for bit, against a reference that carries every
// step at a 64-bit significand (mpmath): the order of the steps, the stored
// pi, the constants formed first and the faults at the x = +-1 edges.
Extended evaluate(const reference::FormulaCase& c)
{
    // Each formula takes its arguments from the front of the array, two, four or five of them, in
    // the order the reference stores them.
    const double* in = c.inputs;
    using F = reference::Formula;
    switch (c.formula) {
    case F::exhaustTimingFromHeight: return exhaustTimingFromHeight(in[0], in[1], in[2], in[3]);
    case F::exhaustHeightFromTiming: return exhaustHeightFromTiming(in[0], in[1], in[2], in[3]);
    case F::intakeTimingFromHeight: return intakeTimingFromHeight(in[0], in[1], in[2], in[3], in[4]);
    case F::intakeHeightFromTiming: return intakeHeightFromTiming(in[0], in[1], in[2], in[3], in[4]);
    case F::pistonLengthFromTiming: return pistonLengthFromTiming(in[0], in[1], in[2], in[3], in[4]);
    case F::trueWidthFromMapWidth: return trueWidthFromMapWidth(in[0], in[1]);
    case F::mapWidthFromTrueWidth: return mapWidthFromTrueWidth(in[0], in[1]);
    case F::roadSpeed: return roadSpeed(in[0], in[1], in[2], in[3], in[4]);
    case F::engineSpeed: return engineSpeed(in[0], in[1], in[2], in[3], in[4]);
    case F::frontSprocketTeeth: return frontSprocketTeeth(in[0], in[1], in[2], in[3], in[4]);
    case F::rearSprocketTeeth: return rearSprocketTeeth(in[0], in[1], in[2], in[3], in[4]);
    }
    return 0;
}

TEST(FormulasAgainstTheReference, GiveItsBitsOrItsFault)
{
    int index = 0;
    for (const reference::FormulaCase& c : reference::kFormulaCases) {
        SCOPED_TRACE("case " + std::to_string(index++) + " of tests/reference/formula_cases.h");
        try {
            const UnpackedExtended got = unpack(evaluate(c));
            // Reached only if evaluate did not throw, so a case that expects a fault fails here.
            ASSERT_EQ(c.expect, reference::Expect::Value) << "computed where the reference faults";
            EXPECT_EQ(got.negative, c.negative);
            EXPECT_EQ(got.significand, c.significand);
            // Zero has no exponent of its own to compare; its sign has been checked above, so -0
            // and 0 stay distinct.
            if (c.significand != 0) {
                EXPECT_EQ(got.exponent, c.exponent);
            }
        } catch (const Failure& failure) {
            const FailureKind expected = c.expect == reference::Expect::InvalidOperation ? FailureKind::InvalidOperation
                                         : c.expect == reference::Expect::DivisionByZero ? FailureKind::DivisionByZero
                                                                                         : FailureKind::Conversion;
            EXPECT_EQ(failure.kind(), expected) << failure.message();
        }
    }
}

} // namespace
} // namespace tolvana
