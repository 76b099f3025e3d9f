// Floating-point numbers of N 64-bit words, MultiWord<N>, for the inside of
// the elementary functions: sign * 0.limbs * 2^exponent, limbs[0] the most
// significant word with its top bit set (zero: all limbs 0). Every operation
// truncates, so its error is below two units of the last word; the functions
// that use them allow for many times that before they trust a rounding (the
// bound is worked out in elementary.cpp). Not to be confused with
// wide::U128, the 128-bit integer of two words under them.
#pragma once

#include "arithmetic/elementary_constant.h"
#include "arithmetic/wide_int.h"

#include <array>
#include <bit>
#include <utility>

namespace tolvana::elementary {

using wide::u64;

template <int N> struct MultiWord {
    bool negative = false;
    int exponent = 0;
    std::array<u64, N> limbs{};

    bool isZero() const { return limbs[0] == 0; }
};

namespace detail {

// Shifts a word array left by `bits` (less than 64 * size), zeros coming in.
template <std::size_t S> void shiftLeft(std::array<u64, S>& a, int bits)
{
    const int words = bits / 64, rest = bits % 64;
    for (std::size_t i = 0; i < S; ++i) {
        const std::size_t from = i + words;
        u64 v = from < S ? a[from] << rest : 0;
        if (rest != 0 && from + 1 < S)
            v |= a[from + 1] >> (64 - rest);
        a[i] = v;
    }
}

// Shifts right by `bits`, dropping what falls off the end.
template <std::size_t S> void shiftRight(std::array<u64, S>& a, int bits)
{
    const int words = bits / 64, rest = bits % 64;
    for (std::size_t i = S; i-- > 0;) {
        const long from = static_cast<long>(i) - words;
        u64 v = from >= 0 ? a[from] >> rest : 0;
        if (rest != 0 && from - 1 >= 0)
            v |= a[from - 1] << (64 - rest);
        a[i] = v;
    }
}

template <std::size_t S> int leadingZeros(const std::array<u64, S>& a)
{
    for (std::size_t i = 0; i < S; ++i)
        if (a[i] != 0)
            return static_cast<int>(64 * i) + std::countl_zero(a[i]);
    return static_cast<int>(64 * S);
}

// a * b + c + d, which always fits in 128 bits: the step of every product.
inline wide::U128 multiplyAdd(u64 a, u64 b, u64 c, u64 d)
{
    wide::U128 m = wide::multiply(a, b);
    m.low += c;
    m.high += m.low < c;
    m.low += d;
    m.high += m.low < d;
    return m;
}

// a += b over words, most significant first; returns the carry out. The
// one carry chain of the sums below.
template <std::size_t S> u64 addWords(std::array<u64, S>& a, const std::array<u64, S>& b)
{
    u64 carry = 0;
    for (std::size_t i = S; i-- > 0;) {
        const u64 s = a[i] + b[i];
        const u64 c1 = s < b[i];
        a[i] = s + carry;
        carry = c1 | (a[i] < s);
    }
    return carry;
}

// a -= b; returns the borrow out.
template <std::size_t S> u64 subtractWords(std::array<u64, S>& a, const std::array<u64, S>& b)
{
    u64 borrow = 0;
    for (std::size_t i = S; i-- > 0;) {
        const u64 d = a[i] - b[i];
        const u64 b1 = a[i] < b[i];
        a[i] = d - borrow;
        borrow = b1 | (d < borrow);
    }
    return borrow;
}

// Compares magnitudes: -1, 0 or 1.
template <int N> int compareMagnitude(const MultiWord<N>& a, const MultiWord<N>& b)
{
    if (a.isZero() || b.isZero())
        return a.isZero() ? (b.isZero() ? 0 : -1) : 1;
    if (a.exponent != b.exponent)
        return a.exponent < b.exponent ? -1 : 1;
    for (int i = 0; i < N; ++i)
        if (a.limbs[i] != b.limbs[i])
            return a.limbs[i] < b.limbs[i] ? -1 : 1;
    return 0;
}

// The whole 2N-word product of two N-word numbers, most significant first.
template <int N> std::array<u64, 2 * N> fullProduct(const std::array<u64, N>& a, const std::array<u64, N>& b)
{
    std::array<u64, 2 * N> p{};
    for (int i = N - 1; i >= 0; --i) {
        u64 carry = 0;
        for (int j = N - 1; j >= 0; --j) {
            const wide::U128 m = multiplyAdd(a[i], b[j], p[i + j + 1], carry);
            p[i + j + 1] = m.low;
            carry = m.high;
        }
        p[i] = carry;
    }
    return p;
}

} // namespace detail

template <int N> MultiWord<N> normalized(MultiWord<N> w)
{
    const int zeros = detail::leadingZeros(w.limbs);
    if (zeros == 64 * N)
        return MultiWord<N>{};
    if (zeros != 0) {
        detail::shiftLeft(w.limbs, zeros);
        w.exponent -= zeros;
    }
    return w;
}

// significand * 2^exponent, exactly.
template <int N> MultiWord<N> fromInteger(u64 significand, int exponent, bool negative = false)
{
    MultiWord<N> w;
    if (significand == 0)
        return w;
    const int zeros = std::countl_zero(significand);
    w.negative = negative;
    w.limbs[0] = significand << zeros;
    w.exponent = exponent + 64 - zeros;
    return w;
}

template <int N> MultiWord<N> fromConstant(const WideConstant& c, bool negative = false)
{
    static_assert(N <= kConstantLimbs);
    MultiWord<N> w;
    w.negative = negative && c.limbs[0] != 0;
    w.exponent = c.exponent;
    for (int i = 0; i < N; ++i)
        w.limbs[i] = c.limbs[i];
    return w;
}

template <int N> MultiWord<N> operator-(MultiWord<N> w)
{
    w.negative = !w.negative && !w.isZero();
    return w;
}

template <int N> MultiWord<N> operator*(const MultiWord<N>& a, const MultiWord<N>& b)
{
    if (a.isZero() || b.isZero())
        return MultiWord<N>{};
    const std::array<u64, 2 * N> p = detail::fullProduct<N>(a.limbs, b.limbs);
    MultiWord<N> r;
    r.negative = a.negative != b.negative;
    r.exponent = a.exponent + b.exponent;
    const int shift = p[0] >> 63 ? 0 : 1;
    for (int i = 0; i < N; ++i)
        r.limbs[i] = shift ? (p[i] << 1) | (p[i + 1] >> 63) : p[i];
    r.exponent -= shift;
    return r;
}

template <int N> MultiWord<N> operator+(MultiWord<N> a, MultiWord<N> b)
{
    if (detail::compareMagnitude(a, b) < 0)
        std::swap(a, b);
    if (b.isZero())
        return a;
    const int difference = a.exponent - b.exponent;
    if (difference >= 64 * N)
        return a;
    detail::shiftRight(b.limbs, difference);
    MultiWord<N> r = a;
    if (a.negative == b.negative) {
        if (detail::addWords(r.limbs, b.limbs)) {
            detail::shiftRight(r.limbs, 1);
            r.limbs[0] |= u64{1} << 63;
            ++r.exponent;
        }
        return r;
    }
    detail::subtractWords(r.limbs, b.limbs); // |a| >= |b|: no borrow out
    return normalized(r);
}

template <int N> MultiWord<N> operator-(const MultiWord<N>& a, const MultiWord<N>& b) { return a + (-b); }

// 1/d by Newton's steps y + y(1 - d y), from a 64-bit first guess.
template <int N> MultiWord<N> reciprocal(const MultiWord<N>& d)
{
    // d = 0.D... * 2^e with D in [2^63, 2^64): 1/0.D is about (2^127 - 1) / D * 2^-63.
    const wide::QuotientRemainder q = wide::divide((u64{1} << 63) - 1, ~u64{0}, d.limbs[0]);
    MultiWord<N> y = fromInteger<N>(q.quotient, -63 - d.exponent, d.negative);
    const MultiWord<N> one = fromInteger<N>(1, 0);
    for (int bits = 60; bits < 64 * N + 8; bits *= 2)
        y = y + y * (one - d * y);
    return y;
}

// a / b for two 64-bit significands: a * 2^ea / (b * 2^eb), by long division.
template <int N> MultiWord<N> divideSignificands(u64 a, int ea, u64 b, int eb)
{
    std::array<u64, N + 1> q{};
    u64 remainder = 0;
    for (int i = 0; i <= N; ++i) {
        const wide::QuotientRemainder step = wide::divide(remainder, i == 0 ? a : 0, b);
        q[i] = step.quotient;
        remainder = step.remainder;
    }
    // q[0] is the integer part of a/b (0 or 1 for normalised significands).
    const int zeros = detail::leadingZeros(q);
    detail::shiftLeft(q, zeros);
    MultiWord<N> w;
    for (int i = 0; i < N; ++i)
        w.limbs[i] = q[i];
    w.exponent = ea - eb + 64 - zeros;
    return w;
}

// Fixed-point fractions of N words, sum of words[i] * 2^-64(i+1): in [0, 1).
// The series run in them, where every value lies between 0 and 1 and a
// floating point would only cost time.
template <int N> using Fraction = std::array<u64, N>;

// w in [0, 1) as a fraction (its bits below the last word dropped).
template <int N> Fraction<N> toFraction(const MultiWord<N>& w)
{
    Fraction<N> f = w.limbs;
    if (w.isZero() || -w.exponent >= 64 * N)
        return Fraction<N>{};
    detail::shiftRight(f, -w.exponent);
    return f;
}

template <int N> Fraction<N> firstWords(const u64 (&words)[kConstantLimbs])
{
    Fraction<N> f;
    for (int i = 0; i < N; ++i)
        f[i] = words[i];
    return f;
}

// a * b, truncated to N words.
template <int N> Fraction<N> times(const Fraction<N>& a, const Fraction<N>& b)
{
    const std::array<u64, 2 * N> p = detail::fullProduct<N>(a, b);
    Fraction<N> r;
    for (int i = 0; i < N; ++i)
        r[i] = p[i];
    return r;
}

// a - b for a >= b.
template <int N> Fraction<N> minus(Fraction<N> a, const Fraction<N>& b)
{
    detail::subtractWords(a, b);
    return a;
}

// 1 - z (c(1) - z (c(2) - ... - z c(terms))) for fractions c(k) that fall
// fast enough that every partial value stays between 0 and 1: the cosine,
// sine and arc tangent series without their leading 1.
template <int N, typename Coefficient> MultiWord<N> oneMinusSeries(const MultiWord<N>& z, int terms, Coefficient c)
{
    const Fraction<N> zf = toFraction(z);
    Fraction<N> h = c(terms);
    for (int k = terms - 1; k >= 1; --k)
        h = minus<N>(c(k), times<N>(zf, h));
    const Fraction<N> x = times<N>(zf, h);
    MultiWord<N> w;
    w.limbs = minus<N>(Fraction<N>{}, x); // 2^(64N) - x, that is 1 - x
    if (w.isZero())
        return fromInteger<N>(1, 0);
    return normalized(w);
}

} // namespace tolvana::elementary
