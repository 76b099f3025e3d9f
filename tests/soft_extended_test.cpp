// SoftExtended against the x87 unit: on an x86 with the 80-bit long double,
// every operation on random operand pairs must give the hardware's bits
// (TOLVANA_AGREEMENT_COUNT pairs, default 1,000,000); everywhere, a table of
// cases whose bits were taken from the hardware.
#include "operand_patterns.h"
#include "arithmetic/soft_extended.h"
#include "arithmetic/wide_int.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace tolvana {
namespace {

using testing::Random;
using testing::same;
using testing::show;

constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

SoftExtended number(bool negative, int exponent, std::uint64_t significand)
{
    return SoftExtended{UnpackedExtended{negative, exponent, significand}};
}

// Results whose bits the x87 unit gave.
TEST(SoftExtendedKnownResults, MatchTheHardware)
{
    const SoftExtended one = 1, three = 3;
    EXPECT_PRED2(same, (one / three).unpacked(), (UnpackedExtended{false, -65, 0xAAAAAAAAAAAAAAABu}));
    EXPECT_PRED2(same, SoftExtended(2).sqrt().unpacked(), (UnpackedExtended{false, -63, 0xB504F333F9DE6484u}));
    // 1 + 2^-64 is a tie between 1 and its successor: to even, 1.
    EXPECT_PRED2(same, (one + number(false, -127, kTop)).unpacked(), one.unpacked());
    // (1 + 2^-63) + 2^-64: a tie again, to the even successor 1 + 2^-62.
    EXPECT_PRED2(same, (number(false, -63, kTop | 1) + number(false, -127, kTop)).unpacked(),
                 (UnpackedExtended{false, -63, kTop | 2}));
    // 1 - 2^-65 lies between 1 - 2^-64 and 1: a tie, to 1.
    EXPECT_PRED2(same, (one - number(false, -128, kTop)).unpacked(), one.unpacked());
    // 1 - (2^-65 + 2^-129): just past the tie, down.
    EXPECT_PRED2(same, (one - number(false, -128, kTop | 1)).unpacked(), (UnpackedExtended{false, -64, ~0ull}));
    EXPECT_PRED2(same, (three - three).unpacked(), (UnpackedExtended{false, 0, 0}));
    EXPECT_PRED2(same, (-three + three).unpacked(), (UnpackedExtended{false, 0, 0}));
    EXPECT_PRED2(same, (SoftExtended(-0.0) + SoftExtended(-0.0)).unpacked(), (UnpackedExtended{true, 0, 0}));
    EXPECT_PRED2(same, (SoftExtended(-0.0) * three).unpacked(), (UnpackedExtended{true, 0, 0}));
    EXPECT_PRED2(same, SoftExtended(-0.0).sqrt().unpacked(), (UnpackedExtended{true, 0, 0}));
    // (2^64 - 1)^2 = 2^128 - 2^65 + 1: the 1 lies far below the last kept bit.
    const SoftExtended allOnes = number(false, 0, ~0ull);
    EXPECT_PRED2(same, (allOnes * allOnes).unpacked(), (UnpackedExtended{false, 64, ~1ull}));
}

TEST(SoftExtendedKnownResults, RoundToDoubleOnce)
{
    EXPECT_EQ(number(false, -1075 - 63, kTop | (kTop >> 1)).toDouble(), 0x1p-1074); // 1.5 * 2^-1075 up
    EXPECT_EQ(number(false, -1075 - 63, kTop).toDouble(), 0.0);                      // tie to even
    EXPECT_EQ(number(true, -1076 - 63, ~0ull).toDouble(), -0.0);                     // below half
    EXPECT_EQ(number(false, -1022 - 64, ~0ull).toDouble(), 0x1p-1022);               // up into the normals
    EXPECT_EQ(number(false, 1023 - 63, ~0ull).toDouble(), INFINITY);                  // past the largest double
    EXPECT_EQ(number(false, 1023 - 63, ~0ull << 10).toDouble(), INFINITY);            // a tie, to even: up
    EXPECT_EQ(number(false, 1023 - 63, (~0ull << 11) | 0x3FF).toDouble(), DBL_MAX);  // just below the tie
    EXPECT_EQ(number(false, 1024 - 63, kTop).toDouble(), INFINITY);
    EXPECT_EQ(SoftExtended(0x1.23456789abcdep-1060).toDouble(), 0x1.23456789abcdep-1060); // a subnormal, exactly
}

TEST(SoftExtendedKnownResults, Compare)
{
    EXPECT_TRUE(SoftExtended(-0.0) == SoftExtended(0.0));
    EXPECT_FALSE(SoftExtended(-0.0) < SoftExtended(0.0));
    EXPECT_TRUE(SoftExtended(-2) < SoftExtended(-1));
    EXPECT_TRUE(SoftExtended(-1) < SoftExtended(0.0));
    EXPECT_TRUE(SoftExtended(1e-300) > SoftExtended(-0.0));
    EXPECT_TRUE(number(false, -63, kTop | 1) > SoftExtended(1));
    EXPECT_FALSE(SoftExtended(3) < SoftExtended(3));
}

#ifdef __SIZEOF_INT128__
// The plain C++ 128-bit steps, used where the compiler has no 128-bit
// integers, against the compiler's own.
TEST(PortableWideIntegers, MatchTheCompilers)
{
    Random random(0x128u);
    for (int i = 0; i < 1000000; ++i) {
        const std::uint64_t a = testing::patternedSignificand(random) >> random.below(64);
        const std::uint64_t b = testing::patternedSignificand(random) >> random.below(64);
        const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
        const wide::U128 q = wide::portable::multiply(a, b);
        ASSERT_EQ(q.high, static_cast<std::uint64_t>(p >> 64)) << a << " * " << b;
        ASSERT_EQ(q.low, static_cast<std::uint64_t>(p)) << a << " * " << b;
        if (b == 0)
            continue;
        const std::uint64_t high = a % b, low = random.next() >> random.below(64);
        const unsigned __int128 n = (static_cast<unsigned __int128>(high) << 64) | low;
        const wide::QuotientRemainder d = wide::portable::divide(high, low, b);
        ASSERT_EQ(d.quotient, static_cast<std::uint64_t>(n / b)) << high << ":" << low << " / " << b;
        ASSERT_EQ(d.remainder, static_cast<std::uint64_t>(n % b)) << high << ":" << low << " / " << b;
    }
}
#endif

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384

long double toHardware(UnpackedExtended u)
{
    const long double m = std::ldexp(static_cast<long double>(u.significand), u.exponent);
    return u.negative ? -m : m;
}

UnpackedExtended fromHardware(long double x)
{
    int exponent = 0;
    const long double fraction = std::frexp(x, &exponent);
    if (fraction == 0)
        return {std::signbit(x), 0, 0};
    return {std::signbit(x), exponent - 64, static_cast<std::uint64_t>(std::ldexp(std::fabs(fraction), 64))};
}

long agreementCount()
{
    const char* text = std::getenv("TOLVANA_AGREEMENT_COUNT");
    return text ? std::atol(text) : 1000000;
}

// A pair of operands whose results stay inside the x87 normal range: the
// exponents mostly close together (cancellation, ties), sometimes far apart
// or at the ends, and now and then a zero.
void randomPair(Random& random, UnpackedExtended& a, UnpackedExtended& b)
{
    a = testing::randomExtended(random, -8000, 8000);
    b = testing::randomExtended(random, -8000, 8000);
    switch (random.below(6)) {
    case 0: b.exponent = a.exponent + random.between(-2, 2); break;
    case 1: b.exponent = a.exponent + random.between(-130, 130); break;
    case 2: b.exponent = a.exponent; b.significand = a.significand + static_cast<std::uint64_t>(random.between(-3, 3)) ; if (!(b.significand >> 63)) b.significand = kTop; break;
    case 3: a.exponent = random.between(-1200, -1000); break; // double-subnormal sizes
    default: break;
    }
    if (random.below(64) == 0)
        (random.below(2) ? a : b).significand = 0;
}

TEST(SoftExtendedAgainstHardware, BasicOperationsGiveTheSameBits)
{
    Random random(0x87u);
    for (long i = 0, n = agreementCount(); i < n; ++i) {
        UnpackedExtended a, b;
        randomPair(random, a, b);
        const SoftExtended sa{a}, sb{b};
        const long double ha = toHardware(a), hb = toHardware(b);
        ASSERT_PRED2(same, (sa + sb).unpacked(), fromHardware(ha + hb)) << show(a) << " + " << show(b);
        ASSERT_PRED2(same, (sa - sb).unpacked(), fromHardware(ha - hb)) << show(a) << " - " << show(b);
        ASSERT_PRED2(same, (sa * sb).unpacked(), fromHardware(ha * hb)) << show(a) << " * " << show(b);
        if (b.significand != 0) {
            ASSERT_PRED2(same, (sa / sb).unpacked(), fromHardware(ha / hb)) << show(a) << " / " << show(b);
        }
        a.negative = false;
        ASSERT_PRED2(same, SoftExtended{a}.sqrt().unpacked(), fromHardware(std::sqrt(toHardware(a))))
            << "sqrt " << show(a);
    }
}

TEST(SoftExtendedAgainstHardware, ConversionsGiveTheSameBits)
{
    Random random(0xD0u);
    for (long i = 0, n = agreementCount(); i < n; ++i) {
        const UnpackedExtended a = testing::randomExtended(random, -1140, 1030);
        const double soft = SoftExtended{a}.toDouble(), hard = static_cast<double>(toHardware(a));
        ASSERT_EQ(std::bit_cast<std::uint64_t>(soft), std::bit_cast<std::uint64_t>(hard)) << show(a);
        const double d = std::bit_cast<double>(random.next());
        if (!std::isfinite(d))
            continue;
        ASSERT_PRED2(same, SoftExtended(d).unpacked(), fromHardware(d)) << d;
    }
}

#endif

} // namespace
} // namespace tolvana
