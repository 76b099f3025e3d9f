// A click on the exhaust pipe page: the tuned length from the timing, the
// pipe's sections and their flat patterns, tiled over printable sheets.
// The page's texts go in; the written results and the numbers the pictures
// draw from come out. Decimal text is read by the calculator's rules with
// the separator passed in; a text that is no number is the conversion
// failure; an input the geometry cannot take is a rejection that names its
// field (the words of its message are the page table's).
#pragma once

#include "arithmetic/failure.h"
#include "pipe/cone_pattern.h"
#include "pipe/exhaust_pipe.h"
#include "pipe/template_sheets.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tolvana::pipe {

// The page's single fields, in reading order. Blank port length, thickness
// and seam allowance mean 0.
enum class Field { Duration, Speed, Temperature, PortLength, Thickness, SeamAllowance };
inline constexpr std::size_t kFieldCount = 6;

// The columns of a section row, in reading order.
enum class Column { Name, Inlet, Outlet, Length };
inline constexpr std::size_t kColumnCount = 4;
inline constexpr std::size_t kMaxSections = 10;

enum class PaperChoice { A4, Letter };

struct SectionTexts {
    std::string name;
    std::string inlet;
    std::string outlet;
    std::string length;
};

// A row whose inlet, outlet and length are all blank is not a section.
struct PipeTexts {
    std::array<std::string, kFieldCount> fields;
    DiameterSide side = DiameterSide::Inside;
    PaperChoice paper = PaperChoice::A4;
    std::vector<SectionTexts> sections;
};

enum class Rejection {
    Blank,                        // a field that must be filled in is blank
    NotPositive,                  // <= 0
    Negative,                     // < 0
    OverFullTurn,                 // a duration beyond 360 degrees
    BelowAbsoluteZero,            // a temperature at or below -273.15 degrees Celsius
    PortLongerThanTuned,          // nothing of the pipe would be left beyond the flange
    InsideNotOverThickness,       // an inside diameter not larger than the sheet thickness
    OutsideNotOverThreeThickness, // an outside diameter not larger than three sheet thicknesses
    AlmostCylinder,               // a taper so slight that the sector's radius passes kMaxPatternRadius
    TooManySheets,                // the pattern needs more than kMaxSheets sheets (the field that widens
                                  // or lengthens it named)
    TooManySections,              // more than kMaxSections rows
    NotANumber,                   // a text that is no number (the text kept in Rejected)
    TooLarge,                     // a number beyond the doubles (1E400)
};

// A field of the page (section < 0) or a column of section row `section`.
struct Place {
    int section;
    Field field;
    Column column;
};

struct Rejected {
    Rejection reason;
    Place place;
    std::string text = {}; // NotANumber: the text as typed
};

inline constexpr double kMaxPatternRadius = 1e6; // mm: beyond this a cone is a cylinder to any printer

// A sheet rolled to a bore narrower than its own thickness (an inside bend
// radius under half the thickness) cracks on its outer face, even mild
// steel: the bore must be larger than the thickness t. An inside diameter d
// is the bore; an outside one D leaves D - 2t, so D must exceed 3t.
inline constexpr double kOutsideThicknesses = 3;

struct SectionResult {
    std::size_t row;  // the section's row, from 0
    std::string name; // as typed; blank: empty
    double start;     // along the axis from the flange, mm
    double inlet;     // mid-thickness diameters, mm
    double outlet;
    FlatPattern pattern;
    Tiling tiling;
    // Written: diameters and lengths with two decimals, angles with two.
    std::string startText;
    std::string inletText;
    std::string outletText;
    std::string lengthText;
    std::string slantText;
    std::string innerRadiusText;
    std::string outerRadiusText;
    std::string angleText;
    std::string rolledWidthText;
    std::string chordText;
    std::string boxText; // "319,06 x 180,80": the pattern's box in mm
};

enum class Outcome { Computed, Rejected, ConversionError, FloatingPointFault };

struct PipeResult {
    Outcome outcome;
    std::string message; // a failure's message (conversion or fault), without the report's full stop
    FailureKind fault = FailureKind::Overflow; // FloatingPointFault: which
    Rejected rejected;   // for Outcome::Rejected
    double speedOfSound; // m/s
    double tunedFromPiston;
    double tunedFromFlange;
    double totalLength; // of the sections, mm
    // The reflecting (baffle) cone is the first section that narrows: where
    // it begins, from the flange, is where the tuned length should end.
    bool hasBaffle;
    double baffleStart;
    // Written: the speed of sound and the lengths with one decimal.
    std::string speedOfSoundText;
    std::string tunedFromPistonText;
    std::string tunedFromFlangeText;
    std::string totalLengthText;
    std::string differenceText;       // total minus tuned from the flange
    std::string baffleStartText;      // "" without a baffle cone
    std::string baffleDifferenceText; // baffle start minus tuned from the flange; "" without one
    std::vector<SectionResult> sections;
};

// One click. A text that is no number, or a number beyond the doubles, is
// found in reading order (the single fields, then the rows) before any rule
// is checked, and rejected naming its field; the rules then run in the same
// order and the first broken one is the answer. A floating-point fault in a
// formula is the FloatingPointFault outcome.
PipeResult click(const PipeTexts& texts, std::string_view separator);

} // namespace tolvana::pipe
