#include "formulas.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace tolvana {
namespace {

TEST(Precision, ExtendedHasA64BitSignificand)
{
#if defined(__x86_64__) || defined(__i386__)
    EXPECT_EQ(std::numeric_limits<Extended>::digits, 64);
#else
    GTEST_SKIP() << "long double is not the x87 format here";
#endif
}

TEST(StoredPi, HasItsBitPattern) { EXPECT_EQ(std::bit_cast<std::uint64_t>(kStoredPi), 0x400921FB54442D11u); }

TEST(ArcFunctions, GiveFullPrecisionAnglesAtTheEdges)
{
    const Extended truePi = 3.14159265358979323846264338327950288L;
    EXPECT_EQ(arcCos(1), 0);
    EXPECT_EQ(arcCos(-1), truePi);
    EXPECT_EQ(arcSin(1), truePi / 2);
    EXPECT_EQ(arcSin(-1), -truePi / 2);
    EXPECT_THROW(arcCos(1.0000000001L), Failure);
    EXPECT_THROW(arcSin(-1.0000000001L), Failure);
}

// The values of the worked examples, to the digits the tables give.
TEST(WorkedExampleValues, MatchTheTables)
{
    EXPECT_NEAR(exhaustTimingFromHeight(23, 0.5, 43, 90), 188.4890950L, 1e-7);
    EXPECT_NEAR(exhaustTimingFromHeight(34.2, 0.5, 43, 90), 123.4429719L, 1e-7);
    EXPECT_NEAR(exhaustTimingFromHeight(28, 0, 43, 90), 158.6368955L, 1e-7);
    EXPECT_NEAR(exhaustHeightFromTiming(190, 0.5, 43, 90), 22.7118431L, 1e-7);
    EXPECT_NEAR(exhaustHeightFromTiming(125, 0.5, 43, 90), 33.9713154L, 1e-7);
    EXPECT_NEAR(intakeTimingFromHeight(60, 45, 0.5, 43, 90), 129.7419193L, 1e-7);
    EXPECT_NEAR(intakeTimingFromHeight(62, 45, 0.5, 43, 90), 140.2954656L, 1e-7);
    EXPECT_NEAR(intakeHeightFromTiming(140, 45, 0.5, 43, 90), 61.9435283L, 1e-7);
    EXPECT_NEAR(pistonLengthFromTiming(140, 62, 0.5, 43, 90), 45.0564716L, 1e-7);
    EXPECT_NEAR(trueWidthFromMapWidth(30, 38), 26.97934L, 1e-5);
    EXPECT_NEAR(trueWidthFromMapWidth(20, 40), 19.17702L, 1e-5);
    EXPECT_NEAR(mapWidthFromTrueWidth(30, 38), 34.57813L, 1e-5);
    EXPECT_NEAR(mapWidthFromTrueWidth(26.98, 38), 30.00093L, 1e-5);
    EXPECT_NEAR(mapWidthFromTrueWidth(38, 38), 59.69026L, 1e-5);
    EXPECT_NEAR(mapWidthFromTrueWidth(37.99, 38), 58.81846L, 1e-5);
    EXPECT_NEAR(roadSpeed(6000, 15, 45, 5.04762, 1.67), 39.70187L, 1e-5);
    EXPECT_NEAR(engineSpeed(40, 15, 45, 5.04762, 1.67), 6045.05389L, 1e-5);
    EXPECT_NEAR(frontSprocketTeeth(45, 7000, 45, 5.04762, 1.67), 14.57289L, 1e-5);
    EXPECT_NEAR(rearSprocketTeeth(45, 7000, 15, 5.04762, 1.67), 46.31885L, 1e-5);
}

// x comes out as exactly -1 here: the true pi against the stored one.
TEST(BottomDeadCentre, LeavesOnlyTheDifferenceOfTheTwoPis)
{
    const Extended exhaust = exhaustTimingFromHeight(43.5, 0.5, 43, 90);
    EXPECT_LT(exhaust, 0);
    EXPECT_NEAR(exhaust, -3.7e-13L, 0.1e-13L);
    const Extended intake = intakeTimingFromHeight(88.5, 45, 0.5, 43, 90);
    EXPECT_GT(intake, 360);
    EXPECT_NEAR(intake - 360, 3.7e-13L, 0.5e-13L);
}

TEST(Inverses, HeightAndTimingGiveEachOtherBack)
{
    for (double timing = 100; timing <= 200; timing += 7.25) {
        const double height = static_cast<double>(exhaustHeightFromTiming(timing, 0.5, 43, 90));
        EXPECT_NEAR(exhaustTimingFromHeight(height, 0.5, 43, 90), timing, 1e-9);
        const double intakeHeight = static_cast<double>(intakeHeightFromTiming(timing, 45, 0.5, 43, 90));
        EXPECT_NEAR(intakeTimingFromHeight(intakeHeight, 45, 0.5, 43, 90), timing, 1e-9);
        EXPECT_NEAR(pistonLengthFromTiming(timing, intakeHeight, 0.5, 43, 90), 45, 1e-9);
    }
}

} // namespace
} // namespace tolvana
