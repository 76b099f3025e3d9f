// Numbers as they stand in the fields: decimal text read by the calculator's
// own rules, and results written in the pattern "#.##". The decimal separator
// is one character (UTF-8 encoded) passed in by the caller; nothing here asks
// the system for it.
#pragma once

#include <string>
#include <string_view>

namespace tolvana {

struct DecimalValue {
    enum class Status {
        Number,   // value holds the number rounded to double (ties to even)
        TooLarge, // beyond the double range but below 2^16384
        Invalid   // not decimal text: the conversion error
    };
    Status status;
    double value;
};

// Reads decimal text: blanks, sign, digits, separator, digits, exponent,
// blanks, and nothing else. Only the space counts as a blank. With ",":
//   "190,5649"  -> 190.5649        " 12 "   -> 12        ",5"    -> 0.5
//   ","         -> 0               "-,"     -> -0        "1E"    -> 1
//   "5,E2"      -> 500             "2E-600" -> 0         "1E400" -> TooLarge
//   "1E0500"    -> TooLarge        "1E5000" -> Invalid (exponent stops at 500)
//   "1E4999"    -> Invalid (2^16384 or more)
//   "1.5", "1 000", "\t1", "-", "E5", "" -> Invalid
// With ".": "1.000" -> 1 and "1,5" -> Invalid.
DecimalValue readDecimalText(std::string_view text, std::string_view separator) noexcept;

// Writes a finite double in the result pattern "#.##". With ",":
//   190.5649 -> "190,56"      0.5    -> ",5"       -0.5   -> "-,5"
//   99.999   -> "100"         0.125  -> ",13" (a tie rounds up here)
//   2.675    -> "2,67" (the double lies below 2.675)
//   0.004    -> ",00"         -0.004 -> ",00"      0.00099 -> ""
//   0, -0    -> ""            1e18   -> "1E18"     1.5e18  -> "1,5E18"
//   123456789012345678901 -> "1,23456789012346E20"
std::string writeResultPattern(double value, std::string_view separator);

} // namespace tolvana
