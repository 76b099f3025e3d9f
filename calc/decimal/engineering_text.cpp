#include "decimal/engineering_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace tolvana {
namespace {

// The exact decimal expansion rounded to `precision` places (fixed) or
// significant digits after the first (scientific). Both to_chars and glibc's
// printf round the exact binary value, ties to even.
std::string format(double value, int precision, bool scientific)
{
    char buffer[400];
#if defined(__cpp_lib_to_chars) && !defined(TOLVANA_NO_FLOAT_CHARCONV)
    const auto done = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    scientific ? std::chars_format::scientific : std::chars_format::fixed, precision);
    return std::string(buffer, done.ptr);
#else
    const int length = std::snprintf(buffer, sizeof buffer, scientific ? "%.*e" : "%.*f", precision, value);
    return std::string(buffer, static_cast<std::size_t>(length));
#endif
}

std::string withSeparator(std::string text, std::string_view separator)
{
    const auto point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

// A result that rounds to zero is written without its sign.
std::string unsignedZero(std::string text)
{
    if (!text.empty() && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

} // namespace

std::string writeFixed(double value, int decimals, std::string_view separator)
{
    return withSeparator(unsignedZero(format(value, decimals, false)), separator);
}

std::string writeSignificant(double value, int digits, std::string_view separator)
{
    if (value == 0)
        return writeFixed(0, digits - 1, separator);
    // The decimal exponent after rounding to `digits` significant digits.
    const std::string scientific = format(value, digits - 1, true);
    const int exponent = std::stoi(scientific.substr(scientific.find('e') + 1));
    if (exponent >= digits - 1)
        return writeFixed(value, 0, separator);
    if (exponent >= -6)
        return writeFixed(value, digits - 1 - exponent, separator);
    std::string mantissa = scientific.substr(0, scientific.find('e'));
    return withSeparator(mantissa, separator) + "E" + std::to_string(exponent);
}

} // namespace tolvana
