// The expansion chamber's length from the exhaust timing, and the diameters
// its sheet is bent to. Lengths in millimetres, temperatures in degrees
// Celsius, every intermediate in extended precision.
#pragma once

#include "arithmetic/extended.h"

namespace tolvana {

// Exhaust gas as an ideal gas: the ratio of specific heats and the specific
// gas constant of air, J/(kg K).
inline constexpr double kHeatCapacityRatio = 1.4;
inline constexpr double kGasConstant = 287;
inline constexpr double kCelsiusZero = 273.15; // kelvin

// The speed of sound in the exhaust gas, m/s: a = sqrt(gamma R (T + 273.15)).
//   speedOfSound(500) -> 557.36... m/s
Extended speedOfSound(double celsius);

// The pressure wave leaves the port when it opens, runs to the reflecting
// cone and back, and should arrive while the port is still open: in the
// time theta / (6 N) seconds it travels 2 L, so L = a theta / (12 N) metres,
// here in millimetres. Measured from the piston face at the port.
//   tunedLength(190, 9000, 500) -> 980.54... mm
Extended tunedLength(double durationDegrees, double rpm, double celsius);

// Which diameter the user typed; the sheet is unrolled at its mid-thickness.
enum class DiameterSide { Inside, Outside };

// inside: d + t; outside: d - t.
Extended midThicknessDiameter(double typed, DiameterSide side, double thickness);

} // namespace tolvana
