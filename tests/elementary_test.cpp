// Cosine, sine and arc tangent against MPFR's correctly rounded values at a
// 64-bit precision: every result must be the same bits. The number of random
// arguments per case is TOLVANA_ELEMENTARY_COUNT (default 20,000).
#include "arithmetic/elementary.h"
#include "mpfr_reference.h"
#include "operand_patterns.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace tolvana::elementary {
namespace {

using testing::Random;
using testing::same;
using testing::show;

using testing::Mpfr;
using testing::mpfrArcTangent2;
using testing::mpfrCosine;
using testing::mpfrSine;

// The count comes from the same helper the hard-case tests use, so one setting governs both; the
// costlier tests divide it by ten.
int count() { return testing::elementaryCount(); }

// Where the arguments come from: exponents as in significand * 2^exponent.
struct ArgumentRange {
    const char* name;
    // Both bounds apply to the exponent of the significand's lowest bit. A 64-bit significand with
    // its top bit set gives a value from 2^(e+63) up to 2^(e+64), so a highest exponent of -65
    // keeps the argument below 2^-1.
    int lowestExponent;
    int highestExponent;
};

constexpr ArgumentRange kRanges[] = {
    {"below one half", -130, -65},
    {"up to 256", -64, -55},
    {"a timing in radians", -66, -50},
    {"up to 2^64", -50, 0},
    {"up to 2^1100", 0, 1040},
    {"up to the x87 limit", 1000, 16320},
    {"tiny", -16000, -130},
};

class CosineAndSine : public ::testing::TestWithParam<ArgumentRange> {};

TEST_P(CosineAndSine, AreTheCorrectlyRoundedValues)
{
    // The lowest exponent differs in each row of kRanges, so each range draws its own repeatable
    // sequence. A negative one wraps in the cast and the sum comes out as a plain subtraction:
    // 0xC05 - 130 = 2947.
    Random random(0xC05u + static_cast<unsigned>(GetParam().lowestExponent));
    for (int i = 0, n = count(); i < n; ++i) {
        const UnpackedExtended x =
            testing::randomExtended(random, GetParam().lowestExponent, GetParam().highestExponent);
        ASSERT_PRED2(same, cosine(x), mpfrCosine(x)) << "cos of " << show(x);
        ASSERT_PRED2(same, sine(x), mpfrSine(x)) << "sin of " << show(x);
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, CosineAndSine, ::testing::ValuesIn(kRanges),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in a
                             // parameter's name, and no name twice: "up to 2^64" becomes
                             // "up_to_2_64". Two ranges whose names differ only in punctuation
                             // would collide.
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// Arguments that lie as close to a multiple of pi/2 as a 64-bit significand
// can: the reduction then cancels most of the bits it has.
TEST(CosineAndSine, NearMultiplesOfHalfPi)
{
    Random random(0x9112u);
    for (int i = 0, n = count(); i < n; ++i) {
        Mpfr k, halfPi, x;
        // Setting the precision discards the value, so it has to come before k and halfPi are
        // filled.
        mpfr_set_prec(k.get(), 256);
        // k can reach about 2^964, so pi/2 needs far more bits than that for the product to be
        // right to its last place after the cancellation.
        mpfr_set_prec(halfPi.get(), 20000);
        mpfr_const_pi(halfPi.get(), MPFR_RNDN);
        mpfr_div_2ui(halfPi.get(), halfPi.get(), 1, MPFR_RNDN);
        // The random shift spreads k over all sizes, from full 64-bit numbers down to 0 and 1.
        mpfr_set_ui(k.get(), random.next() >> random.below(64), MPFR_RNDN);
        mpfr_mul_2si(k.get(), k.get(), random.between(0, 900), MPFR_RNDN);
        mpfr_mul(x.get(), k.get(), halfPi.get(), MPFR_RNDN); // rounded to 64 bits
        // k is zero when the shift drops every set bit; zero has its own test below.
        if (mpfr_zero_p(x.get()))
            continue;
        const UnpackedExtended u = x.unpacked();
        ASSERT_PRED2(same, cosine(u), mpfrCosine(u)) << "cos of " << show(u);
        ASSERT_PRED2(same, sine(u), mpfrSine(u)) << "sin of " << show(u);
    }
}

TEST(ArcTangent2, IsTheCorrectlyRoundedValue)
{
    Random random(0xA7A2u);
    for (int i = 0, n = count(); i < n; ++i) {
        const UnpackedExtended y = testing::randomExtended(random, -200, 100);
        UnpackedExtended x = testing::randomExtended(random, -200, 100);
        switch (random.below(4)) {
        case 0: x.exponent = y.exponent + random.between(-3, 3); break;                        // near 45 degrees
        case 1: x.exponent = y.exponent + random.between(-70, 70); break;                      // near the axes
        // Only the size is copied: x keeps the sign it was drawn with.
        case 2: x.exponent = y.exponent; x.significand = y.significand; break;                 // |y| = |x|
        default: break;
        }
        ASSERT_PRED2(same, arcTangent2(y, x), mpfrArcTangent2(y, x)) << "atan2 of " << show(y) << ", " << show(x);
    }
}

// y/x right on or beside a sixty-fourth, where the table takes over.
TEST(ArcTangent2, AtTheTableSteps)
{
    Random random(0x64u);
    for (int i = 0, n = count(); i < n; ++i) {
        // Starting at 1 keeps the significand nonzero; with zero the loop below would never end.
        const std::uint64_t step = 1 + random.below(64);
        const UnpackedExtended x{false, -63, std::uint64_t{1} << 63}; // 1
        UnpackedExtended y{false, -63 - 6, step << 57};                // step/64, normalised below
        // Each doubling of the significand is paid for by one off the exponent, so the value stays
        // the same. Step 1 starts at 2^57 and takes six rounds.
        while (!(y.significand >> 63)) {
            y.significand <<= 1;
            --y.exponent;
        }
        // Moves y by up to two units of its last bit, or up to two times 1024 units. A negative
        // offset wraps in the cast, and the unsigned addition then subtracts it.
        y.significand += static_cast<std::uint64_t>(random.between(-2, 2)) * (random.below(2) ? 1 : 1u << 10);
        // When step is a power of two the significand is exactly 2^63, and a negative offset
        // clears its top bit; such a y is no longer normalised and is skipped.
        if (!(y.significand >> 63))
            continue;
        ASSERT_PRED2(same, arcTangent2(y, x), mpfrArcTangent2(y, x)) << "atan2 of " << show(y) << ", 1";
    }
}

TEST(ArcTangent2, ZerosFollowTheSignRules)
{
    const UnpackedExtended plusZero{false, 0, 0}, minusZero{true, 0, 0};
    const UnpackedExtended one{false, -63, std::uint64_t{1} << 63}, minusOne{true, -63, std::uint64_t{1} << 63};
    // The two angles come from MPFR, and the negative results below reuse their bits with the sign
    // set.
    const UnpackedExtended pi = mpfrArcTangent2(plusZero, minusOne);
    const UnpackedExtended halfPi = mpfrArcTangent2(one, plusZero);
    EXPECT_PRED2(same, arcTangent2(plusZero, one), plusZero);
    EXPECT_PRED2(same, arcTangent2(minusZero, one), minusZero);
    EXPECT_PRED2(same, arcTangent2(plusZero, plusZero), plusZero);
    EXPECT_PRED2(same, arcTangent2(minusZero, plusZero), minusZero);
    EXPECT_PRED2(same, arcTangent2(plusZero, minusOne), pi);
    EXPECT_PRED2(same, arcTangent2(plusZero, minusZero), pi);
    EXPECT_PRED2(same, arcTangent2(minusZero, minusOne), (UnpackedExtended{true, pi.exponent, pi.significand}));
    EXPECT_PRED2(same, arcTangent2(one, plusZero), halfPi);
    EXPECT_PRED2(same, arcTangent2(minusOne, minusZero), (UnpackedExtended{true, halfPi.exponent, halfPi.significand}));
    // Pins the reference itself to the known leading 64 bits of pi, rounded to nearest, so the
    // checks above don't rest on MPFR agreeing with itself.
    EXPECT_EQ(pi.significand, 0xC90FDAA22168C235u);
}

TEST(CosineAndSine, OfZero)
{
    // The cosine of minus zero is plus one, 2^63 * 2^-63, while the sine keeps the zero's sign.
    EXPECT_PRED2(same, cosine({true, 0, 0}), (UnpackedExtended{false, -63, std::uint64_t{1} << 63}));
    EXPECT_PRED2(same, sine({true, 0, 0}), (UnpackedExtended{true, 0, 0}));
}

// The 256- and 512-bit paths, which a 128-bit result in doubt falls back
// to, give the same roundings.
TEST(WiderPrecisions, GiveTheSameBits)
{
    Random random(0x256u);
    // A tenth of the usual count, since each pair of arguments is worked out at two precisions for
    // three functions.
    for (int i = 0, n = count() / 10; i < n; ++i) {
        const UnpackedExtended x = testing::randomExtended(random, -80, 2000);
        const UnpackedExtended y = testing::randomExtended(random, -80, 20);
        for (int words : {4, 8}) {
            // Starting at 4 or 8 words of 64 bits skips the 128-bit attempt, which would otherwise
            // settle nearly all random arguments and leave these paths untried.
            Probe probe{.startWords = words};
            ASSERT_PRED2(same, cosine(x, &probe), mpfrCosine(x)) << words << " words, cos of " << show(x);
            ASSERT_PRED2(same, sine(x, &probe), mpfrSine(x)) << words << " words, sin of " << show(x);
            ASSERT_PRED2(same, arcTangent2(y, x, &probe), mpfrArcTangent2(y, x)) << words << " words";
        }
    }
}

} // namespace
} // namespace tolvana::elementary
