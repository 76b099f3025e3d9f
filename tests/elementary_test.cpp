// Cosine, sine and arc tangent against MPFR's correctly rounded values at a
// 64-bit precision: every result must be the same bits, on random arguments
// (TOLVANA_ELEMENTARY_COUNT per case, default 20,000) and on the hardest ones
// known (calc/elementary_hard_cases.wc).
#include "elementary.h"
#include "failure.h"
#include "operand_patterns.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tolvana::elementary {
namespace {

using testing::Random;
using testing::same;
using testing::show;

class Mpfr {
  public:
    Mpfr() { mpfr_init2(value_, 64); }
    explicit Mpfr(UnpackedExtended u) : Mpfr()
    {
        mpfr_set_ui_2exp(value_, u.significand, u.exponent, MPFR_RNDN); // exact
        if (u.negative)
            mpfr_neg(value_, value_, MPFR_RNDN);
    }
    ~Mpfr() { mpfr_clear(value_); }
    Mpfr(const Mpfr&) = delete;
    Mpfr& operator=(const Mpfr&) = delete;
    mpfr_ptr get() { return value_; }

    UnpackedExtended unpacked()
    {
        UnpackedExtended u;
        u.negative = mpfr_signbit(value_);
        if (mpfr_zero_p(value_))
            return u;
        mpz_t z;
        mpz_init(z);
        u.exponent = static_cast<int>(mpfr_get_z_2exp(z, value_));
        mpz_abs(z, z);
        const int shift = 64 - static_cast<int>(mpz_sizeinbase(z, 2));
        mpz_mul_2exp(z, z, shift);
        u.exponent -= shift;
        u.significand = mpz_get_ui(z);
        mpz_clear(z);
        return u;
    }

  private:
    mpfr_t value_;
};

UnpackedExtended mpfrCosine(UnpackedExtended x)
{
    Mpfr in(x), out;
    mpfr_cos(out.get(), in.get(), MPFR_RNDN);
    return out.unpacked();
}

UnpackedExtended mpfrSine(UnpackedExtended x)
{
    Mpfr in(x), out;
    mpfr_sin(out.get(), in.get(), MPFR_RNDN);
    return out.unpacked();
}

UnpackedExtended mpfrArcTangent2(UnpackedExtended y, UnpackedExtended x)
{
    Mpfr a(y), b(x), out;
    mpfr_atan2(out.get(), a.get(), b.get(), MPFR_RNDN);
    return out.unpacked();
}

int count()
{
    const char* text = std::getenv("TOLVANA_ELEMENTARY_COUNT");
    return text ? std::atoi(text) : 20000;
}

// Where the arguments come from: exponents as in significand * 2^exponent.
struct ArgumentRange {
    const char* name;
    int lowestExponent;
    int highestExponent;
};

constexpr ArgumentRange kRanges[] = {
    {"below one half", -130, -65}, {"up to 256", -64, -55},   {"a timing in radians", -66, -50},
    {"up to 2^64", -50, 0},        {"up to 2^1100", 0, 1040}, {"up to the x87 limit", 1000, 16320},
    {"tiny", -16000, -130},
};

class CosineAndSine : public ::testing::TestWithParam<ArgumentRange> {};

TEST_P(CosineAndSine, AreTheCorrectlyRoundedValues)
{
    Random random(0xC05u + static_cast<unsigned>(GetParam().lowestExponent));
    for (int i = 0, n = count(); i < n; ++i) {
        const UnpackedExtended x =
            testing::randomExtended(random, GetParam().lowestExponent, GetParam().highestExponent);
        ASSERT_PRED2(same, cosine(x), mpfrCosine(x)) << "cos of " << show(x);
        ASSERT_PRED2(same, sine(x), mpfrSine(x)) << "sin of " << show(x);
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, CosineAndSine, ::testing::ValuesIn(kRanges), [](const auto& info) {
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
        mpfr_set_prec(k.get(), 256);
        mpfr_set_prec(halfPi.get(), 20000);
        mpfr_const_pi(halfPi.get(), MPFR_RNDN);
        mpfr_div_2ui(halfPi.get(), halfPi.get(), 1, MPFR_RNDN);
        mpfr_set_ui(k.get(), random.next() >> random.below(64), MPFR_RNDN);
        mpfr_mul_2si(k.get(), k.get(), random.between(0, 900), MPFR_RNDN);
        mpfr_mul(x.get(), k.get(), halfPi.get(), MPFR_RNDN); // rounded to 64 bits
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
        case 0:
            x.exponent = y.exponent + random.between(-3, 3);
            break; // near 45 degrees
        case 1:
            x.exponent = y.exponent + random.between(-70, 70);
            break; // near the axes
        case 2:
            x.exponent = y.exponent;
            x.significand = y.significand;
            break; // |y| = |x|
        default:
            break;
        }
        ASSERT_PRED2(same, arcTangent2(y, x), mpfrArcTangent2(y, x)) << "atan2 of " << show(y) << ", " << show(x);
    }
}

// y/x right on or beside a sixty-fourth, where the table takes over.
TEST(ArcTangent2, AtTheTableSteps)
{
    Random random(0x64u);
    for (int i = 0, n = count(); i < n; ++i) {
        const std::uint64_t step = 1 + random.below(64);
        const UnpackedExtended x{false, -63, std::uint64_t{1} << 63}; // 1
        UnpackedExtended y{false, -63 - 6, step << 57};               // step/64, normalised below
        while (!(y.significand >> 63)) {
            y.significand <<= 1;
            --y.exponent;
        }
        y.significand += static_cast<std::uint64_t>(random.between(-2, 2)) * (random.below(2) ? 1 : 1u << 10);
        if (!(y.significand >> 63))
            continue;
        ASSERT_PRED2(same, arcTangent2(y, x), mpfrArcTangent2(y, x)) << "atan2 of " << show(y) << ", 1";
    }
}

TEST(ArcTangent2, ZerosFollowTheSignRules)
{
    const UnpackedExtended plusZero{false, 0, 0}, minusZero{true, 0, 0};
    const UnpackedExtended one{false, -63, std::uint64_t{1} << 63}, minusOne{true, -63, std::uint64_t{1} << 63};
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
    EXPECT_EQ(pi.significand, 0xC90FDAA22168C235u);
}

TEST(CosineAndSine, OfZero)
{
    EXPECT_PRED2(same, cosine({true, 0, 0}), (UnpackedExtended{false, -63, std::uint64_t{1} << 63}));
    EXPECT_PRED2(same, sine({true, 0, 0}), (UnpackedExtended{true, 0, 0}));
}

// A line of calc/elementary_hard_cases.wc.
struct HardCase {
    std::string function;             // cos, sin or atan2
    UnpackedExtended argument, other; // for atan2: y and x
    std::string kind;                 // reduction, retry, special, overflow, underflow
    int line;
};

UnpackedExtended parseNumber(const std::string& text)
{
    // sign 0x<16 hex digits>p<exponent>
    UnpackedExtended u;
    u.negative = text.at(0) == '-';
    const std::size_t p = text.find('p');
    u.significand = std::stoull(text.substr(3, p - 3), nullptr, 16);
    u.exponent = std::stoi(text.substr(p + 1));
    return u;
}

std::vector<HardCase> hardCases()
{
    std::ifstream file(TOLVANA_HARD_CASES_FILE);
    std::vector<HardCase> cases;
    std::string text;
    for (int line = 1; std::getline(file, text); ++line) {
        text = text.substr(0, text.find('#'));
        std::istringstream words(text);
        HardCase c;
        c.line = line;
        if (!(words >> c.function))
            continue;
        std::string a, b;
        words >> a;
        c.argument = parseNumber(a);
        if (c.function == "atan2") {
            words >> b;
            c.other = parseNumber(b);
        }
        words >> c.kind;
        cases.push_back(c);
    }
    return cases;
}

UnpackedExtended ours(const HardCase& c, Probe* probe = nullptr)
{
    if (c.function == "cos")
        return cosine(c.argument, probe);
    if (c.function == "sin")
        return sine(c.argument, probe);
    return arcTangent2(c.argument, c.other, probe);
}

UnpackedExtended mpfrValue(const HardCase& c)
{
    if (c.function == "cos")
        return mpfrCosine(c.argument);
    if (c.function == "sin")
        return mpfrSine(c.argument);
    return mpfrArcTangent2(c.argument, c.other);
}

std::string describe(const HardCase& c)
{
    return "line " + std::to_string(c.line) + ": " + c.function + " " + show(c.argument) +
           (c.function == "atan2" ? " " + show(c.other) : "");
}

class HardCases : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { cases_ = new std::vector<HardCase>(hardCases()); }
    static void TearDownTestSuite() { delete cases_; }
    static std::vector<HardCase> ofKind(const std::string& kind)
    {
        std::vector<HardCase> chosen;
        for (const HardCase& c : *cases_)
            if (c.kind == kind)
                chosen.push_back(c);
        return chosen;
    }
    static std::vector<HardCase>* cases_;
};
std::vector<HardCase>* HardCases::cases_ = nullptr;

TEST_F(HardCases, AreTheCorrectlyRoundedValuesAtEveryStart)
{
    for (const std::string kind : {"reduction", "retry", "special"}) {
        const std::vector<HardCase> cases = ofKind(kind);
        ASSERT_FALSE(cases.empty()) << "no " << kind << " lines in " << TOLVANA_HARD_CASES_FILE;
        for (const HardCase& c : cases)
            for (int words : {2, 4, 8}) {
                Probe probe{.startWords = words};
                EXPECT_PRED2(same, ours(c, &probe), mpfrValue(c)) << describe(c) << ", from " << words << " words";
            }
    }
}

// A result within 2^-32 of its last bit from a midpoint is in doubt at 128
// bits, whatever the error of the 128-bit value: only a wider precision may
// round it.
TEST_F(HardCases, InTheDoubtWindowAreRoundedAtAWiderPrecision)
{
    for (const HardCase& c : ofKind("retry")) {
        Probe probe;
        ours(c, &probe);
        EXPECT_GE(probe.decidedAt, 4) << describe(c);
    }
}

// The closest arguments to a multiple of pi/2 leave more zeros at the top of
// the reduced fraction than the first take of 2/pi allows for: the
// reduction must take more words; from a first take of one word it must
// take several times.
TEST_F(HardCases, ReductionTakesMoreWordsOfTwoOverPi)
{
    for (const HardCase& c : ofKind("reduction")) {
        Probe probe;
        ours(c, &probe);
        EXPECT_GT(probe.reductionWords, 2 + 2) << describe(c);
        for (int words : {1, 2}) {
            Probe shortTake{.firstReductionWords = words};
            EXPECT_PRED2(same, ours(c, &shortTake), mpfrValue(c)) << describe(c) << ", first take " << words;
            EXPECT_GT(shortTake.reductionWords, words) << describe(c);
        }
    }
}

TEST_F(HardCases, OutsideTheRangeAreFaults)
{
    for (const auto& [kind, fault] :
         {std::pair{"overflow", FailureKind::Overflow}, {"underflow", FailureKind::Underflow}})
        for (const HardCase& c : ofKind(kind)) {
            try {
                ours(c);
                ADD_FAILURE() << describe(c) << ": no fault";
            } catch (const Failure& failure) {
                EXPECT_EQ(failure.kind(), fault) << describe(c);
            }
        }
}

// Random large arguments from a first take of one word of the fraction: the
// reduction must widen until the bits are there.
TEST(CosineAndSine, ReductionFromAShortFirstTake)
{
    Random random(0x2B1u);
    for (int i = 0, n = count() / 10; i < n; ++i) {
        const UnpackedExtended x = testing::randomExtended(random, -1, 16000);
        Probe probe{.firstReductionWords = 1};
        ASSERT_PRED2(same, cosine(x, &probe), mpfrCosine(x)) << "cos of " << show(x);
        ASSERT_PRED2(same, sine(x, &probe), mpfrSine(x)) << "sin of " << show(x);
    }
}

// The 256- and 512-bit paths, which a 128-bit result in doubt falls back
// to, give the same roundings.
TEST(WiderPrecisions, GiveTheSameBits)
{
    Random random(0x256u);
    for (int i = 0, n = count() / 10; i < n; ++i) {
        const UnpackedExtended x = testing::randomExtended(random, -80, 2000);
        const UnpackedExtended y = testing::randomExtended(random, -80, 20);
        for (int words : {4, 8}) {
            Probe probe{.startWords = words};
            ASSERT_PRED2(same, cosine(x, &probe), mpfrCosine(x)) << words << " words, cos of " << show(x);
            ASSERT_PRED2(same, sine(x, &probe), mpfrSine(x)) << words << " words, sin of " << show(x);
            ASSERT_PRED2(same, arcTangent2(y, x, &probe), mpfrArcTangent2(y, x)) << words << " words";
        }
    }
}

} // namespace
} // namespace tolvana::elementary
