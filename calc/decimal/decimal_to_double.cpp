#include "decimal/decimal_to_double.h"

#include "arithmetic/bit_cast.h"
#include "arithmetic/wide_int.h"

#include <array>
#include <bit>
#include <cfenv>
#include <cstdint>
#include <limits>

namespace tolvana {
namespace {

using u32 = std::uint32_t;
using u64 = std::uint64_t;

// A natural number of up to 8192 bits in 32-bit words, least significant
// first: 800 digits times 10^1200 is the largest the reader builds, and the
// division below shifts by at most the other operand's length plus 56 bits.
class Natural {
  public:
    explicit Natural(u32 value = 0)
    {
        words_[0] = value;
        size_ = value != 0 ? 1 : 0;
    }

    bool isZero() const { return size_ == 0; }

    int bitLength() const { return size_ == 0 ? 0 : 32 * (size_ - 1) + std::bit_width(words_[size_ - 1]); }

    void multiplyAdd(u32 factor, u32 addend)
    {
        u64 carry = addend;
        for (int i = 0; i < size_; ++i) {
            const u64 v = u64{words_[i]} * factor + carry;
            words_[i] = static_cast<u32>(v);
            carry = v >> 32;
        }
        if (carry != 0)
            words_[size_++] = static_cast<u32>(carry);
    }

    void multiplyByPowerOfTen(std::int64_t power)
    {
        for (; power >= 9; power -= 9)
            multiplyAdd(1000000000, 0);
        u32 rest = 1;
        for (; power > 0; --power)
            rest *= 10;
        multiplyAdd(rest, 0);
    }

    void shiftLeft(int bits)
    {
        if (size_ == 0 || bits == 0)
            return;
        const int words = bits / 32, rest = bits % 32;
        int top = size_ + words;
        words_[top] = 0;
        for (int i = size_ - 1; i >= 0; --i) {
            if (rest != 0) {
                words_[i + words + 1] |= words_[i] >> (32 - rest);
                words_[i + words] = words_[i] << rest;
            } else {
                words_[i + words] = words_[i];
            }
        }
        for (int i = 0; i < words; ++i)
            words_[i] = 0;
        size_ = top + 1;
        trim();
    }

    void shiftRightOne()
    {
        for (int i = 0; i < size_; ++i)
            words_[i] = (words_[i] >> 1) | (i + 1 < size_ ? words_[i + 1] << 31 : 0);
        trim();
    }

    bool atLeast(const Natural& other) const
    {
        if (size_ != other.size_)
            return size_ > other.size_;
        for (int i = size_ - 1; i >= 0; --i)
            if (words_[i] != other.words_[i])
                return words_[i] > other.words_[i];
        return true;
    }

    void subtract(const Natural& other) // other <= *this
    {
        u64 borrow = 0;
        for (int i = 0; i < size_; ++i) {
            const u64 v = u64{words_[i]} - (i < other.size_ ? other.words_[i] : 0) - borrow;
            words_[i] = static_cast<u32>(v);
            borrow = (v >> 32) & 1;
        }
        trim();
    }

  private:
    void trim()
    {
        while (size_ > 0 && words_[size_ - 1] == 0)
            --size_;
    }

    std::array<u32, 257> words_{};
    int size_ = 0;
};

// The double nearest, in the host's rounding mode, to
// +-(quotient + a fraction that is not zero when `sticky`) x 2^exponent,
// the quotient holding more than 53 bits.
double roundToDouble(bool negative, u64 quotient, int exponent, bool sticky)
{
    const int top = exponent + std::bit_width(quotient) - 1; // the leading bit's weight
    const int unit = top - 52 > -1074 ? top - 52 : -1074;    // the last kept bit's weight
    const int dropped = unit - exponent;
    u64 kept = 0;
    bool above = false, tie = false, exact = false;
    if (dropped >= 64) {
        above = false; // less than 2^-8 of a unit: below the half, not exact
    } else {
        kept = quotient >> dropped;
        const u64 rest = quotient & ((u64{1} << dropped) - 1), half = u64{1} << (dropped - 1);
        above = rest > half || (rest == half && sticky);
        tie = rest == half && !sticky;
        exact = rest == 0 && !sticky;
    }
    const int mode = std::fegetround();
    bool up = false;
    switch (mode) {
    case FE_UPWARD:
        up = !exact && !negative;
        break;
    case FE_DOWNWARD:
        up = !exact && negative;
        break;
    case FE_TOWARDZERO:
        break;
    default:
        up = above || (tie && (kept & 1) != 0);
    }
    kept += up ? 1 : 0;
    int biased = unit + 1075; // the exponent field of a normal double with this unit
    if (kept == u64{1} << 53) {
        kept >>= 1;
        ++biased;
    }
    constexpr u64 kInfinity = u64{2047} << 52;
    u64 bits;
    if (kept < u64{1} << 52) {
        bits = kept; // subnormal (the unit is 2^-1074)
    } else if (biased >= 2047) {
        // Past the largest double: infinity where the rounding goes away
        // from zero, the largest double where it goes towards it.
        const bool away = mode == FE_UPWARD ? !negative : mode == FE_DOWNWARD ? negative : mode != FE_TOWARDZERO;
        bits = away ? kInfinity : kInfinity - 1;
    } else {
        bits = (u64(biased) << 52) | (kept - (u64{1} << 52));
    }
    return bitCast<double>(bits | (negative ? u64{1} << 63 : 0));
}

// +-(high:low + a fraction that is not zero when `sticky`) x 2^exponent,
// the 128 bits not zero, rounded as roundToDouble does: its top 63 bits
// are the quotient, and the bits below them join the sticky fraction.
double roundWideToDouble(bool negative, wide::U128 value, int exponent, bool sticky)
{
    const int width = value.high != 0 ? 64 + std::bit_width(value.high) : std::bit_width(value.low);
    if (width <= 63)
        return roundToDouble(negative, value.low << (63 - width), exponent - (63 - width), sticky);
    const int dropped = width - 63; // 1 ... 65
    u64 quotient;
    if (dropped < 64) {
        quotient = (value.high << (64 - dropped)) | (value.low >> dropped);
        sticky = sticky || (value.low & ((u64{1} << dropped) - 1)) != 0;
    } else {
        quotient = value.high >> (dropped - 64);
        sticky = sticky || value.low != 0 || (dropped > 64 && (value.high & ((u64{1} << (dropped - 64)) - 1)) != 0);
    }
    return roundToDouble(negative, quotient, exponent + dropped, sticky);
}

// 5^0 ... 5^27, each below 2^63.
constexpr std::array<u64, 28> kPowersOfFive = [] {
    std::array<u64, 28> powers{};
    u64 power = 1;
    for (u64& p : powers) {
        p = power;
        power *= 5;
    }
    return powers;
}();

} // namespace

double decimalToDouble(bool negative, std::string_view digits, std::int64_t scale) noexcept
{
    std::size_t first = 0;
    while (first < digits.size() && digits[first] == '0')
        ++first;
    digits.remove_prefix(first);
    if (digits.empty())
        return negative ? -0.0 : 0.0;

    // Up to 15 digits and a power of ten up to 10^22 are exact doubles, and
    // one division or multiplication of them rounds as the whole number does.
    if (digits.size() <= 15 && scale >= -22 && scale <= 22 && std::fegetround() == FE_TONEAREST) {
        u64 n = 0;
        for (char c : digits)
            n = n * 10 + static_cast<u64>(c - '0');
        double power = 1;
        for (std::int64_t i = 0; i < (scale < 0 ? -scale : scale); ++i)
            power *= 10;
        const double magnitude = scale < 0 ? static_cast<double>(n) / power : static_cast<double>(n) * power;
        return negative ? -magnitude : magnitude;
    }

    // Up to 19 digits are one 64-bit word n, and up to 10^27 its power of
    // ten is 2^scale times a power of five that fits a word too: n x 5^scale
    // in 128 bits, or n / 5^-scale to 128 bits and whether a remainder is
    // left, is exact, and rounds once (the written form of most doubles,
    // 16 or 17 digits, is read here).
    if (digits.size() <= 19 && scale >= -27 && scale <= 27) {
        u64 n = 0;
        for (char c : digits)
            n = n * 10 + static_cast<u64>(c - '0');
        const int power = static_cast<int>(scale);
        if (power >= 0)
            return roundWideToDouble(negative, wide::multiply(n, kPowersOfFive[power]), power, false);
        // n normalised to its top bit, then divided as the two words n : 0.
        const int normal = std::countl_zero(n);
        const u64 top = n << normal, five = kPowersOfFive[-power];
        const wide::QuotientRemainder low = wide::divide(top % five, 0, five);
        return roundWideToDouble(negative, {top / five, low.quotient}, power - 64 - normal, low.remainder != 0);
    }

    // numerator / denominator = digits x 10^scale
    Natural numerator, denominator(1);
    std::size_t at = 0;
    for (; at + 9 <= digits.size(); at += 9) {
        u32 chunk = 0;
        for (std::size_t i = at; i < at + 9; ++i)
            chunk = chunk * 10 + static_cast<u32>(digits[i] - '0');
        numerator.multiplyAdd(1000000000, chunk);
    }
    for (; at < digits.size(); ++at)
        numerator.multiplyAdd(10, static_cast<u32>(digits[at] - '0'));
    if (scale >= 0)
        numerator.multiplyByPowerOfTen(scale);
    else
        denominator.multiplyByPowerOfTen(-scale);

    // Scaled by 2^shift the quotient lies in [2^54, 2^56): 55 or 56 bits,
    // two or more beyond the 53 of a double, and the remainder tells the rest.
    const int shift = 55 - numerator.bitLength() + denominator.bitLength();
    if (shift > 0)
        numerator.shiftLeft(shift);
    else
        denominator.shiftLeft(-shift);
    denominator.shiftLeft(55);
    u64 quotient = 0;
    for (int bit = 55; bit >= 0; --bit) {
        quotient <<= 1;
        if (numerator.atLeast(denominator)) {
            numerator.subtract(denominator);
            quotient |= 1;
        }
        denominator.shiftRightOne();
    }
    return roundToDouble(negative, quotient, -shift, !numerator.isZero());
}

} // namespace tolvana
