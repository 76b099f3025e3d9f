// Extended precision in plain C++: a 64-bit significand, as the x87 unit
// carries it, over the x87 unit's range of normal numbers. Every operation
// rounds its exact result once to 64 bits, to nearest with ties to even, as
// the x87 unit does at extended precision; so on any processor the formulas
// give the bits they give on an x86 with its 80-bit long double.
//
//   SoftExtended(1) / 3         -> 0xAAAAAAAAAAAAAAAB * 2^-65
//   SoftExtended(2).sqrt()      -> 0xB504F333F9DE6484 * 2^-63
//   x - x                       -> +0
//   toDouble(2^-1075 * 1.5)     -> 2^-1074 (the smallest double)
//   2^16383 * 2                 -> the overflow fault (past the x87 range)
//
// The formulas meet neither an infinity nor a NaN: they test every division
// and square root before doing it, and their values stay between 2^-7000 and
// 2^7000. The type therefore holds finite numbers only, and a result outside
// the x87 normal range, where the hardware would give an infinity or a
// denormal, is a fault rather than a value the hardware would not give.
#pragma once

#include <cstdint>

namespace tolvana {

// sign * significand * 2^exponent; a non-zero significand has its top bit set.
struct UnpackedExtended {
    bool negative = false;
    int exponent = 0;
    std::uint64_t significand = 0;
};

// The x87 normal range: the leading bit of a non-zero value is worth 2^-16382
// to 2^16383, so `exponent` (that of the last bit) runs over these.
inline constexpr int kLowestExtendedExponent = -16382 - 63;
inline constexpr int kHighestExtendedExponent = 16383 - 63;

// Throws the overflow fault above the x87 range and the underflow fault
// below it; a significand without its top bit is a caller's mistake
// (std::invalid_argument). Zero, of either sign, is always accepted.
void requireExtendedRange(const UnpackedExtended& u);

// |a| >= |b|.
bool magnitudeAtLeast(const UnpackedExtended& a, const UnpackedExtended& b);

// The one rounding every operation ends in, as Berkeley SoftFloat's
// round-and-pack: the exact value is (significand + (roundWord + s) / 2^64)
// * 2^exponent, where 0 < s < 1 stands for the non-zero bits below roundWord
// when `sticky` is set. significand has its top bit set. The result is
// rounded to nearest, ties to even, and checked against the x87 range.
//
//   (1, 0x8000000000000000, false) -> 1 (a tie, to even)
//   (1, 0x8000000000000000, true)  -> 2
//   (0xFFFFFFFFFFFFFFFF, 0x8000000000000000, false) -> 2^64: the top bit
//                                     alone, one exponent up
UnpackedExtended roundPack(bool negative, int exponent, std::uint64_t significand, std::uint64_t roundWord,
                           bool sticky);

// The step inside it, also used for the store to double: whether
// significand + (roundWord + s) / 2^64 rounds up to the next integer.
constexpr bool roundsUp(std::uint64_t significand, std::uint64_t roundWord, bool sticky)
{
    constexpr std::uint64_t half = std::uint64_t{1} << 63;
    return roundWord > half || (roundWord == half && (sticky || (significand & 1)));
}

class SoftExtended {
  public:
    constexpr SoftExtended() = default;
    SoftExtended(double d); // exact, like loading a double on the x87
    SoftExtended(int i) : SoftExtended(static_cast<double>(i)) {}
    explicit SoftExtended(UnpackedExtended u) : u_(u) { requireExtendedRange(u); }

    UnpackedExtended unpacked() const { return u_; }
    double toDouble() const; // rounded once to nearest; +-infinity past the double range
    explicit operator double() const { return toDouble(); }

    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b);
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b); // b must not be 0
    SoftExtended operator-() const
    {
        SoftExtended r = *this;
        r.u_.negative = !r.u_.negative;
        return r;
    }
    SoftExtended sqrt() const; // of a number >= 0; sqrt(-0) is -0

    friend bool operator==(SoftExtended a, SoftExtended b);
    friend bool operator<(SoftExtended a, SoftExtended b);
    friend bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
    friend bool operator<=(SoftExtended a, SoftExtended b) { return !(b < a); }
    friend bool operator>=(SoftExtended a, SoftExtended b) { return !(a < b); }

  private:
    bool isZero() const { return u_.significand == 0; }
    UnpackedExtended u_;
};

} // namespace tolvana
