// Unsigned 64-bit words multiplied into and divided out of 128 bits: the
// integer steps under the portable extended type and the elementary
// functions. The compiler's unsigned __int128 is used where it exists (or
// unless TOLVANA_NO_INT128 is defined); plain C++ computes the same words
// where it does not, as with MSVC.
#pragma once

#include <bit>
#include <cstdint>

#if defined(__SIZEOF_INT128__) && !defined(TOLVANA_NO_INT128)
#define TOLVANA_HAVE_INT128 1
#endif

namespace tolvana::wide {

using u64 = std::uint64_t;

struct U128 {
    u64 high;
    u64 low;
};

struct QuotientRemainder {
    u64 quotient;
    u64 remainder;
};

// The plain C++ forms, in 32-bit halves; always compiled, so that the tests
// check them against the compiler's 128-bit integers.
namespace portable {

inline U128 multiply(u64 a, u64 b)
{
    const u64 a0 = a & 0xFFFFFFFFu, a1 = a >> 32, b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
    const u64 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const u64 middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xFFFFFFFFu)};
}

// Long division in 32-bit digits with a normalised divisor (Knuth's
// algorithm D for a two-digit divisor).
inline QuotientRemainder divide(u64 high, u64 low, u64 d)
{
    const int shift = std::countl_zero(d);
    d <<= shift;
    const u64 top = shift == 0 ? high : (high << shift) | (low >> (64 - shift));
    low <<= shift;
    const u64 d1 = d >> 32, d0 = d & 0xFFFFFFFFu;
    const u64 l1 = low >> 32, l0 = low & 0xFFFFFFFFu;
    auto digit = [&](u64 upper, u64 next) { // (upper:next) / d, upper < d, one 32-bit digit
        u64 q = upper / d1, r = upper % d1;
        while (q > 0xFFFFFFFFu || q * d0 > ((r << 32) | next)) {
            --q;
            r += d1;
            if (r > 0xFFFFFFFFu)
                break;
        }
        return q;
    };
    const u64 q1 = digit(top, l1);
    const u64 rest = ((top << 32) | l1) - q1 * d;
    const u64 q0 = digit(rest, l0);
    const u64 remainder = ((rest << 32) | l0) - q0 * d;
    return {(q1 << 32) | q0, remainder >> shift};
}

} // namespace portable

// a * b, all 128 bits.
inline U128 multiply(u64 a, u64 b)
{
#ifdef TOLVANA_HAVE_INT128
    const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
    return {static_cast<u64>(p >> 64), static_cast<u64>(p)};
#else
    return portable::multiply(a, b);
#endif
}

// (high:low) / d and its remainder; needs high < d, so that the quotient fits.
inline QuotientRemainder divide(u64 high, u64 low, u64 d)
{
#ifdef TOLVANA_HAVE_INT128
    const unsigned __int128 n = (static_cast<unsigned __int128>(high) << 64) | low;
    return {static_cast<u64>(n / d), static_cast<u64>(n % d)};
#else
    return portable::divide(high, low, d);
#endif
}

} // namespace tolvana::wide
