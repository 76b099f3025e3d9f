// The time-area page as a function of numbers: the engine and its port
// groups read by key, checked, computed with time_area.h, and handed back as
// written results and the two pictures' numbers. The keys below are the
// ones the page's description (tables/) gives its fields; the words are the
// description's too.
//
// A port group is given by its timing or its height, and by its true width or
// its port-map width. When only one of a pair holds a text, that one is read
// and the other is computed and written back; when both do, the group's
// choice says which is read. A blank deck counts as 0, a blank count as 1, a
// blank window height as a window reaching past the piston at the dead
// centre, a blank corner radius as 0 (square).
#pragma once

#include "cylinder/time_area.h"
#include "form/page_click.h"

#include <optional>
#include <span>
#include <string_view>

namespace tolvana::timearea {

namespace key {
// The engine and the clearance volume: fields of the page itself.
inline constexpr std::string_view kBore = "boring", kStroke = "slag", kRod = "drijfstang", kDeck = "deck",
                                  kSpeed = "toerental", kClearance = "compressieruimte";
// A port group's fields.
inline constexpr std::string_view kTiming = "timing", kHeight = "hoogte", kPistonLength = "zuigerlengte",
                                  kCount = "aantal", kWidth = "breedte", kMapWidth = "poortmap",
                                  kWindowHeight = "venster", kRadius = "radius";
// Its two choices and their options.
inline constexpr std::string_view kGiven = "gegeven", kTimingGiven = "timing", kHeightGiven = "hoogte";
inline constexpr std::string_view kWidthGiven = "breedtegegeven", kTrueWidth = "breedte", kMapWidthOption = "poortmap";
// Solving a group for its width or its timing from a target specific time-area.
inline constexpr std::string_view kSolve = "oplossen", kSolveNothing = "niets", kSolveWidth = "breedte",
                                  kSolveTiming = "timing";
inline constexpr std::string_view kTarget = "doel"; // s/m
} // namespace key

// The rule a window's true width over the bore is refused with: the
// groups' own, and the pipe page's reading of the main exhaust's windows.
inline constexpr std::string_view kWiderThanBoreRule = "widerThanBore";

struct PortGroupKey {
    std::string_view key; // "uitlaat1"
    Kind kind;
    bool required; // the main exhaust and transfers; the others may be left blank
};

// The port groups in page order.
std::span<const PortGroupKey> portGroups();

// The word of a group's kind on the pages and its results' tag: "exhaust",
// "transfer", "intake".
std::string_view kindKey(Kind kind);

// The group's field: "uitlaat1.timing".
std::string portField(std::string_view group, std::string_view field);

// One group as the page reads it (the rules above), or nullopt for an
// optional group left blank. `withTarget`: the page shows the group's target
// and its choice of what to solve for; a page without them reads the group
// as typed.
std::optional<PortGroup> readPortGroup(const form::Inputs& in, form::Outputs& out, const Engine& e,
                                       const PortGroupKey& g, bool withTarget = true);

void computeTimeArea(const form::Inputs& in, form::Outputs& out);

} // namespace tolvana::timearea
