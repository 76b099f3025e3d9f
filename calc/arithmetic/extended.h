// Arithmetic of the formulas: every intermediate in extended precision (a
// 64-bit significand, rounding to nearest), with the faults tested
// explicitly at the step where they arise, so their order never depends on
// how the compiler schedules the floating-point status.
//
// Where long double is the x87 80-bit format (GCC and Clang on x86), the
// hardware does the basic operations; everywhere else, or when the build
// defines TOLVANA_PORTABLE_EXTENDED, SoftExtended does them bit for bit as
// the hardware would. Cosine, sine and arc tangent are always our own,
// correctly rounded, so that no platform's library can change a digit.
#pragma once

#include "arithmetic/elementary.h"
#include "arithmetic/failure.h"
#include "arithmetic/soft_extended.h"

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>

#if !defined(TOLVANA_PORTABLE_EXTENDED) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define TOLVANA_HARDWARE_EXTENDED 1
#if defined(__GLIBC__)
#include <fpu_control.h>
#elif !(defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__)))
#error "the x87 long double wants a way to set the x87 control word here"
#endif
#endif

namespace tolvana {

#ifdef TOLVANA_HARDWARE_EXTENDED
using Extended = long double;

inline UnpackedExtended unpack(long double x)
{
    int exponent = 0;
    const long double fraction = std::frexp(x, &exponent); // in [1/2, 1)
    if (fraction == 0)
        return {std::signbit(x), 0, 0};
    const long double magnitude = std::ldexp(std::fabs(fraction), 64);
    return {std::signbit(x), exponent - 64, static_cast<std::uint64_t>(magnitude)};
}

inline long double pack(UnpackedExtended u)
{
    const long double magnitude = std::ldexp(static_cast<long double>(u.significand), u.exponent);
    return u.negative ? -magnitude : magnitude;
}

inline long double hardwareSquareRoot(long double v) { return std::sqrt(v); }
// The x87 control word: precision control in bits 8-9 (3: 64 bits, 2: 53,
// 0: 24), rounding control in bits 10-11 (0: to nearest). glibc names the
// two instructions in <fpu_control.h>; elsewhere (MinGW) they are written
// out, since the C library's _controlfp ignores the precision on x86-64.
namespace x87 {
inline constexpr unsigned kPrecisionMask = 0x300, kPrecision64 = 0x300, kPrecision53 = 0x200, kPrecision24 = 0x000;
inline constexpr unsigned kRoundingMask = 0xC00, kRoundToNearest = 0x000;

inline unsigned controlWord()
{
#if defined(__GLIBC__)
    fpu_control_t word;
    _FPU_GETCW(word);
    return word;
#else
    unsigned short word;
    __asm__ __volatile__("fnstcw %0" : "=m"(word));
    return word;
#endif
}

inline void setControlWord(unsigned word)
{
#if defined(__GLIBC__)
    fpu_control_t w = static_cast<fpu_control_t>(word);
    _FPU_SETCW(w);
#else
    unsigned short w = static_cast<unsigned short>(word);
    __asm__ __volatile__("fldcw %0" : : "m"(w));
#endif
}
} // namespace x87
#else
using Extended = SoftExtended;

inline UnpackedExtended unpack(SoftExtended x) { return x.unpacked(); }
inline SoftExtended pack(UnpackedExtended u) { return SoftExtended{u}; }
inline SoftExtended hardwareSquareRoot(SoftExtended v) { return v.sqrt(); }
#endif

// For the length of a computation: rounding to nearest and, on the x87
// unit, a 64-bit precision, whatever the host had set (some Windows
// libraries lower the x87 precision to 53 or 24 bits, which would change the
// digits); the host's settings come back when the guard goes.
class ExtendedEnvironment {
  public:
    ExtendedEnvironment() : rounding_(std::fegetround())
    {
#ifdef TOLVANA_HARDWARE_EXTENDED
        controlWord_ = x87::controlWord();
        x87::setControlWord((controlWord_ & ~(x87::kPrecisionMask | x87::kRoundingMask)) | x87::kPrecision64 |
                            x87::kRoundToNearest);
#endif
        std::fesetround(FE_TONEAREST); // the doubles (decimal text) and SSE too
    }
    ~ExtendedEnvironment()
    {
#ifdef TOLVANA_HARDWARE_EXTENDED
        x87::setControlWord(controlWord_);
#endif
        std::fesetround(rounding_);
    }
    ExtendedEnvironment(const ExtendedEnvironment&) = delete;
    ExtendedEnvironment& operator=(const ExtendedEnvironment&) = delete;

  private:
    int rounding_;
#ifdef TOLVANA_HARDWARE_EXTENDED
    unsigned controlWord_ = 0;
#endif
};

// Pi as the calculator has always stored it: cut to 15 significant digits,
// 3.1e-15 below the double nearest to pi. The arc functions below return
// full-precision angles; only the formulas use this constant.
inline constexpr double kStoredPi = 3.14159265358979;

// p / q; 0/0 is the invalid operation, x/0 the division by zero.
inline Extended divide(Extended p, Extended q)
{
    if (q == 0)
        raiseFault(p == 0 ? FailureKind::InvalidOperation : FailureKind::DivisionByZero);
    return p / q;
}

inline Extended squareRoot(Extended v)
{
    if (v < 0)
        raiseFault(FailureKind::InvalidOperation);
    return hardwareSquareRoot(v);
}

#if defined(TOLVANA_HARDWARE_EXTENDED) && defined(TOLVANA_LIBRARY_ELEMENTARY)
// The C library's own functions, only to measure what they would change.
inline Extended cosine(Extended x) { return cosl(x); }
inline Extended sine(Extended x) { return sinl(x); }
inline Extended arcTangent2(Extended y, Extended x) { return atan2l(y, x); }
#else
inline Extended cosine(Extended x) { return pack(elementary::cosine(unpack(x))); }
inline Extended sine(Extended x) { return pack(elementary::sine(unpack(x))); }
inline Extended arcTangent2(Extended y, Extended x) { return pack(elementary::arcTangent2(unpack(y), unpack(x))); }
#endif

// Arc cosine through the two-argument arc tangent: 1 -> 0, -1 -> pi (true pi).
inline Extended arcCos(Extended x) { return arcTangent2(squareRoot(1 - x * x), x); }

// Arc sine through the two-argument arc tangent: 1 -> pi/2, -1 -> -pi/2.
inline Extended arcSin(Extended x) { return arcTangent2(x, squareRoot(1 - x * x)); }

// A result becomes a working value: rounded to double once; beyond the
// double range that is the overflow fault.
inline double store(Extended r)
{
    const double d = static_cast<double>(r);
    if (std::isinf(d))
        raiseFault(FailureKind::Overflow);
    return d;
}

} // namespace tolvana
