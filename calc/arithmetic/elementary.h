// Cosine, sine and the two-argument arc tangent of 64-bit-significand
// numbers, correctly rounded: the exact value rounded once to 64 bits, to
// nearest with ties to even. The same code runs on every processor, so the
// formulas get the same bits everywhere.
//
//   cosine(0)                 -> 1 exactly
//   cosine(1e300)             -> cos of that exact number (the reduction by
//                                pi/2 uses as many bits of 2/pi as it needs)
//   arcTangent2(+-0, x > 0)   -> +-0;  arcTangent2(+-0, x < 0) -> +-pi
//   arcTangent2(y != 0, +-0)  -> +-pi/2, rounded
//   cosine(0xC000000000000001 * 2^20000) -> the overflow fault: outside the
//                                x87 range, where the results are exact
//
// Each value is first computed to 128 bits with a bound on its error (worked
// out in elementary.cpp); only when that bound leaves the rounding in doubt,
// for about 2^-31 of all arguments, is it computed again to 256 and then 512
// bits. The arguments must lie in the x87 range (soft_extended.h): above it
// is the overflow fault, below it the underflow fault, as is a result that
// would fall below it (an arc tangent of a tiny ratio).
#pragma once

#include "arithmetic/soft_extended.h"

#include <cstdint>

namespace tolvana::elementary {

// What a test sets and reads about one call; ordinary calls pass none.
struct Probe {
    int startWords = 2;          // the first working precision: 2, 4 or 8 words
    int firstReductionWords = 0; // the reduction's first take of the fraction, in words; 0: the working words + 2
    int decidedAt = 0;           // out: the words of the precision whose rounding was taken
    int reductionWords = 0;      // out: the fraction words the last reduction by pi/2 ended with (0: none)
    // out: the value at 2 words before rounding, as its first word (a 64-bit
    // significand) and the round word below it, for measuring its error
    UnpackedExtended firstValue{};
    std::uint64_t firstRoundWord = 0;
};

UnpackedExtended cosine(UnpackedExtended x, Probe* probe = nullptr);
UnpackedExtended sine(UnpackedExtended x, Probe* probe = nullptr);
UnpackedExtended arcTangent2(UnpackedExtended y, UnpackedExtended x, Probe* probe = nullptr);

} // namespace tolvana::elementary
