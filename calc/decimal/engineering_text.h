// Results of the engineering pages written as an engineer reads them: a fixed
// number of decimals, or a least number of significant digits, with a leading
// zero before the separator. Every digit is the double's exact decimal
// expansion rounded once to nearest, ties to even. The separator is passed in.
#pragma once

#include <string>
#include <string_view>

namespace tolvana {

// A fixed number of decimals. With ",":
//   writeFixed(190.5649, 2) -> "190,56"     writeFixed(0.5, 3)    -> "0,500"
//   writeFixed(-0.001, 2)   -> "0,00"       writeFixed(-1.25, 1)  -> "-1,2"
//   writeFixed(2.5, 0)      -> "2"          writeFixed(1e21, 0)   -> "1000000000000000000000"
std::string writeFixed(double value, int decimals, std::string_view separator);

// At least `digits` significant digits: all digits before the separator are
// kept, and decimals only as far as the least count needs. With "," and 4:
//   0.0123456 -> "0,01235"    1.5 -> "1,500"    123.456 -> "123,5"
//   9999.6    -> "10000"      12345.6 -> "12346"    0 -> "0,000"
//   1.5e-9    -> "1,500E-9" (below 1E-6 in scientific notation)
std::string writeSignificant(double value, int digits, std::string_view separator);

} // namespace tolvana
