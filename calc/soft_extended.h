// Extended precision in plain C++: a 64-bit significand, as the x87 unit
// carries it, with an exponent so wide that no formula comes near its ends.
// Every operation rounds its exact result once to 64 bits, to nearest with
// ties to even, as the x87 unit does at extended precision; so on any
// processor the formulas give the bits they give on an x86 with its 80-bit
// long double.
//
//   SoftExtended(1) / 3         -> 0xAAAAAAAAAAAAAAAB * 2^-65
//   SoftExtended(2).sqrt()      -> 0xB504F333F9DE6484 * 2^-63
//   x - x                       -> +0
//   toDouble(2^-1075 * 1.5)     -> 2^-1074 (the smallest double)
//
// The formulas meet neither an infinity nor a NaN: they test every division
// and square root before doing it, and their values stay between 2^-7000 and
// 2^7000. The type therefore holds finite numbers only.
#pragma once

#include <cstdint>

namespace tolvana {

// sign * significand * 2^exponent; a non-zero significand has its top bit set.
struct UnpackedExtended {
    bool negative = false;
    int exponent = 0;
    std::uint64_t significand = 0;
};

class SoftExtended {
  public:
    constexpr SoftExtended() = default;
    SoftExtended(double d); // exact, like loading a double on the x87
    SoftExtended(int i) : SoftExtended(static_cast<double>(i)) {}
    explicit constexpr SoftExtended(UnpackedExtended u) : u_(u) {}

    UnpackedExtended unpacked() const { return u_; }
    double toDouble() const; // rounded once to nearest; +-infinity past the double range
    explicit operator double() const { return toDouble(); }

    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b);
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b); // b must not be 0
    SoftExtended operator-() const
    {
        UnpackedExtended u = u_;
        u.negative = !u.negative;
        return SoftExtended{u};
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
