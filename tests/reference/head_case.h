// One engine and head given to the cylinder head and crankcase page, and
// what an independent reference (tests/reference/head_cases.py) says each
// figure is.
#pragma once

#include "cylinder/head.h"

#include <vector>

namespace tolvana::reference {

struct HeadFigureCase {
    const char* name; // as tests/head_test.cpp names the figures
    double exact;     // to 25 digits
    const char* text; // written, comma separator
    int decimals;     // the text's decimals; -1: four significant digits
};

struct SquishCurveCase {
    double angle, velocity;
};

struct HeadCase {
    const char* name;
    head::Inputs inputs;
    std::vector<HeadFigureCase> figures;
    std::vector<SquishCurveCase> curve; // points of the program's curve, at its own angles
};

} // namespace tolvana::reference
