// The last step of the elementary functions: a MultiWord<N> result, whose
// error is bounded (elementary.cpp works the bound out), rounded to 64 bits
// only when no value within the bound could round the other way.
//
//   0x8000000000000001'0000000000000000 (N = 2)      -> 0x8000000000000001
//   0x8000000000000001'8000000100000000 (N = 2)      -> nothing: the round
//        word lies 2^32 units from the midpoint, inside the allowance
//   0x8000000000000001'8000000100000001 (N = 2)      -> 0x8000000000000002
//   the same on the last try                         -> rounded, trusted
#pragma once

#include "arithmetic/multiword.h"
#include "arithmetic/soft_extended.h"

#include <optional>

namespace tolvana::elementary {

// The error allowed for, in units of the last word of the working precision:
// every result lies fewer than 50 units from its computed value (worked out
// in elementary.cpp), so this leaves a factor of more than 2^26.
inline constexpr int kMarginBits = 32;

// w rounded to 64 bits, or nothing when w's error allowance reaches a
// rounding midpoint, so that the exact value could round the other way. On
// the last try the rounding of w is taken as it is.
template <int N> std::optional<UnpackedExtended> roundUnlessInDoubt(const MultiWord<N>& w, bool lastTry)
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
        // Within the margin of the midpoint means the words between the
        // round word and the last are all zeros above it or all ones below.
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
    return roundPack(w.negative, w.exponent - 64, w.limbs[0], w.limbs[1], lowerNonZero);
}

} // namespace tolvana::elementary
