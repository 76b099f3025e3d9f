/*
 * Converts between decimal text and doubles without relying on floating-point rounding. Reading
 * gathers the digits into one integer, moves the decimal exponent into a fraction a / b of big
 * integers, and rounds that fraction once to the nearest double. Writing starts from the full
 * decimal expansion of the double and rounds its digit string, first to 18 significant digits and
 * then to the shorter form shown. The caller supplies the decimal separator in both directions,
 * and no state is kept between calls.
 */
#include "reference_conversions.h"

#include "big_integer.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace reference {
namespace {

bool digit(char c) { return '0' <= c && c <= '9'; }

// floor(a / b) for a quotient below 2^62, with the remainder left in a.
std::uint64_t divide(BigInteger& a, const BigInteger& b)
{
    std::uint64_t quotient = 0;
    // Binary long division: each shift tries one quotient bit, highest first. When a is shorter
    // than b the loop does not run and the quotient is 0.
    for (int shift = a.bitLength() - b.bitLength(); shift >= 0; --shift) {
        BigInteger shifted = b;
        shifted.shiftLeft(shift);
        if (compare(shifted, a) <= 0) {
            a.subtract(shifted);
            quotient |= std::uint64_t{1} << shift;
        }
    }
    return quotient;
}

// The double nearest to a / b (ties to even), infinity beyond the range.
double nearestDouble(BigInteger a, BigInteger b)
{
    // The difference in bit lengths is floor(log2(a / b)) or one more; the comparison below
    // settles which. For 4 / 7 it starts at 0 and drops to -1.
    int e = a.bitLength() - b.bitLength();
    {
        BigInteger lhs = a, rhs = b;
        if (e >= 0)
            rhs.shiftLeft(e);
        else
            lhs.shiftLeft(-e);
        if (compare(lhs, rhs) < 0)
            --e;
    }
    if (e > 1100)
        return HUGE_VAL;
    // The weight of the last bit kept. A normal result gets a 53-bit q; holding e at -1022 stops
    // the weight at 2^-1074, so subnormals are rounded once, at their own precision.
    const int quantum = (e < -1022 ? -1022 : e) - 52;
    if (quantum >= 0)
        b.shiftLeft(quantum);
    else
        a.shiftLeft(-quantum);
    std::uint64_t q = divide(a, b); // a now holds the remainder
    // Comparing twice the remainder with b tells below, at or above half without a fraction.
    a.shiftLeft(1);
    const int half = compare(a, b);
    if (half > 0 || (half == 0 && (q & 1)))
        ++q;
    // A q rounded up to 2^53 is still exact as a double, and ldexp gives infinity when the result
    // is out of range.
    return std::ldexp(static_cast<double>(q), quantum);
}

} // namespace

Read readDecimalText(const std::string& text, const std::string& separator)
{
    const Read invalid{Read::Status::Invalid, 0};
    std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return invalid;
    std::size_t end = text.find_last_not_of(' ') + 1;
    std::string body = text.substr(begin, end - begin);

    std::size_t i = 0;
    bool negative = false;
    if (body[i] == '+' || body[i] == '-')
        negative = body[i++] == '-';
    std::string mantissa; // all digits
    std::size_t fractionDigits = 0;
    bool seenSeparator = false, seenAny = false;
    while (i < body.size()) {
        if (digit(body[i])) {
            mantissa += body[i++];
            if (seenSeparator)
                ++fractionDigits;
            seenAny = true;
        } else if (!seenSeparator && body.compare(i, separator.size(), separator) == 0) {
            // Digits are optional on either side of the separator, so "5," and ",5" both pass.
            seenSeparator = true;
            seenAny = true;
            i += separator.size();
        } else {
            break;
        }
    }
    if (!seenAny)
        return invalid;
    long exponent = 0;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        bool minus = false;
        if (i < body.size() && (body[i] == '+' || body[i] == '-'))
            minus = body[i++] == '-';
        // Stops once the exponent reaches 500, so 4999 is the largest it can take. In "1e5000" the
        // last 0 is left over and the text is refused below.
        while (i < body.size() && digit(body[i]) && exponent < 500)
            exponent = exponent * 10 + (body[i++] - '0');
        if (minus)
            exponent = -exponent;
    }
    if (i != body.size())
        return invalid;

    // The digits alone, separator ignored, must stay below 2^16384, whatever the exponent.
    const BigInteger n = BigInteger::fromDecimal(mantissa);
    BigInteger limit(1);
    limit.shiftLeft(16384);
    if (compare(n, limit) >= 0)
        return invalid;
    if (n.isZero())
        return {Read::Status::Number, negative ? -0.0 : 0.0};
    // "12,5e3" gives digits 125 and scale 3 - 1 = 2, hence 12500.
    const long scale = exponent - static_cast<long>(fractionDigits);
    if (scale > 5000)
        return invalid;
    // With n below 2^16384, under 10^4933, the value here is under 10^-467 and rounds to zero; the
    // sign is kept.
    if (scale < -5400) // far below the least subnormal
        return {Read::Status::Number, negative ? -0.0 : 0.0};
    BigInteger a = n, b(1);
    if (scale >= 0)
        a = BigInteger::fromDecimal(mantissa + std::string(static_cast<std::size_t>(scale), '0'));
    else
        b = powerOfTen(static_cast<int>(-scale));
    // The value reaches 2^16384 when a >= 2^16384 * b.
    BigInteger bound = b;
    bound.shiftLeft(16384);
    if (compare(a, bound) >= 0)
        return invalid;
    const double value = nearestDouble(a, b);
    // Beyond double but below 2^16384, such as 1e400, is TooLarge; 1e4940 is already Invalid.
    if (std::isinf(value))
        return {Read::Status::TooLarge, 0};
    return {Read::Status::Number, negative ? -value : value};
}

std::string writeResultPattern(double value, const std::string& separator)
{
    if (value == 0)
        return "";
    std::vector<char> buffer(1500);
    // 1074 decimals show every double exactly, as its lowest possible bit is 2^-1074.
    std::snprintf(buffer.data(), buffer.size(), "%.1074f", std::fabs(value));
    const std::string expansion(buffer.data());
    const std::size_t point = expansion.find('.');
    const std::string all = expansion.substr(0, point) + expansion.substr(point + 1);
    const std::size_t first = all.find_first_not_of('0');
    // The value is 0.ddd * 10^E: 123.45 has E = 3, 0.05 has E = -1.
    int E = static_cast<int>(point) - static_cast<int>(first);
    std::string significant = all.substr(first);
    significant.resize(std::max<std::size_t>(significant.size(), 19), '0');

    // 18 significant digits, ties to even on the exact remainder.
    std::string d = significant.substr(0, 18);
    const std::string rest = significant.substr(18);
    const bool above = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
    const bool tie = rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string::npos;
    auto increment = [](std::string& digits) { // true on a carry out of the first digit
        for (std::size_t k = digits.size(); k-- > 0;) {
            if (digits[k] != '9') {
                ++digits[k];
                return false;
            }
            digits[k] = '0';
        }
        return true;
    };
    if (above || (tie && (d.back() - '0') % 2 == 1)) {
        if (increment(d)) {
            d = "1" + std::string(17, '0');
            ++E;
        }
    }
    const std::string sign = std::signbit(value) ? "-" : "";
    auto dropTrailingZeros = [](std::string s) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        return s;
    };

    if (E > 18) { // general notation, 15 significant digits
        std::string g = d.substr(0, 15);
        // Rounds the 18 digits, not the exact value, with halves going up.
        if (d[15] >= '5' && increment(g)) {
            g = "1";
            ++E;
        }
        g = dropTrailingZeros(g);
        std::string text = sign + g.substr(0, 1);
        if (g.size() > 1)
            text += separator + g.substr(1);
        return text + "E" + std::to_string(E - 1);
    }
    if (E < -2)
        return "";
    // Two decimals need E + 2 digits, but no more than the 18 available, so E = 17 leaves one
    // decimal.
    const int kept = std::min(E + 2, 18);
    std::string D = d.substr(0, static_cast<std::size_t>(kept));
    // 9.996 keeps 999, carries to "1" with E = 2, and prints 10. At 0.005 nothing is kept, and the
    // carry out of the empty string gives ,01.
    if (kept < 18 && d[static_cast<std::size_t>(kept)] >= '5' && increment(D)) {
        D = "1";
        ++E;
    }
    D = dropTrailingZeros(D);
    if (D.empty()) // 0.001 up to 0.005
        return separator + "00";
    std::string integer;
    // Puts back zeros dropped from the integer part: "12" with E = 4 gives 1200. Below 1 it stays
    // empty, so 0.5 prints as ,5.
    for (int k = 0; k < E; ++k)
        integer += k < static_cast<int>(D.size()) ? D[static_cast<std::size_t>(k)] : '0';
    std::string fraction;
    for (int k = E; k <= E + 1 && k < static_cast<int>(D.size()); ++k)
        fraction += k < 0 ? '0' : D[static_cast<std::size_t>(k)];
    return sign + integer + (fraction.empty() ? "" : separator + fraction);
}

} // namespace reference
