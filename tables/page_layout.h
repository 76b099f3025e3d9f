// The calculation pages as the window lays them out: one row per quantity
// (label, field, unit label, solve-for button), the Bereken button below.
// Places are in pixels relative to the page, as designed at 96 dpi.
#pragma once

#include "click/click.h"

#include <span>

namespace tolvana::layout {

struct Row {
    const char* label;
    const char* caption;
    int labelY;
    const char* field;
    int fieldY;
    const char* defaultText;
    const char* unitLabel; // nullptr: the row has no unit label
    const char* unitCaption;
    const char* solveFor;     // nullptr: the row cannot be computed
    const char* solveForName; // what a screen reader says for the solve-for button
    int solveForTabOrder;     // -1 without a solve-for button
    int fieldTabOrder;
};

struct CalculationPage {
    const char* sheet;
    const char* caption;
    std::span<const Row> rows;
    const char* button;
    int buttonY;
    int buttonTabOrder;
    int solveForDrop;       // the solve-for button lies this far below its field's top
    bool highlightedFields; // fields on the button-highlight colour
    const Page* page;       // fields and formulas for the click
};

inline constexpr int kLabelX = 40;
inline constexpr int kFieldX = 40;
inline constexpr int kFieldWidth = 121;
inline constexpr int kFieldHeight = 21;
inline constexpr int kUnitX = 168;
inline constexpr int kUnitDrop = 8;
inline constexpr int kSolveForX = 24;
inline constexpr int kSolveForSize = 17;
inline constexpr int kButtonX = 64;
inline constexpr int kButtonWidth = 75;
inline constexpr int kButtonHeight = 25;
inline constexpr const char* kButtonCaption = "Bereken";

// The four calculation pages in tab order.
std::span<const CalculationPage> calculationPages();

} // namespace tolvana::layout
