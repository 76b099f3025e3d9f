// Random 64-bit-significand operands for the arithmetic tests: a generator
// of our own (the same sequence on every platform), and significands in the
// patterns that find rounding faults (long runs of ones or zeros, values
// next to powers of two), not only uniform ones; and how the tests compare
// and show such numbers.
#pragma once

#include "arithmetic/soft_extended.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

namespace tolvana::testing {

// SplitMix64: small, fast, and fully specified.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }

  private:
    std::uint64_t state_;
};

inline std::uint64_t patternedSignificand(Random& random)
{
    constexpr std::uint64_t top = std::uint64_t{1} << 63;
    const std::uint64_t r = random.next();
    switch (random.below(8)) {
    case 0: return top | (r >> random.between(1, 63));                       // zeros after the top bit
    case 1: return ~std::uint64_t{0} << random.below(63);                    // ones, then zeros
    case 2: return top | (~std::uint64_t{0} >> random.between(1, 63));       // top bit, zeros, ones
    case 3: return top | (std::uint64_t{1} << random.below(63)) | (r & 1);   // one bit, maybe the last
    case 4: return ~std::uint64_t{0} - (r & 0xFF);                           // just below 2^64
    case 5: return top | (r & 0xFFF);                                        // just above 2^63
    default: return top | r;                                                 // uniform
    }
}

inline UnpackedExtended randomExtended(Random& random, int lowestExponent, int highestExponent)
{
    return {random.below(2) == 1, random.between(lowestExponent, highestExponent), patternedSignificand(random)};
}

// The same number: all bits alike, and a zero only like a zero of its sign.
inline bool same(UnpackedExtended a, UnpackedExtended b)
{
    if (a.significand == 0 || b.significand == 0)
        return a.significand == b.significand && a.negative == b.negative;
    return a.negative == b.negative && a.exponent == b.exponent && a.significand == b.significand;
}

inline std::string show(UnpackedExtended u)
{
    char text[64];
    std::snprintf(text, sizeof text, "%c0x%016llX*2^%d", u.negative ? '-' : '+',
                  static_cast<unsigned long long>(u.significand), u.exponent);
    return text;
}

} // namespace tolvana::testing
