// The core's own reader and writer of doubles against glibc's strtod and
// printf, which round the exact binary value correctly: random doubles at
// every precision the core writes, random decimal texts over the whole
// range, the cases where a rounding is hardest to get right, every number
// the core's own tests and fixtures hold, and the three directed rounding
// modes. A longer run of the same comparisons is the decimal fuzzer's.
#include "decimal/decimal_text.h"
#include "decimal/decimal_to_double.h"
#include "decimal/double_digits.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#if !defined(__GLIBC__)
#error "these tests hold the conversions to glibc's printf and strtod"
#endif

namespace tolvana {
namespace {

std::uint64_t bitsOf(double v)
{
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

std::string glibc(const char* format, int precision, double value)
{
    char buffer[1600];
    std::snprintf(buffer, sizeof buffer, format, precision, value);
    return buffer;
}

// What json.cpp wrote before: the first of %.15g ... %.17g that strtod reads
// back (from %.1g for a subnormal).
std::string glibcRoundTrip(double value, int fewest)
{
    char buffer[40];
    for (int digits = fewest; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        if (std::strtod(buffer, nullptr) == value)
            break;
    }
    return buffer;
}

// Every text the core writes of one double, with its precision, against printf.
void expectWrittenAsGlibcWrites(double value, int highest = 17)
{
    for (int p = 0; p <= highest; ++p) {
        ASSERT_EQ(printFixed(value, p), glibc("%.*f", p, value)) << "%." << p << "f of " << glibc("%.*a", 13, value);
        ASSERT_EQ(printScientific(value, p), glibc("%.*e", p, value))
            << "%." << p << "e of " << glibc("%.*a", 13, value);
        ASSERT_EQ(printGeneral(value, p), glibc("%.*g", p, value)) << "%." << p << "g of " << glibc("%.*a", 13, value);
    }
    const int fewest = std::fabs(value) < DBL_MIN ? 1 : 15;
    ASSERT_EQ(printRoundTrip(value, fewest), glibcRoundTrip(value, fewest)) << glibc("%.*a", 13, value);
}

// digits x 10^scale through the core's reader and through strtod.
void expectReadAsGlibcReads(bool negative, const std::string& digits, long scale)
{
    const std::string text = (negative ? "-" : "") + digits + "e" + std::to_string(scale);
    const double expected = std::strtod(text.c_str(), nullptr);
    ASSERT_EQ(bitsOf(decimalToDouble(negative, digits, scale)), bitsOf(expected)) << text;
    // The text reader takes a number past 10^310 as too large and one below
    // 10^-330 as zero before it rounds, whatever the rounding mode.
    if (std::fegetround() != FE_TONEAREST)
        return;
    const DecimalValue read = readDecimalText(text, ".");
    if (std::isinf(expected)) {
        ASSERT_EQ(read.status, DecimalValue::Status::TooLarge) << text;
    } else {
        ASSERT_EQ(read.status, DecimalValue::Status::Number) << text;
        ASSERT_EQ(bitsOf(read.value), bitsOf(expected)) << text;
    }
}

double randomFiniteDouble(std::mt19937_64& random)
{
    for (;;) {
        std::uint64_t b = random();
        double v;
        std::memcpy(&v, &b, sizeof v);
        if (std::isfinite(v))
            return v;
    }
}

TEST(WrittenAsGlibcWrites, RandomDoublesOverTheWholeRangeAtEveryPrecision)
{
    std::mt19937_64 random(20270101);
    for (int i = 0; i < 6000; ++i)
        expectWrittenAsGlibcWrites(randomFiniteDouble(random));
}

TEST(WrittenAsGlibcWrites, RandomDoublesOfEngineSizes)
{
    // Sizes a tuner types and the core computes: 10^-4 to 10^5, where the
    // two decimals of the result pattern and the ties of %.2f matter most.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> exponent(-4, 5);
    for (int i = 0; i < 6000; ++i) {
        const double v = std::pow(10.0, exponent(random)) * (random() % 2 ? 1 : -1);
        expectWrittenAsGlibcWrites(v);
        expectWrittenAsGlibcWrites(std::round(v * 1000) / 1000); // near decimal ties
    }
}

TEST(WrittenAsGlibcWrites, TheHardCasesAtEveryPrecisionToForty)
{
    const double cases[] = {
        0.0,
        -0.0,
        0.5,
        0.125,
        0.375,
        2.5,
        3.5,
        -2.5,
        2.675,
        1.005,
        0.045,
        1e23,
        9.5,
        99.5,
        999.5,
        5e-324,                  // 2^-1074
        2.2250738585072009e-308, // the largest subnormal
        DBL_MIN,
        DBL_MAX,
        9007199254740992.0,
        9007199254740993.0,
        1e22,
        1e21,
        1e15,
        1e16,
        1e17,
        0.1,
        0.2,
        0.3,
        1.0 / 3,
        2.0 / 3,
        123456789012345678901.0,
        1.5e18,
        1e18,
        0.001,
        0.00099,
        0.0001,
        1e-5,
        999999999999999.9,
        9.999999999999999e22,
        0.09999999999999999,
        0.9999999999999999,
        99.99999999999999,
        4.35,
        0.285,
        190.5649,
        68.38,
        48.87,
        9.755,
        6.025,
    };
    for (double c : cases)
        for (double v : {c, -c, std::nextafter(c, 0.0), std::nextafter(c, INFINITY)})
            if (std::isfinite(v))
                expectWrittenAsGlibcWrites(v, 40);
    // Exact ties of every position a double can hold: k + 1/2 at 10^-n.
    for (int n = 0; n < 8; ++n)
        for (int k = 0; k < 400; ++k) {
            const double tie = (k + 0.5) / std::pow(2.0, n);
            expectWrittenAsGlibcWrites(tie, 12);
        }
    // Just below and at every power of ten.
    for (int e = -323; e <= 308; ++e) {
        const double power = std::strtod(("1e" + std::to_string(e)).c_str(), nullptr);
        expectWrittenAsGlibcWrites(power, 20);
        expectWrittenAsGlibcWrites(std::nextafter(power, 0.0), 20);
    }
}

TEST(ReadAsGlibcReads, RandomTextsOfOneToFortyDigitsOverTheWholeRange)
{
    std::mt19937_64 random(1974);
    for (int i = 0; i < 60000; ++i) {
        const int count = 1 + static_cast<int>(random() % 40);
        std::string digits;
        for (int k = 0; k < count; ++k)
            digits += static_cast<char>('0' + random() % 10);
        const long scale = static_cast<long>(random() % 680) - 345 - count;
        expectReadAsGlibcReads(random() % 2 != 0, digits, scale);
    }
}

// A halfway point between two neighbouring doubles holds 54 bits, which the
// x87 long double keeps exactly: its digits, and the texts a hair above and
// below it, decide ties.
TEST(ReadAsGlibcReads, HalfwayBetweenNeighboursAndAHairEitherSide)
{
    std::mt19937_64 random(1073);
    auto halfway = [&](double low) {
        // Past the largest double the next step is 2^1024, as far again.
        const double high = std::nextafter(low, INFINITY);
        const long double step = std::isinf(high) ? static_cast<long double>(low) - std::nextafter(low, 0.0)
                                                  : static_cast<long double>(high) - low;
        const long double middle = low + step / 2;
        char buffer[1200];
        std::snprintf(buffer, sizeof buffer, "%.1100Le", middle);
        std::string text(buffer);
        const long exponent = std::strtol(text.c_str() + text.find('e') + 1, nullptr, 10);
        std::string digits = text.substr(0, 1) + text.substr(2, text.find('e') - 2);
        digits.erase(digits.find_last_not_of('0') + 1);
        const long scale = exponent - static_cast<long>(digits.size()) + 1;
        expectReadAsGlibcReads(false, digits, scale);              // the tie itself
        expectReadAsGlibcReads(false, digits + "0001", scale - 4); // a hair above
        std::string below = digits;
        std::size_t i = below.size();
        while (below[--i] == '0')
            below[i] = '9';
        --below[i];
        expectReadAsGlibcReads(false, below + "9999", scale - 4); // a hair below
        // Cut short to 17, 18 and 25 digits, as a person might type them.
        for (std::size_t cut : {17, 18, 25})
            if (digits.size() > cut)
                expectReadAsGlibcReads(false, digits.substr(0, cut), scale + static_cast<long>(digits.size() - cut));
    };
    for (int i = 0; i < 1500; ++i)
        halfway(std::fabs(randomFiniteDouble(random)));
    // From 2^52 to 2^63 a tie is an integer or a half, of at most 19 digits:
    // read as one word times a power of five.
    for (int i = 0; i < 1500; ++i)
        halfway(std::ldexp(1.0 + static_cast<double>(random() >> 12) * 0x1p-52, 52 + static_cast<int>(random() % 11)));
    for (double low : {0.0, 5e-324, 2.2250738585072009e-308, DBL_MIN, 1.0, 9007199254740992.0,
                       std::nextafter(DBL_MAX, 0.0), DBL_MAX})
        halfway(low);
}

TEST(ReadAsGlibcReads, TheHardCases)
{
    struct Text {
        const char* digits;
        long scale;
    };
    const Text texts[] = {
        {"49406564584124654", -340}, // 2^-1074
        {"24703282292062327", -340}, // below half of it: zero
        {"24703282292062328", -340}, // above half of it
        {"2470328229206232720882538", -348},
        {"22250738585072009", -324},                // the largest subnormal
        {"22250738585072014", -324},                // DBL_MIN
        {"22250738585072011", -324},                // between the two
        {"17976931348623157", 292},                 // DBL_MAX
        {"17976931348623158", 292},                 // rounds to DBL_MAX
        {"179769313486231580793728971405301", 276}, // just under the halfway past it
        {"179769313486231580793728971405303", 276}, // above: too large
        {"9007199254740993", 0},                    // 2^53 + 1: a tie, to even
        {"9007199254740995", 0},
        {"9007199254740993000000000000000000000000000000001", -33},
        {"1", 23},
        {"8589973", -24},
        {"9999999999999999", 7},
        {"99999999999999999", -17},
        {"1000000000000000000000000000000000000000001", -42},
        {"0", 0},
        {"000", 400},
        {"1", -400},
        {"1", 310},
        {"123456789012345678901234567890", -350},
        {"7", -324},
        {"3", -324},
        {"25", -325},
        {"2", -324},
    };
    for (const Text& t : texts)
        for (bool negative : {false, true})
            expectReadAsGlibcReads(negative, t.digits, t.scale);
}

// The numbers of a text as a person types them: digits, then a point or a
// comma and the digits after it, then an exponent of at most three digits.
struct TypedNumber {
    std::string digits; // the whole and the fraction's digits
    long scale;         // the power of ten they stand at
};
std::vector<TypedNumber> typedNumbers(const std::string& text)
{
    const auto digit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    std::vector<TypedNumber> numbers;
    for (std::size_t i = 0; i < text.size();) {
        if (!digit(i)) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (digit(end))
            ++end;
        std::string digits = text.substr(i, end - i);
        long fraction = 0;
        if (end < text.size() && (text[end] == '.' || text[end] == ',')) {
            const std::size_t from = ++end;
            while (digit(end))
                ++end;
            digits += text.substr(from, end - from);
            fraction = static_cast<long>(end - from);
        }
        long exponent = 0;
        if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
            std::size_t at = end + 1;
            const bool negative = at < text.size() && text[at] == '-';
            if (at < text.size() && (text[at] == '+' || text[at] == '-'))
                ++at;
            std::size_t last = at;
            while (last < at + 3 && digit(last))
                ++last;
            if (last > at) {
                exponent = std::stol(text.substr(at, last - at)) * (negative ? -1 : 1);
                end = last;
            }
        }
        numbers.push_back({std::move(digits), exponent - fraction});
        i = end;
    }
    return numbers;
}

// Every number written in the core's tests and in the stored engines of the
// web tests, read as a person types it and written back at every precision.
TEST(ReadAsGlibcReads, EveryNumberInTheCoresTestsAndFixtures)
{
    int seen = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TOLVANA_TEST_SOURCES)) {
        const std::string ext = entry.path().extension().string();
        if (entry.path().string().find("node_modules") != std::string::npos || (ext != ".cpp" && ext != ".json"))
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        for (const auto& [digits, scale] : typedNumbers(text.str())) {
            if (digits.size() > 800)
                continue;
            expectReadAsGlibcReads(false, digits, scale);
            const double value = std::strtod((digits + "e" + std::to_string(scale)).c_str(), nullptr);
            if (std::isfinite(value) && ++seen % 16 == 0)
                expectWrittenAsGlibcWrites(value);
        }
    }
    EXPECT_GT(seen, 1000); // the folder was found and read
}

class InEveryRoundingMode : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override { ASSERT_EQ(std::fesetround(GetParam()), 0); }
    void TearDown() override { std::fesetround(FE_TONEAREST); }
};

TEST_P(InEveryRoundingMode, ReadAndWrittenAsGlibcDoes)
{
    std::mt19937_64 random(5);
    for (int i = 0; i < 800; ++i) {
        const double v = randomFiniteDouble(random);
        for (int p : {0, 2, 6, 17})
            ASSERT_EQ(printScientific(v, p), glibc("%.*e", p, v)) << p << " " << glibc("%.*a", 13, v);
        ASSERT_EQ(printFixed(v, 3), glibc("%.*f", 3, v)) << glibc("%.*a", 13, v);
        std::string digits;
        for (int k = 0; k < 1 + static_cast<int>(random() % 30); ++k)
            digits += static_cast<char>('0' + random() % 10);
        expectReadAsGlibcReads(random() % 2 != 0, digits, static_cast<long>(random() % 660) - 340);
    }
    // Up to 19 digits at up to 10^27 either way, as most written doubles
    // are: read as one word times or divided by a power of five.
    for (int i = 0; i < 4000; ++i) {
        std::string digits;
        for (int k = 0; k < 1 + static_cast<int>(random() % 19); ++k)
            digits += static_cast<char>('0' + random() % 10);
        expectReadAsGlibcReads(random() % 2 != 0, digits, static_cast<long>(random() % 55) - 27);
    }
    for (const char* big : {"17976931348623158", "17976931348623159", "2", "1"})
        for (bool negative : {false, true})
            expectReadAsGlibcReads(negative, big, 292);
    for (bool negative : {false, true})
        expectReadAsGlibcReads(negative, "1", -400 + 60); // below the least subnormal
}

INSTANTIATE_TEST_SUITE_P(Modes, InEveryRoundingMode,
                         ::testing::Values(FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO),
                         [](const ::testing::TestParamInfo<int>& info) {
                             switch (info.param) {
                             case FE_UPWARD:
                                 return std::string("Upward");
                             case FE_DOWNWARD:
                                 return std::string("Downward");
                             case FE_TOWARDZERO:
                                 return std::string("TowardZero");
                             default:
                                 return std::string("ToNearest");
                             }
                         });

// The examples of the two headers.
TEST(HeaderExamples, HoldAsWritten)
{
    EXPECT_EQ(printFixed(2.675, 2), "2.67");
    EXPECT_EQ(printFixed(0.125, 2), "0.12");
    EXPECT_EQ(printFixed(-0.001, 2), "-0.00");
    EXPECT_EQ(printFixed(1e21, 0), "1000000000000000000000");
    EXPECT_EQ(printScientific(0.1, 17), "1.00000000000000006e-01");
    EXPECT_EQ(printScientific(0, 2), "0.00e+00");
    EXPECT_EQ(printGeneral(1e-5, 17), "1.0000000000000001e-05");
    EXPECT_EQ(printGeneral(1e-5, 15), "1e-05");
    EXPECT_EQ(printGeneral(100, 2), "1e+02");
    EXPECT_EQ(printGeneral(0.5, 15), "0.5");
    EXPECT_EQ(printRoundTrip(0.1, 15), "0.1");
    EXPECT_EQ(printRoundTrip(1.0 / 3, 15), "0.3333333333333333");
    EXPECT_EQ(decimalToDouble(false, "1", 0), 1.0);
    EXPECT_EQ(decimalToDouble(false, "2675", -3), 2.67499999999999982236431605997495353221893310546875);
    EXPECT_EQ(decimalToDouble(false, "9007199254740993", 0), 9007199254740992.0);
    EXPECT_EQ(decimalToDouble(false, "5", -324), 4.9406564584124654e-324);
    EXPECT_EQ(decimalToDouble(false, "24703282292062327", -340), 0.0);
    EXPECT_EQ(decimalToDouble(true, "18", 307), -INFINITY);
}

} // namespace
} // namespace tolvana
