// Reference conversions, written apart from the fast ones and for clarity
// only: reading by exact big-number arithmetic, writing from the exact
// decimal expansion of the double.
#pragma once

#include <string>

namespace reference {

struct Read {
    enum class Status { Number, TooLarge, Invalid } status;
    double value;
};

Read readDecimalText(const std::string& text, const std::string& separator);
std::string writeResultPattern(double value, const std::string& separator);

} // namespace reference
