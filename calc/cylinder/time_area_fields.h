// The fields of the time-area page by id, in reading order, and what each
// one means to the computation. The labels, units, help texts and messages
// live in the tables (tables/time_area_page.h), which follow this order.
#pragma once

#include "cylinder/time_area.h"

#include <array>
#include <span>
#include <string_view>

namespace tolvana::timearea {

enum class Role {
    Bore,
    Stroke,
    Rod,
    Deck,
    Speed,
    Timing,       // of a port group
    Height,       // its first edge below the cylinder top
    PistonLength, // intake side
    Count,        // equal windows in the group
    Width,        // true (chord) width of one window
    MapWidth,     // its width on a flat port map
    WindowHeight,
    Radius,
    Clearance, // clearance volume at top dead centre, cm^3
};

// A group of ports on the page: which kind, and whether it must be filled.
struct GroupEntry {
    Kind kind;
    bool required;
    std::string_view timingOrHeightChoice; // choice id: "timing" or "hoogte" given
    std::string_view widthChoice;          // choice id: "breedte" or "poortmap" given
};

inline constexpr int kNoGroup = -1;

struct FieldEntry {
    std::string_view id;
    Role role;
    int group; // index into groups(), or kNoGroup
};

// The options of the two choices of a group. Which of a pair is given only
// matters when both fields hold a text; then the other is computed and
// written over, as a solve-for button does on the timing pages.
inline constexpr std::string_view kTimingGiven = "timing", kHeightGiven = "hoogte";
inline constexpr std::string_view kWidthGiven = "breedte", kMapWidthGiven = "poortmap";

std::span<const GroupEntry> groups();
std::span<const FieldEntry> fields(); // reading order

} // namespace tolvana::timearea
