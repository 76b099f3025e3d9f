// The one rounding of the portable type, the elementary functions' rounding
// with doubt, and the x87 range both hold to.
#include "arithmetic/elementary.h"
#include "arithmetic/failure.h"
#include "operand_patterns.h"
#include "arithmetic/rounding_in_doubt.h"
#include "arithmetic/soft_extended.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace tolvana {
namespace {

using testing::same;
using testing::show;
using u64 = std::uint64_t;

// The allowance the error bound asks for, 2^32 units, written out: the tests
// hold the code to it rather than follow the constant.
constexpr u64 kTop = u64{1} << 63, kHalf = kTop, kMargin = u64{1} << 32;

struct RoundCase {
    const char* name;
    u64 significand, roundWord;
    bool sticky;
    u64 expected;
    int exponentStep; // 1 when the rounding carried into a new power of two
};

// clang-format off
const RoundCase kRoundCases[] = {
    {"BelowHalf_Down",          kTop | 1, kHalf - 1, true,  kTop | 1, 0},
    {"Half_EvenStays",          kTop,     kHalf,     false, kTop,     0},
    {"Half_OddUp",              kTop | 1, kHalf,     false, kTop | 2, 0},
    {"HalfAndSticky_Up",        kTop,     kHalf,     true,  kTop | 1, 0},
    {"StickyAlone_Down",        kTop | 1, 0,         true,  kTop | 1, 0},
    {"AboveHalf_Up",            kTop,     kHalf + 1, false, kTop | 1, 0},
    {"AllOnesUp_CarriesToTop",  ~u64{0},  kHalf + 1, false, kTop,     1},
    {"AllOnesTie_CarriesToTop", ~u64{0},  kHalf,     false, kTop,     1},
};
// clang-format on

void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.name; }

class RoundPack : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundPack, RoundsToNearestWithTiesToEven)
{
    const RoundCase& c = GetParam();
    for (bool negative : {false, true}) {
        const UnpackedExtended r = roundPack(negative, -63, c.significand, c.roundWord, c.sticky);
        EXPECT_PRED2(same, r, (UnpackedExtended{negative, -63 + c.exponentStep, c.expected}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundPack, ::testing::ValuesIn(kRoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

FailureKind faultOf(auto&& computation)
{
    try {
        computation();
    } catch (const Failure& failure) {
        return failure.kind();
    }
    return FailureKind::Conversion; // no fault
}

TEST(RoundPack, FaultsOutsideTheX87Range)
{
    EXPECT_PRED2(same, roundPack(false, kHighestExtendedExponent, ~u64{0}, 0, false),
                 (UnpackedExtended{false, kHighestExtendedExponent, ~u64{0}}));
    EXPECT_EQ(faultOf([] { roundPack(false, kHighestExtendedExponent, ~u64{0}, kHalf, false); }),
              FailureKind::Overflow); // carries past the largest
    EXPECT_EQ(faultOf([] { roundPack(true, kLowestExtendedExponent - 1, ~u64{0}, 0, false); }), FailureKind::Underflow);
    EXPECT_PRED2(same, roundPack(true, kLowestExtendedExponent - 1, ~u64{0}, kHalf, false),
                 (UnpackedExtended{true, kLowestExtendedExponent, kTop})); // carries up into the range
}

TEST(SoftExtendedRange, ResultsOutsideItAreFaults)
{
    const SoftExtended largest{UnpackedExtended{false, kHighestExtendedExponent, ~u64{0}}};
    const SoftExtended smallest{UnpackedExtended{false, kLowestExtendedExponent, kTop}};
    const SoftExtended two = 2, half = 0.5;
    EXPECT_EQ(faultOf([&] { return largest * two; }), FailureKind::Overflow);
    EXPECT_EQ(faultOf([&] { return largest + largest; }), FailureKind::Overflow);
    EXPECT_EQ(faultOf([&] { return largest / half; }), FailureKind::Overflow);
    EXPECT_EQ(faultOf([&] { return smallest * half; }), FailureKind::Underflow);
    EXPECT_EQ(faultOf([&] { return smallest / two; }), FailureKind::Underflow);
    EXPECT_EQ(faultOf([&] { return SoftExtended{UnpackedExtended{false, 20000, kTop}}; }), FailureKind::Overflow);
    EXPECT_EQ(faultOf([&] { return SoftExtended{UnpackedExtended{false, -20000, kTop}}; }), FailureKind::Underflow);
    EXPECT_THROW(SoftExtended{(UnpackedExtended{false, 0, 1})}, std::invalid_argument);
    // At the ends themselves, no fault.
    EXPECT_PRED2(same, (largest * SoftExtended(1)).unpacked(), largest.unpacked());
    EXPECT_PRED2(same, (smallest * SoftExtended(1)).unpacked(), smallest.unpacked());
    EXPECT_EQ(faultOf([&] { return largest.sqrt() * smallest.sqrt(); }), FailureKind::Conversion);
}

TEST(ElementaryRange, ArgumentsOutsideItAreFaults)
{
    const UnpackedExtended beyond{false, 20000, 0xC000000000000001u}, below{false, kLowestExtendedExponent - 1, kTop};
    const UnpackedExtended one{false, -63, kTop};
    EXPECT_EQ(faultOf([&] { elementary::cosine(beyond); }), FailureKind::Overflow);
    EXPECT_EQ(faultOf([&] { elementary::sine(beyond); }), FailureKind::Overflow);
    EXPECT_EQ(faultOf([&] { elementary::arcTangent2(one, beyond); }), FailureKind::Overflow);
    EXPECT_EQ(faultOf([&] { elementary::cosine(below); }), FailureKind::Underflow);
    EXPECT_EQ(faultOf([&] { elementary::arcTangent2(below, one); }), FailureKind::Underflow);
    // A ratio whose arc tangent falls below the range.
    const UnpackedExtended smallest{false, kLowestExtendedExponent, kTop};
    const UnpackedExtended largest{false, kHighestExtendedExponent, ~u64{0}};
    EXPECT_EQ(faultOf([&] { elementary::arcTangent2(smallest, largest); }), FailureKind::Underflow);
    EXPECT_THROW(elementary::cosine({false, 0, 12345}), std::invalid_argument);
}

// The rounding with doubt on its own: a 128-bit result whose round word
// lies within 2^32 units of the midpoint is sent back; one unit further out,
// or on the last try, it is rounded.
struct DoubtCase {
    const char* name;
    u64 roundWord;
    bool inDoubt;
    u64 rounded; // the significand after rounding 0x8000000000000001
};

// clang-format off
const DoubtCase kDoubtCases[] = {
    {"FarBelow",             0,                    false, kTop | 1},
    {"JustOutsideBelow",     kHalf - kMargin - 1,  false, kTop | 1},
    {"AtTheMarginBelow",     kHalf - kMargin,      true,  kTop | 1},
    {"TwoUnitsBelow",        kHalf - 2,            true,  kTop | 1},
    {"AtTheMidpoint",        kHalf,                true,  kTop | 2},
    {"ThreeUnitsAbove",      kHalf + 3,            true,  kTop | 2},
    {"HalfTheMarginAbove",   kHalf + kMargin / 2,  true,  kTop | 2},
    {"AtTheMarginAbove",     kHalf + kMargin,      true,  kTop | 2},
    {"JustOutsideAbove",     kHalf + kMargin + 1,  false, kTop | 2},
    {"FarAbove",             ~u64{0},              false, kTop | 2},
};
// clang-format on

void PrintTo(const DoubtCase& c, std::ostream* os) { *os << c.name; }

class RoundingInDoubt : public ::testing::TestWithParam<DoubtCase> {};

TEST_P(RoundingInDoubt, TwoWords)
{
    const DoubtCase& c = GetParam();
    elementary::MultiWord<2> w;
    w.limbs = {kTop | 1, c.roundWord};
    w.exponent = 1;
    const std::optional<UnpackedExtended> first = elementary::roundUnlessInDoubt(w, false);
    EXPECT_EQ(!first.has_value(), c.inDoubt);
    const std::optional<UnpackedExtended> last = elementary::roundUnlessInDoubt(w, true);
    ASSERT_TRUE(last.has_value());
    EXPECT_PRED2(same, *last, (UnpackedExtended{false, -63, c.rounded}));
    if (first) {
        EXPECT_PRED2(same, *first, *last);
    }
}

// At four words the margin is counted in units of the last word: the words
// between the round word and the last must be all zeros above the midpoint
// or all ones below it.
TEST_P(RoundingInDoubt, FourWords)
{
    const DoubtCase& c = GetParam();
    const bool above = c.roundWord >= kHalf;
    const u64 distance = above ? c.roundWord - kHalf : kHalf - c.roundWord;
    elementary::MultiWord<4> w;
    if (distance <= kMargin + 1)
        w.limbs = {kTop | 1, above ? kHalf : kHalf - 1, above ? 0 : ~u64{0}, above ? distance : 0 - distance};
    else // the same round word, now 2^128 times as far in units of the last word
        w.limbs = {kTop | 1, c.roundWord, 0, 0};
    w.exponent = 1;
    const std::optional<UnpackedExtended> first = elementary::roundUnlessInDoubt(w, false);
    EXPECT_EQ(!first.has_value(), c.inDoubt);
    const std::optional<UnpackedExtended> last = elementary::roundUnlessInDoubt(w, true);
    ASSERT_TRUE(last.has_value());
    EXPECT_PRED2(same, *last, (UnpackedExtended{false, -63, c.rounded}));
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundingInDoubt, ::testing::ValuesIn(kDoubtCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tolvana
