#include "decimal/decimal_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace tolvana {
namespace {

using Status = DecimalValue::Status;

// Rows are written for a comma separator; under a full stop the two
// characters trade places in the text.
std::string underSeparator(std::string text, char separator)
{
    if (separator == ',')
        return text;
    for (char& c : text) {
        if (c == ',')
            c = '.';
        else if (c == '.')
            c = ',';
    }
    return text;
}

struct ReadRow {
    const char* text;
    Status status;
    double value;
};

const ReadRow kReadRows[] = {
    {"190,5649", Status::Number, 190.5649},
    {" 12 ", Status::Number, 12},
    {"-3,5", Status::Number, -3.5},
    {"+7", Status::Number, 7},
    {"007", Status::Number, 7},
    {",5", Status::Number, 0.5},
    {"5,", Status::Number, 5},
    {",", Status::Number, 0},
    {"-,", Status::Number, -0.0},
    {"1,5E2", Status::Number, 150},
    {"1,5e-1", Status::Number, 0.15},
    {"1E", Status::Number, 1},
    {"1E-", Status::Number, 1},
    {"5,E2", Status::Number, 500},
    {"2E-600", Status::Number, 0},
    {"-2E-600", Status::Number, -0.0},
    {"1E400", Status::TooLarge, 0},
    {"1E0500", Status::TooLarge, 0},
    {"1E5000", Status::Invalid, 0},
    {"1E4999", Status::Invalid, 0},
    {"1E-4999", Status::Number, 0},   // 499 is below 500, so a fourth digit is read
    {"1E-5000", Status::Invalid, 0},  // 500 after three digits: the 0 is left over
    {"1E-0499", Status::Number, 0},
    {"1E0499", Status::TooLarge, 0},
    {"1E4932", Status::TooLarge, 0},
    {"1,18E4932", Status::TooLarge, 0},
    {"1,19E4932", Status::Invalid, 0},
    {" ", Status::Invalid, 0},
    {"   ", Status::Invalid, 0},
    {"", Status::Invalid, 0},
    {"-", Status::Invalid, 0},
    {"+", Status::Invalid, 0},
    {"E5", Status::Invalid, 0},
    {"1.5", Status::Invalid, 0},
    {"1.000", Status::Invalid, 0},
    {"1 000", Status::Invalid, 0},
    {"1,2,3", Status::Invalid, 0},
    {"--5", Status::Invalid, 0},
    {"1e5x", Status::Invalid, 0},
    {"\t1", Status::Invalid, 0},
    {"1\t", Status::Invalid, 0},
    {"inf", Status::Invalid, 0},
    {"nan", Status::Invalid, 0},
    {"0x10", Status::Invalid, 0},
    {"1e+", Status::Number, 1},
    {"1e+2", Status::Number, 100},
    {"1e2 ", Status::Number, 100},
    {"1 e2", Status::Invalid, 0},
    {"4,9406564584124654E-324", Status::Number, 4.9406564584124654e-324},
    {"2,4703282292062327E-324", Status::Number, 0}, // below half the least subnormal
    {"2,4703282292062328E-324", Status::Number, 4.9406564584124654e-324},
    {"2,2250738585072014E-308", Status::Number, 2.2250738585072014e-308},
    {"1,7976931348623157E308", Status::Number, 1.7976931348623157e308},
    {"1,7976931348623158E308", Status::Number, 1.7976931348623157e308},
    {"1,797693134862315807938E308", Status::TooLarge, 0}, // past halfway to 2^1024
    {"1,797693134862315807937E308", Status::Number, 1.7976931348623157e308},
    {"9007199254740993", Status::Number, 9007199254740992}, // a tie, to even
    {"9007199254740995", Status::Number, 9007199254740996}, // a tie, to even
    {"9007199254740993,0000000000000000000001", Status::Number, 9007199254740994},
};

class ReadDecimalText : public testing::TestWithParam<char> {};

TEST_P(ReadDecimalText, FollowsTheTable)
{
    const char separator = GetParam();
    for (const ReadRow& row : kReadRows) {
        const std::string text = underSeparator(row.text, separator);
        SCOPED_TRACE("text '" + text + "' under '" + separator + "'");
        const DecimalValue read = readDecimalText(text, std::string(1, separator));
        ASSERT_EQ(read.status, row.status);
        if (row.status == Status::Number) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(read.value), std::bit_cast<std::uint64_t>(row.value))
                << read.value << " against " << row.value;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, ReadDecimalText, testing::Values(',', '.'),
                         [](const auto& info) { return info.param == ',' ? "Comma" : "FullStop"; });

TEST(ReadDecimalTextFullStop, AcceptsOnlyTheFullStop)
{
    EXPECT_EQ(readDecimalText("190.5649", ".").value, 190.5649);
    EXPECT_EQ(readDecimalText("1.000", ".").value, 1);
    EXPECT_EQ(readDecimalText("190,5649", ".").status, Status::Invalid);
    EXPECT_EQ(readDecimalText("1,5", ".").status, Status::Invalid);
    EXPECT_EQ(readDecimalText("5,04762", ".").status, Status::Invalid);
    EXPECT_EQ(readDecimalText("1,67", ".").status, Status::Invalid);
    for (const char* everywhere : {"43", "90", "15", "45"})
        EXPECT_EQ(readDecimalText(everywhere, ".").status, Status::Number) << everywhere;
}

TEST(ReadDecimalTextSeparator, TakesAMultiByteCharacter)
{
    const std::string momayyez = "\xd9\xab"; // U+066B, the Arabic decimal separator
    EXPECT_EQ(readDecimalText("1" + momayyez + "5", momayyez).value, 1.5);
    EXPECT_EQ(readDecimalText("1,5", momayyez).status, Status::Invalid);
    EXPECT_EQ(readDecimalText("1\xd9", momayyez).status, Status::Invalid);
}

// The limit 2^16384 applies to the whole number N of the digits too, not only
// to the value they stand for after the exponent.
TEST(ReadDecimalTextLimit, CountsTheDigitsBeforeTheExponent)
{
    const std::string manyDigits = "1" + std::string(4940, '0');
    EXPECT_EQ(readDecimalText(manyDigits + "E-499", ",").status, Status::Invalid);
    EXPECT_EQ(readDecimalText("," + manyDigits, ",").status, Status::Invalid);
    const std::string fewer = "1" + std::string(4900, '0');
    EXPECT_EQ(readDecimalText("," + fewer, ",").status, Status::Number);
    EXPECT_EQ(readDecimalText("," + std::string(6000, '0') + "1", ",").value, 0);
}

// 2^16384 in decimal, by repeated squaring of decimal digits.
std::string twoTo16384()
{
    std::vector<int> number{2}; // least significant digit first
    for (int i = 0; i < 14; ++i) {
        std::vector<int> square(number.size() * 2, 0);
        for (std::size_t a = 0; a < number.size(); ++a)
            for (std::size_t b = 0; b < number.size(); ++b)
                square[a + b] += number[a] * number[b];
        for (std::size_t k = 0; k + 1 < square.size(); ++k) {
            square[k + 1] += square[k] / 10;
            square[k] %= 10;
        }
        while (square.size() > 1 && square.back() == 0)
            square.pop_back();
        number = square;
    }
    std::string digits;
    for (auto it = number.rbegin(); it != number.rend(); ++it)
        digits += static_cast<char>('0' + *it);
    return digits;
}

TEST(ReadDecimalTextLimit, StopsExactlyAtTwoTo16384)
{
    const std::string limit = twoTo16384();
    ASSERT_EQ(limit.size(), 4933u);
    ASSERT_EQ(limit.substr(0, 12), "118973149535");
    std::string below = limit;
    --below.back(); // 2^16384 ends in 6
    EXPECT_EQ(readDecimalText(limit, ",").status, Status::Invalid);
    EXPECT_EQ(readDecimalText(below, ",").status, Status::TooLarge);
    EXPECT_EQ(readDecimalText(limit.substr(0, 1) + "," + limit.substr(1) + "E4932", ",").status, Status::Invalid);
    EXPECT_EQ(readDecimalText(below.substr(0, 1) + "," + below.substr(1) + "E4932", ",").status, Status::TooLarge);
    EXPECT_EQ(readDecimalText(below + "E-4932", ",").status, Status::Number);
    EXPECT_EQ(readDecimalText(limit + "E-4932", ",").status, Status::Invalid);
}

TEST(ReadDecimalTextRounding, DecidesOnDigitsFarBeyondTheSeventeenth)
{
    // 1 + 2^-53 is halfway between 1 and the next double; a trailing 1 far out
    // lifts it above the tie.
    const std::string half = "1,00000000000000011102230246251565404236316680908203125";
    EXPECT_EQ(readDecimalText(half, ",").value, 1.0);
    EXPECT_EQ(readDecimalText(half + std::string(900, '0') + "1", ",").value, std::nextafter(1.0, 2.0));
}

struct WriteRow {
    double value;
    const char* text;
};

const WriteRow kWriteRows[] = {
    {190.5649, "190,56"},
    {1234.5678, "1234,57"},
    {12.3, "12,3"},
    {2, "2"},
    {360, "360"},
    {1000000, "1000000"},
    {99.999, "100"},
    {0.5, ",5"},
    {0.05, ",05"},
    {0.0999, ",1"},
    {-1.5, "-1,5"},
    {-0.5, "-,5"},
    {0.125, ",13"},
    {123456789.125, "123456789,13"},
    {2.675, "2,67"},
    {1.005, "1"},
    {1.015, "1,01"},
    {0.005, ",01"},
    {-0.005, "-,01"},
    {-0.006, "-,01"},
    {0.004, ",00"},
    {-0.004, ",00"},
    {0.001, ",00"},
    {0.00099, ""},
    {-3.7e-13, ""},
    {0.0, ""},
    {-0.0, ""},
    {999999999999999872.0, "999999999999999872"},
    {1e18, "1E18"},
    {1.5e18, "1,5E18"},
    {1e20, "1E20"},
    {123456789012345678901.0, "1,23456789012346E20"},
    {-2.5e300, "-2,5E300"},
    {39.70187, "39,7"},
    {0.995, ",99"}, // the double lies below 0.995
    {0.9951, "1"},
    {9.995, "9,99"}, // the double lies below 9.995
    {9.9951, "10"},
    {1e15 + 0.5, "1000000000000000,5"},
    {1e16, "10000000000000000"},
    {1.7976931348623157e308, "1,79769313486232E308"},
    {1e23, "1E23"}, // the double lies below 10^23 and rounds up to it
    {4.9406564584124654e-324, ""},
};

class WriteResultPattern : public testing::TestWithParam<char> {};

TEST_P(WriteResultPattern, FollowsTheTable)
{
    const char separator = GetParam();
    for (const WriteRow& row : kWriteRows) {
        SCOPED_TRACE(testing::Message() << "value " << row.value << " under '" << separator << "'");
        EXPECT_EQ(writeResultPattern(row.value, std::string(1, separator)), underSeparator(row.text, separator));
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, WriteResultPattern, testing::Values(',', '.'),
                         [](const auto& info) { return info.param == ',' ? "Comma" : "FullStop"; });

// Every text the writer makes is decimal text under the same separator and
// reads back to the number it shows. The oracle is the C library's reading
// of the same text with a full stop, after our reader has accepted it.
class WrittenTextsReadBack : public testing::TestWithParam<char> {};

TEST_P(WrittenTextsReadBack, OverEveryBinade)
{
    const char separator = GetParam();
    const std::string sep(1, separator);
    std::mt19937_64 random(20041224);
    for (std::uint64_t exponent = 0; exponent < 2047; ++exponent) {
        for (int i = 0; i < 40; ++i) {
            const std::uint64_t bits = (random() & 0x800FFFFFFFFFFFFFull) | (exponent << 52);
            const double value = std::bit_cast<double>(bits);
            const std::string text = writeResultPattern(value, sep);
            if (text.empty()) {
                ASSERT_LT(std::fabs(value), 0.001) << value;
                continue;
            }
            std::string cText = text;
            for (char& c : cText) {
                if (c == separator)
                    c = '.';
            }
            const DecimalValue read = readDecimalText(text, sep);
            ASSERT_EQ(read.status, Status::Number) << text;
            ASSERT_EQ(read.value, std::strtod(cText.c_str(), nullptr)) << text;
            // Two decimals at most: the written number lies within 0.005 of
            // the value below 10^15, and within 15 significant digits above 10^18.
            if (std::fabs(value) < 1e15) {
                ASSERT_LE(std::fabs(read.value - value), 0.005 + 1e-15 * std::fabs(value)) << text;
            } else if (std::fabs(value) >= 1e18) {
                ASSERT_LE(std::fabs(read.value - value), 5.1e-15 * std::fabs(value)) << text;
            }
        }
    }
}

// General notation keeps 15 digits, and at the top of the range they round
// past the largest double: the text shows a number beyond the double range,
// and reading it gives the too-large outcome, never a different number.
TEST(WrittenTextsReadBack, ExceptPastTheLargestDouble)
{
    const double largest = 1.7976931348623157e308;
    EXPECT_EQ(writeResultPattern(largest, ","), "1,79769313486232E308");
    EXPECT_EQ(readDecimalText("1,79769313486232E308", ",").status, Status::TooLarge);
    EXPECT_EQ(writeResultPattern(1.7976931348623155e308, ","), "1,79769313486232E308");
    EXPECT_EQ(writeResultPattern(1.797693134862315e308, ","), "1,79769313486231E308");
    EXPECT_EQ(readDecimalText("1,79769313486231E308", ",").value, 1.79769313486231e308);
}

INSTANTIATE_TEST_SUITE_P(Separators, WrittenTextsReadBack, testing::Values(',', '.'),
                         [](const auto& info) { return info.param == ',' ? "Comma" : "FullStop"; });

} // namespace
} // namespace tolvana
