// Written by tests/reference/compare_cases.py; do not edit.
#pragma once

namespace tolvana::reference {

struct CompareCase {
    const char* a;
    const char* b;
    bool fixed; // else significant digits
    int digits;
    const char* difference; // b - a, comma separator
    const char* percent;    // "": none
};

inline constexpr CompareCase kCompareCases[] = {
    {"12,35", "12,40", true, 2, "+0,05", "+0,4"},
    {"8,000", "8,004", true, 3, "+0,004", "0,0"},
    {"8,000", "8,012", true, 3, "+0,012", "+0,2"},
    {"20,00", "20,05", true, 2, "+0,05", "+0,2"},
    {"-8,000", "-8,004", true, 3, "-0,004", "0,0"},
    {"123,5", "120,1", false, 4, "-3,4", "-2,8"},
    {"0,00", "1,25", true, 2, "+1,25", ""},
    {"0,00", "0,00", true, 2, "0,00", "0,0"},
    {"190,56", "190,56", true, 2, "0,00", "0,0"},
    {"1,500E-9", "1,600E-9", false, 4, "+1,000E-10", "+6,7"},
    {"-4,50", "2,25", true, 2, "+6,75", "+150,0"},
    {"1235", "1240", false, 4, "+5", "+0,4"},
    {"0,01235", "0,01240", false, 4, "+0,00005", "+0,4"},
    {"0,1250", "0,1251", false, 4, "+0,0001", "+0,1"},
    {"100,00", "0,00", true, 2, "-100,00", "-100,0"},
    {"3", "1", true, 0, "-2", "-66,7"},
    {"1234567890123456789", "1234567890123456788", true, 0, "-1", "0,0"},
    {"0,500", "12345,6", false, 4, "+12345,100", "+2469020,0"},
    {"359,99", "0,01", true, 2, "-359,98", "-100,0"},
};

} // namespace tolvana::reference
