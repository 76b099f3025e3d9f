#include "arithmetic/soft_extended.h"

#include "arithmetic/bit_cast.h"
#include "arithmetic/failure.h"
#include "arithmetic/wide_int.h"

#include <bit>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace tolvana {

using wide::u64;

void requireExtendedRange(const UnpackedExtended& u)
{
    if (u.significand == 0)
        return;
    if (!(u.significand >> 63))
        throw std::invalid_argument("an extended significand without its top bit");
    if (u.exponent > kHighestExtendedExponent)
        raiseFault(FailureKind::Overflow);
    if (u.exponent < kLowestExtendedExponent)
        raiseFault(FailureKind::Underflow);
}

bool magnitudeAtLeast(const UnpackedExtended& a, const UnpackedExtended& b)
{
    if (b.significand == 0)
        return true;
    if (a.significand == 0)
        return false;
    return a.exponent != b.exponent ? a.exponent > b.exponent : a.significand >= b.significand;
}

UnpackedExtended roundPack(bool negative, int exponent, u64 significand, u64 roundWord, bool sticky)
{
    UnpackedExtended r{negative, exponent, significand};
    if (roundsUp(significand, roundWord, sticky) && ++r.significand == 0) {
        r.significand = u64{1} << 63;
        ++r.exponent;
    }
    requireExtendedRange(r);
    return r;
}

namespace {

SoftExtended add(UnpackedExtended a, UnpackedExtended b)
{
    if (!magnitudeAtLeast(a, b))
        std::swap(a, b);
    if (b.significand == 0) {
        if (a.significand == 0) // -0 + -0 is -0; any other sum of zeros is +0
            return SoftExtended{UnpackedExtended{a.negative && b.negative, 0, 0}};
        return SoftExtended{a};
    }
    // a's significand in the high word of 128 bits, b's shifted right by the
    // exponent difference; bits that fall off the bottom leave a sticky bit.
    const int difference = a.exponent - b.exponent;
    u64 high = a.significand, low = 0;
    u64 bHigh = 0, bLow = 0;
    bool sticky = false;
    if (difference == 0)
        bHigh = b.significand;
    else if (difference < 64) {
        bHigh = b.significand >> difference;
        bLow = b.significand << (64 - difference);
    } else if (difference < 128) {
        bLow = difference == 64 ? b.significand : b.significand >> (difference - 64);
        sticky = difference > 64 && (b.significand << (128 - difference)) != 0;
    } else
        sticky = true;

    int exponent = a.exponent;
    if (a.negative == b.negative) {
        // a's low word is empty, so only the high words can carry.
        low = bLow;
        high += bHigh;
        if (high < bHigh) { // the sum reached 2^128: one bit down
            // A carry needs a difference below 64, where b's low bits end in
            // zeros and left no sticky bit: the bit shifted out is 0.
            low = (low >> 1) | (high << 63);
            high = (high >> 1) | (u64{1} << 63);
            ++exponent;
        }
        return SoftExtended{roundPack(a.negative, exponent, high, low, sticky)};
    }
    // Subtraction. The sticky bit stands for a remainder strictly between 0
    // and one unit of `low`: subtract one unit and keep the sticky bit, so the
    // difference lies just above (high:low).
    const u64 borrowIn = sticky ? 1 : 0;
    low = 0 - bLow - borrowIn;
    high = high - bHigh - (bLow != 0 || sticky ? 1 : 0);
    if (high == 0 && low == 0 && !sticky) // x - x is +0 when rounding to nearest
        return SoftExtended{};
    // Bring the top bit up; only an exact difference (no sticky bit) can have
    // lost more than one bit.
    const int shift = high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(low);
    if (shift >= 64) {
        high = low << (shift - 64);
        low = 0;
    } else if (shift > 0) {
        high = (high << shift) | (low >> (64 - shift));
        low <<= shift;
    }
    return SoftExtended{roundPack(a.negative, exponent - shift, high, low, sticky)};
}

} // namespace

SoftExtended::SoftExtended(double d)
{
    const u64 bits = bitCast<u64>(d);
    u_.negative = bits >> 63;
    const int field = static_cast<int>((bits >> 52) & 0x7FF);
    u64 fraction = bits & ((u64{1} << 52) - 1);
    if (field == 0) { // zero or subnormal
        if (fraction == 0)
            return;
        const int shift = std::countl_zero(fraction);
        u_.significand = fraction << shift;
        u_.exponent = -1074 - shift;
        return;
    }
    u_.significand = (fraction | (u64{1} << 52)) << 11;
    u_.exponent = field - 1075 - 11;
}

double SoftExtended::toDouble() const
{
    if (isZero())
        return u_.negative ? -0.0 : 0.0;
    const u64 sign = u64{u_.negative} << 63;
    const int top = u_.exponent + 63; // the leading bit is worth 2^top
    // Keep 53 bits, or fewer where the double is subnormal; the dropped bits
    // become the round word, and past 64 of them only a sticky bit is left.
    const int dropped = top >= -1022 ? 11 : 11 + (-1022 - top);
    u64 kept = 0, roundWord = 0;
    bool sticky = false;
    if (dropped < 64) {
        kept = u_.significand >> dropped;
        roundWord = u_.significand << (64 - dropped);
    } else if (dropped == 64)
        roundWord = u_.significand;
    else
        sticky = true;
    if (roundsUp(kept, roundWord, sticky)) // kept stays below 2^53: no carry out of the word
        ++kept;
    // A normal double's fraction field plus its hidden bit: adding the two
    // lets a rounding carry step the exponent, and past the largest double
    // it lands on infinity's pattern.
    if (top >= -1022) {
        const u64 biased = static_cast<u64>(top + 1022);
        if (top > 1023)
            return bitCast<double>(sign | (u64{0x7FF} << 52));
        const u64 bits = (biased << 52) + kept;
        return bitCast<double>(sign | (bits >= (u64{0x7FF} << 52) ? u64{0x7FF} << 52 : bits));
    }
    return bitCast<double>(sign | kept);
}

SoftExtended operator+(SoftExtended a, SoftExtended b) { return add(a.u_, b.u_); }

SoftExtended operator-(SoftExtended a, SoftExtended b) { return add(a.u_, (-b).u_); }

SoftExtended operator*(SoftExtended a, SoftExtended b)
{
    const bool negative = a.u_.negative != b.u_.negative;
    if (a.isZero() || b.isZero())
        return SoftExtended{UnpackedExtended{negative, 0, 0}};
    wide::U128 p = wide::multiply(a.u_.significand, b.u_.significand);
    int exponent = a.u_.exponent + b.u_.exponent;
    if (!(p.high >> 63)) { // product in [2^126, 2^127): one bit up
        p.high = (p.high << 1) | (p.low >> 63);
        p.low <<= 1;
        --exponent;
    }
    return SoftExtended{roundPack(negative, exponent + 64, p.high, p.low, false)};
}

SoftExtended operator/(SoftExtended a, SoftExtended b)
{
    const bool negative = a.u_.negative != b.u_.negative;
    if (a.isZero())
        return SoftExtended{UnpackedExtended{negative, 0, 0}};
    const u64 n = a.u_.significand, d = b.u_.significand;
    // The quotient of the significands in [2^63, 2^64), and the remainder
    // divided once more for the round word. That is never an exact half: a
    // tie would make 2^k n = (q + 1/2) d, so n's odd part would be a multiple
    // of 2q + 1 > 2^64, more than n itself.
    const bool atLeast = n >= d;
    const wide::QuotientRemainder qr = atLeast ? wide::divide(n >> 1, n << 63, d) : wide::divide(n, 0, d);
    const wide::QuotientRemainder below = wide::divide(qr.remainder, 0, d);
    const int exponent = a.u_.exponent - b.u_.exponent - (atLeast ? 63 : 64);
    return SoftExtended{roundPack(negative, exponent, qr.quotient, below.quotient, below.remainder != 0)};
}

SoftExtended SoftExtended::sqrt() const
{
    if (isZero())
        return *this;
    // sqrt(m * 2^e) with e even: the integer root of m * 2^64 (or 2^63 when
    // the exponent is odd) has 64 bits; the remainder decides the rounding.
    const bool odd = u_.exponent & 1;
    const u64 mHigh = odd ? u_.significand >> 1 : u_.significand;
    const u64 mLow = odd ? u_.significand << 63 : 0;
    const int exponent = (u_.exponent - (odd ? 63 : 64)) / 2;
    // A double's root to start, then Newton's step in integers: r = (r + m/r) / 2.
    const double estimate = std::sqrt(std::ldexp(static_cast<double>(mHigh), 64));
    u64 r = estimate >= 0x1p64 ? ~u64{0} : static_cast<u64>(estimate) | (u64{1} << 63);
    {
        const wide::QuotientRemainder upper = wide::divide(0, mHigh, r);
        const wide::QuotientRemainder lower = wide::divide(upper.remainder, mLow, r);
        // (r + q) / 2 with q = upper.quotient:lower.quotient, at most 65 bits.
        const u64 sumLow = r + lower.quotient;
        const u64 sumHigh = upper.quotient + (sumLow < r);
        const u64 next = (sumHigh << 63) | (sumLow >> 1);
        r = sumHigh > 1 ? ~u64{0} : next;
    }
    // Now within one of the floor of the root: settle it exactly.
    auto squareExceeds = [&](u64 x) { // x * x > m
        const wide::U128 s = wide::multiply(x, x);
        return s.high != mHigh ? s.high > mHigh : s.low > mLow;
    };
    while (squareExceeds(r))
        --r;
    while (r != ~u64{0} && !squareExceeds(r + 1))
        ++r;
    // The root's next bit is 1 when m - r^2 > r, that is when m > (r + 1/2)^2
    // (never equal: 4m would be odd); any remainder leaves bits below it.
    const wide::U128 s = wide::multiply(r, r);
    const u64 remLow = mLow - s.low;
    const u64 remHigh = mHigh - s.high - (mLow < s.low);
    const u64 roundWord = remHigh != 0 || remLow > r ? u64{1} << 63 : 0;
    return SoftExtended{roundPack(u_.negative, exponent, r, roundWord, remHigh != 0 || remLow != 0)};
}

bool operator==(SoftExtended a, SoftExtended b)
{
    if (a.isZero() || b.isZero())
        return a.isZero() && b.isZero();
    return a.u_.negative == b.u_.negative && a.u_.exponent == b.u_.exponent && a.u_.significand == b.u_.significand;
}

bool operator<(SoftExtended a, SoftExtended b)
{
    auto sign = [](SoftExtended x) { return x.isZero() ? 0 : x.u_.negative ? -1 : 1; };
    const int signA = sign(a), signB = sign(b);
    if (signA != signB)
        return signA < signB;
    if (signA == 0 || a == b)
        return false;
    const bool smallerMagnitude = !magnitudeAtLeast(a.u_, b.u_);
    return signA > 0 ? smallerMagnitude : !smallerMagnitude;
}

} // namespace tolvana
