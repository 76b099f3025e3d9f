// A positive constant of the elementary functions to 512 bits:
// 0.limbs * 2^exponent, the top bit of limbs[0] set (zero: all limbs 0).
#pragma once

#include <cstdint>

namespace tolvana::elementary {

inline constexpr int kConstantLimbs = 8;

struct WideConstant {
    int exponent;
    std::uint64_t limbs[kConstantLimbs];
};

} // namespace tolvana::elementary
