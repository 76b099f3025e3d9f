#include "elementary.h"

#include "elementary_tables.h"
#include "multiword.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>

namespace tolvana::elementary {
namespace {

// The error allowed for, in units of the last word of the working precision.
// The worst step loses a few hundred units; 2^32 leaves a wide margin.
constexpr int kMarginBits = 32;

// w rounded to 64 bits, or nothing when w's error allowance reaches a
// rounding midpoint, so that the exact value could round the other way.
template <int N> std::optional<UnpackedExtended> roundTo64(const Wide<N>& w, bool lastTry)
{
    if (w.isZero())
        return UnpackedExtended{w.negative, 0, 0};
    constexpr u64 half = u64{1} << 63;
    constexpr u64 margin = u64{1} << kMarginBits;
    bool lowerNonZero = false;
    for (int i = 2; i < N; ++i)
        lowerNonZero |= w.limbs[i] != 0;
    bool doubtful;
    if constexpr (N == 2) {
        const u64 r = w.limbs[1];
        doubtful = (r >= half ? r - half : half - r) <= margin;
    } else {
        bool middleZero = true, middleOnes = true;
        for (int i = 2; i < N - 1; ++i) {
            middleZero &= w.limbs[i] == 0;
            middleOnes &= w.limbs[i] == ~u64{0};
        }
        doubtful = (w.limbs[1] == half && middleZero && w.limbs[N - 1] <= margin) ||
                   (w.limbs[1] == half - 1 && middleOnes && w.limbs[N - 1] >= ~u64{0} - margin + 1);
    }
    if (doubtful && !lastTry)
        return std::nullopt;
    u64 significand = w.limbs[0];
    int exponent = w.exponent - 64;
    const bool up = w.limbs[1] > half || (w.limbs[1] == half && (lowerNonZero || (significand & 1)));
    if (up && ++significand == 0) {
        significand = half;
        ++exponent;
    }
    return UnpackedExtended{w.negative, exponent, significand};
}

// Runs compute<N>(lastTry) at 2, 4 and 8 words until a rounding is certain.
template <typename Compute> UnpackedExtended widening(int startWords, Compute compute)
{
    if (startWords <= 2)
        if (auto r = compute(std::integral_constant<int, 2>{}, false))
            return *r;
    if (startWords <= 4)
        if (auto r = compute(std::integral_constant<int, 4>{}, false))
            return *r;
    return *compute(std::integral_constant<int, 8>{}, true);
}

// An upper bound of |w| as a double, for counting series terms.
template <int N> double upperBound(const Wide<N>& w)
{
    return w.isZero() ? 0.0 : std::ldexp(static_cast<double>((w.limbs[0] >> 11) + 1), w.exponent - 53);
}

// Terms of the cosine (first = 0) or sine (first = 1) series in z = r^2 that
// reach 2^-(64N + 40): the rest of the alternating series lies below that.
template <int N> int factorialSeriesTerms(const Wide<N>& z, int first)
{
    const double zBound = upperBound(z), limit = std::ldexp(1.0, -(64 * N + 40));
    double term = 1;
    int k = 0;
    while (term > limit) {
        ++k;
        term *= zBound / ((2 * k + first - 1) * (2 * k + first));
    }
    return k;
}

// cos r or sin r for |r| <= pi/4, by Horner's rule in r^2.
template <int N> Wide<N> cosineSeries(const Wide<N>& r)
{
    const Wide<N> z = r * r;
    return oneMinusSeries(z, factorialSeriesTerms(z, 0),
                          [](int k) { return firstWords<N>(kInverseFactorialFraction[2 * k]); });
}

template <int N> Wide<N> sineSeries(const Wide<N>& r)
{
    const Wide<N> z = r * r;
    return r * oneMinusSeries(z, factorialSeriesTerms(z, 1),
                              [](int k) { return firstWords<N>(kInverseFactorialFraction[2 * k + 1]); });
}

constexpr int kTableWords = static_cast<int>(std::size(kTwoOverPiWords));
constexpr int kMostFractionWords = 16;

// The 64 bits [low, low + 64) of the big-endian word array p of `size`
// words (bit 0 the lowest of p[size - 1]); bits outside the array are 0.
u64 bitsOf(const u64* p, int size, int low)
{
    auto word = [&](int i) { return i >= 0 && i < size ? p[size - 1 - i] : u64{0}; };
    const int index = low >= 0 ? low / 64 : -((-low + 63) / 64); // floor(low / 64)
    const int offset = low - 64 * index;
    return offset == 0 ? word(index) : (word(index) >> offset) | (word(index + 1) << (64 - offset));
}

// Reduces a positive x = significand * 2^exponent by pi/2: x = (q + f) pi/2
// with |f| <= 1/2, from as many bits of 2/pi as the size of x asks for, so
// that f keeps 64N + 64 significant bits however close x lies to a multiple
// of pi/2. Returns f * pi/2 and sets q modulo 4.
template <int N> Wide<N> reduceByHalfPi(const UnpackedExtended& x, int& quadrant)
{
    const u64 significand = x.significand;
    const int s = x.exponent;
    // Bits of 2/pi worth 2^-i with i <= s - 2 only add multiples of 4.
    const int firstWord = s >= 2 ? (s - 2) / 64 : 0;
    for (int fractionWords = N + 2;; fractionWords += 2) {
        // Enough words that the bits left out change x * 2/pi by less than 2^-(64 M + 8).
        const int lastWord = std::min(kTableWords, (64 * fractionWords + 72 + s + 63) / 64);
        const int words = lastWord - firstWord;
        std::array<u64, kMostFractionWords + 8> product{};
        u64 carry = 0;
        for (int k = words - 1; k >= 0; --k) {
            const wide::U128 m = wide::multiply(significand, kTwoOverPiWords[firstWord + k]);
            const u64 low = m.low + carry;
            carry = m.high + (low < carry);
            product[k + 1] = low;
        }
        product[0] = carry;
        const int size = words + 1;
        const int point = 64 * lastWord - s; // bits below the binary point
        quadrant = static_cast<int>(bitsOf(product.data(), size, point) & 3);
        std::array<u64, kMostFractionWords> fraction{};
        for (int i = 0; i < fractionWords; ++i)
            fraction[i] = bitsOf(product.data(), size, point - 64 * (i + 1));
        bool negative = false;
        if (fraction[0] >> 63) { // f = F - 1
            negative = true;
            quadrant = (quadrant + 1) & 3;
            u64 borrow = 0;
            for (int i = fractionWords - 1; i >= 0; --i) {
                const u64 v = 0 - fraction[i] - borrow;
                borrow = borrow | (fraction[i] != 0);
                fraction[i] = v;
            }
        }
        const int zeros = std::min(detail::leadingZeros(fraction), 64 * fractionWords);
        const bool enough = 64 * fractionWords - zeros >= 64 * N + 64;
        if (enough || fractionWords + 2 > kMostFractionWords || lastWord == kTableWords) {
            Wide<N> f;
            if (zeros == 64 * fractionWords)
                return f;
            detail::shiftLeft(fraction, zeros);
            for (int i = 0; i < N; ++i)
                f.limbs[i] = fraction[i];
            f.exponent = -zeros;
            f.negative = negative;
            return f * fromConstant<N>(kPiOverTwo[0]);
        }
    }
}

// cos x (wantSine false) or sin x of a non-zero x.
template <int N> std::optional<UnpackedExtended> cosineOrSine(const UnpackedExtended& x, bool wantSine, bool lastTry)
{
    int quadrant = 0;
    Wide<N> r;
    if (x.exponent + 63 <= -2) // |x| < 1/2: no reduction
        r = fromInteger<N>(x.significand, x.exponent);
    else
        r = reduceByHalfPi<N>(x, quadrant);
    // cos(r + q pi/2) and sin(r + q pi/2) from cos r and sin r.
    const int shifted = wantSine ? (quadrant + 3) & 3 : quadrant; // sin t = cos(t - pi/2)
    Wide<N> v = (shifted & 1) ? sineSeries(r) : cosineSeries(r);
    if (shifted == 1 || shifted == 2)
        v = -v;
    if (wantSine && x.negative)
        v = -v;
    return roundTo64(v, lastTry);
}

// atan t for 0 < t <= 1: atan c + atan((t - c)/(1 + t c)) with c = k/64 the
// nearest sixty-fourth, so that the series runs in |u| <= 1/128.
template <int N> Wide<N> arcTangentUpToOne(const Wide<N>& t)
{
    const int shift = 64 - (t.exponent + 7);
    const u64 twice = shift >= 64 ? 0 : t.limbs[0] >> shift; // floor(128 t)
    const int k = static_cast<int>((twice + 1) / 2);
    Wide<N> u = t;
    if (k != 0) {
        const Wide<N> c = fromInteger<N>(static_cast<u64>(k), -6);
        u = (t - c) * reciprocal(fromInteger<N>(1, 0) + t * c);
    }
    const Wide<N> z = u * u;
    const double zBound = upperBound(z), limit = std::ldexp(1.0, -(64 * N + 40));
    int terms = 0;
    for (double term = 1; term > limit; term *= zBound)
        ++terms;
    const Wide<N> s = oneMinusSeries(z, terms, [](int j) { return firstWords<N>(kInverseOddFraction[j]); });
    return fromConstant<N>(kArcTanOfSixtyFourths[k]) + u * s;
}

bool magnitudeAbove(const UnpackedExtended& a, const UnpackedExtended& b)
{
    return a.exponent != b.exponent ? a.exponent > b.exponent : a.significand > b.significand;
}

// atan2 of two non-zero numbers.
template <int N>
std::optional<UnpackedExtended> arcTangent2Of(const UnpackedExtended& y, const UnpackedExtended& x, bool lastTry)
{
    const bool steep = magnitudeAbove(y, x);
    const Wide<N> t = steep ? divideSignificands<N>(x.significand, x.exponent, y.significand, y.exponent)
                            : divideSignificands<N>(y.significand, y.exponent, x.significand, x.exponent);
    Wide<N> a = arcTangentUpToOne(t);
    if (steep)
        a = fromConstant<N>(kPiOverTwo[0]) - a;
    if (x.negative)
        a = fromConstant<N>(kPi[0]) - a;
    a.negative = y.negative;
    return roundTo64(a, lastTry);
}

template <int N> UnpackedExtended rounded(const WideConstant& c, bool negative)
{
    return *roundTo64(fromConstant<N>(c, negative), true);
}

} // namespace

UnpackedExtended cosine(UnpackedExtended x, int startWords)
{
    if (x.significand == 0)
        return {false, -63, u64{1} << 63};
    return widening(startWords, [&](auto words, bool lastTry) {
        return cosineOrSine<decltype(words)::value>(x, false, lastTry);
    });
}

UnpackedExtended sine(UnpackedExtended x, int startWords)
{
    if (x.significand == 0)
        return x;
    return widening(startWords, [&](auto words, bool lastTry) {
        return cosineOrSine<decltype(words)::value>(x, true, lastTry);
    });
}

UnpackedExtended arcTangent2(UnpackedExtended y, UnpackedExtended x, int startWords)
{
    if (y.significand == 0) // +-0 towards +x, +-pi towards -x (and -0)
        return x.negative ? rounded<2>(kPi[0], y.negative) : UnpackedExtended{y.negative, 0, 0};
    if (x.significand == 0)
        return rounded<2>(kPiOverTwo[0], y.negative);
    return widening(startWords, [&](auto words, bool lastTry) {
        return arcTangent2Of<decltype(words)::value>(y, x, lastTry);
    });
}

} // namespace tolvana::elementary
