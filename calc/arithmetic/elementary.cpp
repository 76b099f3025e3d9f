#include "arithmetic/elementary.h"

#include "arithmetic/elementary_tables.h"
#include "arithmetic/multiword.h"
#include "arithmetic/rounding_in_doubt.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>

// The error bound. At N words every value v is kept to 64N bits; write
// e = 2^(1-64N). A truncation loses less than one unit of v's last word,
// and one unit lies between |v| e/2 and |v| e, so a relative error of k e
// is fewer than 2k units. Fractions (the series) have units of e/2,
// absolute. Step by step (relative errors in e unless marked abs):
//
// cosine and sine
//   reduction (|x| >= 1/2): x * 2/pi from enough words that the bits of
//     2/pi left out move it by < 2^-64 of f's last kept bit; f cut to N
//     words (1), pi/2 cut to N words (1), the product cut (1)        r  3
//     (|x| < 1/2: r = x exactly)                                        0
//   z = r * r: twice r's, the product cut (1)                         z  7
//   z as a fraction (z <= pi^2/16 < 0.62): 7 * 0.62 + the shift's cut
//     (0.5)                                                     z  4.9 abs
//   cos r = 1 - z h, h by Horner: each step a coefficient cut (0.5), a
//     product cut (0.5), z times the error before and h's next term times
//     z's error: h to (1 + 0.5 * 4.9) / (1 - 0.62) = 9.1 abs; z h to
//     0.62 * 9.1 + 0.5 * 4.9 + 0.5 = 8.6 abs; cos r in [0.7, 1] has units
//     of e/2:                                               cos  < 18 units
//   sin r = r (1 - z h), h < 1/6: h to 4.8 abs, 1 - z h to 4.3 abs, 4.8
//     relative (it is >= 0.9); with r's 3 and the product cut (1): 8.8
//     relative:                                             sin  < 18 units
// arc tangent, t = y/x <= 1, a = atan c + u s with c = k/64, u = (t - c) /
//   (1 + t c), s the series in u^2 (absolute errors, in |t| e):
//   t cut (1), and t - c a cut on aligning (1)                            2
//   1 + t c to 4 relative, its reciprocal by Newton (a product, 1 - p and
//     a sum cut) to 4 more; times |t - c| <= |t| (k >= 1)                 8
//   u cut (1), s to 1.5 abs times |u| <= |t|, u s cut (1)               3.5
//   so u s to 13.5 |t| e; a >= t pi/4 has units >= 0.39 |t| e: 35 units;
//   atan c cut (2 units of a at most) and the sum cut (2)      atan  < 40 units
//   then pi/2 - a (a <= pi/4) or pi - a (a <= pi/2): no cancellation, the
//   result's units no smaller than a's; pi cut (2) and the difference
//   cut (2)                                                   atan2  < 48 units
// The series stop where their remainder is below 2^-(64N+40), abs.
//
// So every result lies fewer than 50 units from its computed value, at any
// N. kMarginBits allows 2^32 units before a rounding is trusted: a factor of
// more than 2^26 for anything this count has missed. A rounding is in doubt
// when the round word lies within 2^32 units of the midpoint, which for a
// round word spread evenly happens to 2^33 of its 2^64 values: about one
// argument in 2^31. Then the next precision, 4 words and then 8, takes
// over. At 8 words the rounding is taken as it is: the cosine, sine or arc
// tangent of a non-zero argument is transcendental, never a midpoint, and
// the hardest cases known lie near 2^-128 of a unit from one, far outside
// the 2^-442 that 50 units of 512 bits come to.

namespace tolvana::elementary {
namespace {

// Runs compute<N>(lastTry) at 2, 4 and 8 words, from probe's start, until a
// rounding is certain.
template <typename Compute> UnpackedExtended widening(Probe* probe, Compute compute)
{
    const int startWords = probe ? probe->startWords : 2;
    auto decided = [&](int words, const UnpackedExtended& r) {
        if (probe)
            probe->decidedAt = words;
        return r;
    };
    if (startWords <= 2)
        if (auto r = compute(std::integral_constant<int, 2>{}, false))
            return decided(2, *r);
    if (startWords <= 4)
        if (auto r = compute(std::integral_constant<int, 4>{}, false))
            return decided(4, *r);
    return decided(8, *compute(std::integral_constant<int, 8>{}, true));
}

// Keeps the 2-word value for a probe that measures its error.
template <int N> void record(Probe* probe, const MultiWord<N>& w)
{
    if constexpr (N == 2)
        if (probe) {
            probe->firstValue = {w.negative, w.exponent - 64, w.limbs[0]};
            probe->firstRoundWord = w.limbs[1];
        }
}

// An upper bound of |w| as a double, for counting series terms.
template <int N> double upperBound(const MultiWord<N>& w)
{
    return w.isZero() ? 0.0 : std::ldexp(static_cast<double>((w.limbs[0] >> 11) + 1), w.exponent - 53);
}

// Terms of the cosine (first = 0) or sine (first = 1) series in z = r^2 that
// reach 2^-(64N + 40): the rest of the alternating series lies below that.
template <int N> int factorialSeriesTerms(const MultiWord<N>& z, int first)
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
template <int N> MultiWord<N> cosineSeries(const MultiWord<N>& r)
{
    const MultiWord<N> z = r * r;
    return oneMinusSeries(z, factorialSeriesTerms(z, 0),
                          [](int k) { return firstWords<N>(kInverseFactorialFraction[2 * k]); });
}

template <int N> MultiWord<N> sineSeries(const MultiWord<N>& r)
{
    const MultiWord<N> z = r * r;
    return r * oneMinusSeries(z, factorialSeriesTerms(z, 1),
                              [](int k) { return firstWords<N>(kInverseFactorialFraction[2 * k + 1]); });
}

constexpr int kTableWords = static_cast<int>(std::size(kTwoOverPiWords));
constexpr int kMostFractionWords = 16;

// The words of 2/pi the reduction takes of the table, for an argument whose
// last bit is worth 2^s, giving `fractionWords` words below the point.
constexpr int lastTableWord(int s, int fractionWords) { return (64 * fractionWords + 72 + s + 63) / 64; }
static_assert(lastTableWord(kHighestExtendedExponent, kMostFractionWords) <= kTableWords,
              "2/pi to the bits the largest x87 argument needs");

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
// of pi/2: when the first take leaves fewer (f starts with many zeros), it
// takes two words more. Returns f * pi/2 and sets q modulo 4.
//
// The closest an x87 argument comes to a multiple of pi/2 is
// 0xF28AB66522546EE1 * 2^10531, with |f| = 2^-76.19 (the hardest cases file
// beside this one lists it and the next): 76 zeros, so the first take of
// 64(N + 2) bits leaves fewer than 64N + 64 and a second take follows. No
// argument needs a third, far from kMostFractionWords.
template <int N> MultiWord<N> reduceByHalfPi(const UnpackedExtended& x, int& quadrant, Probe* probe)
{
    const u64 significand = x.significand;
    const int s = x.exponent;
    // Bits of 2/pi worth 2^-i with i <= s - 2 only add multiples of 4.
    const int firstWord = s >= 2 ? (s - 2) / 64 : 0;
    const int firstTake = probe && probe->firstReductionWords > 0 ? probe->firstReductionWords : N + 2;
    for (int fractionWords = firstTake;; fractionWords += 2) {
        // Enough words that the bits left out change x * 2/pi by less than 2^-(64 M + 8).
        const int lastWord = lastTableWord(s, fractionWords);
        const int words = lastWord - firstWord;
        std::array<u64, kMostFractionWords + 8> product{};
        u64 carry = 0;
        for (int k = words - 1; k >= 0; --k) {
            const wide::U128 m = detail::multiplyAdd(significand, kTwoOverPiWords[firstWord + k], carry, 0);
            product[k + 1] = m.low;
            carry = m.high;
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
            std::array<u64, kMostFractionWords> zero{};
            detail::subtractWords(zero, fraction);
            fraction = zero;
        }
        const int zeros = std::min(detail::leadingZeros(fraction), 64 * fractionWords);
        const bool enough = 64 * fractionWords - zeros >= 64 * N + 64;
        // The second condition never holds for an x87 argument (see above).
        if (enough || fractionWords + 2 > kMostFractionWords) {
            if (probe)
                probe->reductionWords = fractionWords;
            MultiWord<N> f;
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
template <int N>
std::optional<UnpackedExtended> cosineOrSine(const UnpackedExtended& x, bool wantSine, bool lastTry, Probe* probe)
{
    int quadrant = 0;
    MultiWord<N> r;
    if (x.exponent + 63 <= -2) // |x| < 1/2: no reduction
        r = fromInteger<N>(x.significand, x.exponent);
    else
        r = reduceByHalfPi<N>(x, quadrant, probe);
    // cos(r + q pi/2) and sin(r + q pi/2) from cos r and sin r.
    const int shifted = wantSine ? (quadrant + 3) & 3 : quadrant; // sin t = cos(t - pi/2)
    MultiWord<N> v = (shifted & 1) ? sineSeries(r) : cosineSeries(r);
    if (shifted == 1 || shifted == 2)
        v = -v;
    if (wantSine && x.negative)
        v = -v;
    record(probe, v);
    return roundUnlessInDoubt(v, lastTry);
}

// atan t for 0 < t <= 1: atan c + atan((t - c)/(1 + t c)) with c = k/64 the
// nearest sixty-fourth, so that the series runs in |u| <= 1/128.
template <int N> MultiWord<N> arcTangentUpToOne(const MultiWord<N>& t)
{
    const int shift = 64 - (t.exponent + 7);
    const u64 twice = shift >= 64 ? 0 : t.limbs[0] >> shift; // floor(128 t)
    const int k = static_cast<int>((twice + 1) / 2);
    MultiWord<N> u = t;
    if (k != 0) {
        const MultiWord<N> c = fromInteger<N>(static_cast<u64>(k), -6);
        u = (t - c) * reciprocal(fromInteger<N>(1, 0) + t * c);
    }
    const MultiWord<N> z = u * u;
    const double zBound = upperBound(z), limit = std::ldexp(1.0, -(64 * N + 40));
    int terms = 0;
    for (double term = 1; term > limit; term *= zBound)
        ++terms;
    const MultiWord<N> s = oneMinusSeries(z, terms, [](int j) { return firstWords<N>(kInverseOddFraction[j]); });
    return fromConstant<N>(kArcTanOfSixtyFourths[k]) + u * s;
}

// atan2 of two non-zero numbers.
template <int N>
std::optional<UnpackedExtended> arcTangent2Of(const UnpackedExtended& y, const UnpackedExtended& x, bool lastTry,
                                              Probe* probe)
{
    const bool steep = !magnitudeAtLeast(x, y);
    const MultiWord<N> t = steep ? divideSignificands<N>(x.significand, x.exponent, y.significand, y.exponent)
                                 : divideSignificands<N>(y.significand, y.exponent, x.significand, x.exponent);
    MultiWord<N> a = arcTangentUpToOne(t);
    if (steep)
        a = fromConstant<N>(kPiOverTwo[0]) - a;
    if (x.negative)
        a = fromConstant<N>(kPi[0]) - a;
    a.negative = y.negative;
    record(probe, a);
    return roundUnlessInDoubt(a, lastTry);
}

template <int N> UnpackedExtended rounded(const WideConstant& c, bool negative)
{
    return *roundUnlessInDoubt(fromConstant<N>(c, negative), true);
}

} // namespace

UnpackedExtended cosine(UnpackedExtended x, Probe* probe)
{
    requireExtendedRange(x);
    if (x.significand == 0)
        return {false, -63, u64{1} << 63};
    return widening(probe, [&](auto words, bool lastTry) {
        return cosineOrSine<decltype(words)::value>(x, false, lastTry, probe);
    });
}

UnpackedExtended sine(UnpackedExtended x, Probe* probe)
{
    requireExtendedRange(x);
    if (x.significand == 0)
        return x;
    return widening(
        probe, [&](auto words, bool lastTry) { return cosineOrSine<decltype(words)::value>(x, true, lastTry, probe); });
}

UnpackedExtended arcTangent2(UnpackedExtended y, UnpackedExtended x, Probe* probe)
{
    requireExtendedRange(y);
    requireExtendedRange(x);
    if (y.significand == 0) // +-0 towards +x, +-pi towards -x (and -0)
        return x.negative ? rounded<2>(kPi[0], y.negative) : UnpackedExtended{y.negative, 0, 0};
    if (x.significand == 0)
        return rounded<2>(kPiOverTwo[0], y.negative);
    return widening(probe,
                    [&](auto words, bool lastTry) { return arcTangent2Of<decltype(words)::value>(y, x, lastTry, probe); });
}

} // namespace tolvana::elementary
