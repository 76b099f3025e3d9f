#include "decimal/engineering_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvana {
namespace {

struct FixedRow {
    double value;
    int decimals;
    const char* text;
};

const FixedRow kFixedRows[] = {
    {190.5649, 2, "190,56"},
    {0.5, 3, "0,500"},
    {-0.001, 2, "0,00"}, // no minus before a written zero
    {-0.0, 2, "0,00"},
    {-1.25, 1, "-1,2"},  // an exact tie, to even
    {-1.35, 1, "-1,4"},  // the double lies above 1.35
    {2.675, 2, "2,67"},  // the double lies below 2.675
    {2.5, 0, "2"},
    {3.5, 0, "4"},
    {0.0005, 3, "0,001"}, // the double lies above 0.0005
    {99.9996, 3, "100,000"},
    {1e21, 0, "1000000000000000000000"},
};

TEST(WriteFixed, RoundsTheExactValueOnce)
{
    for (const auto& row : kFixedRows) {
        EXPECT_EQ(writeFixed(row.value, row.decimals, ","), row.text) << row.value;
        std::string point = row.text;
        for (char& c : point)
            if (c == ',')
                c = '.';
        EXPECT_EQ(writeFixed(row.value, row.decimals, "."), point) << row.value;
    }
}

struct SignificantRow {
    double value;
    const char* text;
};

const SignificantRow kSignificantRows[] = {
    {0.0123456, "0,01235"},
    {0.012355, "0,01235"}, // the double lies below the tie
    {0.012345, "0,01235"}, // and this one above it
    {1.5, "1,500"},
    {123.456, "123,5"},
    {999.96, "1000"},      // rounding carries into a new digit
    {9999.6, "10000"},
    {12345.6, "12346"},
    {0.099996, "0,1000"},
    {0.0, "0,000"},
    {-0.5, "-0,5000"},
    {1e-6, "0,000001000"},
    {1.5e-9, "1,500E-9"},
    {-2.25e-12, "-2,250E-12"},
};

TEST(WriteSignificant, KeepsAtLeastFourDigits)
{
    for (const auto& row : kSignificantRows)
        EXPECT_EQ(writeSignificant(row.value, 4, ","), row.text) << row.value;
}

TEST(WriteSignificant, WritesTheGivenSeparator)
{
    EXPECT_EQ(writeSignificant(0.0123456, 4, "."), "0.01235");
    EXPECT_EQ(writeSignificant(1.5e-9, 4, "\u066b"), "1\u066b500E-9");
}

} // namespace
} // namespace tolvana
