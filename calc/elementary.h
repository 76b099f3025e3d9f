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
//
// Each value is first computed to 128 bits with a bound on its error; only
// when that bound leaves the rounding in doubt (about once in 2^30 arguments)
// is it computed again to 256 and then 512 bits.
#pragma once

#include "soft_extended.h"

namespace tolvana::elementary {

// startWords (2, 4 or 8) sets the first working precision; the tests start
// higher to check the wider paths, which ordinary arguments never take.
UnpackedExtended cosine(UnpackedExtended x, int startWords = 2);
UnpackedExtended sine(UnpackedExtended x, int startWords = 2);
UnpackedExtended arcTangent2(UnpackedExtended y, UnpackedExtended x, int startWords = 2);

} // namespace tolvana::elementary
