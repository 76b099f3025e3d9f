// A port group with a wanted specific time-area, and the width or timing an
// independent reference (tests/reference/time_area_target_cases.py) says it
// needs.
#pragma once

#include "cylinder/time_area.h"

#include <limits>
#include <vector>

namespace tolvana::reference {

inline constexpr double kNoWindowHeight = std::numeric_limits<double>::infinity();

struct TimeAreaTargetCase {
    const char* name;
    timearea::Engine engine;
    timearea::Kind kind;
    bool solveWidth; // else the timing
    // The group as typed; the one solved for is not read.
    double timing, count, width, windowHeight, radius, pistonLength;
    double sta;          // s/m
    const char* staText; // as the page writes it
    double exact;        // the width (mm) or timing (degrees) that gives it
    const char* text;    // written with two decimals
};

} // namespace tolvana::reference
