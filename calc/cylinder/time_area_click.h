// One click of the time-area page: the field texts (by id) in, the texts to
// write back and the results out, or the one reason the click stops.
//
// A port group is given by its timing or its height, and by its true width
// or its port-map width. When only one of a pair holds a text, that one is
// read and the other is computed and written back; when both do, the group's
// choice (kTimingGiven / kHeightGiven, kWidthGiven / kMapWidthGiven, passed
// among the texts under the choice's id; timing and true width when absent)
// says which is read. Written back: timings and heights with two decimals,
// widths too. A blank deck counts as 0, a blank count as 1, a blank window
// height as a window reaching past the piston at the dead centre, a blank
// corner radius as 0 (square).
#pragma once

#include "cylinder/time_area.h"
#include "cylinder/time_area_fields.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tolvana::timearea {

// Field texts and choices by id; an id that is absent counts as blank.
using FieldTexts = std::map<std::string, std::string, std::less<>>;

// Why the numbers describe no engine; the page's table words each rule.
enum class Rule {
    Missing,                // a field that must be filled is blank
    MissingTimingOrHeight,  // neither the timing nor the height of a port
    MissingWidth,           // neither width of a port
    NotPositive,            // must be above 0
    Negative,               // must be 0 or more
    NotWholeNumber,         // a count of windows
    TimingOutOfRange,       // outside 0 to 360 degrees
    EdgeAboveTopDeadCentre, // exhaust, transfer: above the crown at TDC; intake: above the skirt at TDC
    EdgeBelowBottomDeadCentre,
    RodTooShort,          // not longer than half the stroke
    WiderThanBore,        // chord over the bore
    MapWiderThanHalfBore, // port-map width over half the bore's circumference
    RadiusOverHalfWidth,
    RadiusOverHalfWindow,
};

// The written results of one port: opens, closes, duration (degrees, two
// decimals), open time (ms, three decimals), angle-area (mm^2 deg),
// time-area (mm^2 s) and specific time-area (s/m), four significant digits.
struct PortTexts {
    std::string opens, closes, duration, milliseconds, angleArea, timeArea, specific;
};

struct PortAnswer {
    int group; // index into groups(); kNoGroup for all groups of the kind together
    PortFigures figures;
    PortTexts texts;
};

struct KindAnswer {
    Kind kind;
    PortAnswer total;
    std::vector<PortAnswer> groups; // the groups given, in page order
    std::vector<CurvePoint> curve;
};

struct BlowdownAnswer {
    Blowdown figures;
    // Empty when the transfers open first.
    std::string degrees, milliseconds, angleArea, timeArea, specific;
};

struct CompressionAnswer {
    bool given; // a clearance volume was given
    Compression figures;
    std::string geometric, trapped;
};

struct Written {
    std::string_view field;
    std::string text;
};

struct Answer {
    enum class Outcome { Computed, Conversion, Fault, Invalid };
    Outcome outcome;
    std::string message;    // Conversion, Fault: the failure's message (English)
    std::string_view field; // Invalid: the field the rule is about; Conversion: the field whose text is no number
    Rule rule;
    std::vector<Written> written;  // fields computed from their partners
    std::vector<KindAnswer> kinds; // exhaust, transfers, intake (when given)
    BlowdownAnswer blowdown;
    double sweptVolume; // cm^3
    std::string sweptVolumeText;
    CompressionAnswer compression;
};

// Reads every text in reading order (a text that is no number ends the click
// with the conversion failure naming it), checks the geometry field by field
// (the first impossible one ends it as Invalid), then computes. A failed
// click writes nothing.
Answer clickTimeArea(const FieldTexts& texts, std::string_view separator);

} // namespace tolvana::timearea
