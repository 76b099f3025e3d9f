// One engine typed into the time-area page and what an independent reference
// (tests/reference/time_area_cases.py) says the page must write for it.
#pragma once

#include "cylinder/time_area.h"

#include <string>
#include <utility>
#include <vector>

namespace tolvana::reference {

struct PortCase {
    int group;            // page group, or -1 for all groups of the kind
    const char* texts[7]; // opens, closes, duration, ms, angle-area, time-area, STA
    double angleArea;     // mm^2 deg
};

struct CurveCase {
    double angle, area;
};

struct KindCase {
    timearea::Kind kind;
    std::vector<PortCase> ports; // the kind's total first, then each group
    std::vector<CurveCase> curve;
};

struct TimeAreaCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> texts;   // typed, comma separator
    std::vector<std::pair<std::string, std::string>> written; // fields written back
    std::vector<KindCase> kinds;
    bool transfersFirst;
    std::vector<std::string> blowdown; // degrees, ms, angle-area, time-area, STA
    double blowdownAngleArea;
    const char* sweptVolume;
    std::vector<std::string> compression; // geometric, trapped; empty without a clearance volume
};

} // namespace tolvana::reference
