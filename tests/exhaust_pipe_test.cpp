// The pipe page's click against an independent reference (mpmath, 50
// digits): the tuned length, the start of the baffle cone, every section's
// flat pattern and the sheets that show it, numbers and written texts; then
// the outline's geometry, the tiling, the rules that reject an input and the
// DXF text.
#include "pipe/dxf_writer.h"
#include "pipe/pipe_click.h"
#include "reference/pipe_cases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace tolvana {
namespace reference {
void PrintTo(const PipeCase& c, std::ostream* out) { *out << c.name; }
} // namespace reference

namespace {

using pipe::Column;
using pipe::Field;
using pipe::Outcome;
using pipe::Rejection;

pipe::PipeTexts textsOf(const reference::PipeCase& c, char separator)
{
    auto with = [&](std::string text) {
        for (char& ch : text)
            if (ch == ',')
                ch = separator;
        return text;
    };
    pipe::PipeTexts texts;
    for (std::size_t i = 0; i < pipe::kFieldCount; ++i)
        texts.fields[i] = with(c.fields[i]);
    texts.side = c.outside ? DiameterSide::Outside : DiameterSide::Inside;
    texts.paper = c.letter ? pipe::PaperChoice::Letter : pipe::PaperChoice::A4;
    for (int i = 0; i < c.rowCount; ++i) {
        const auto& r = c.rows[i];
        texts.sections.push_back({r.name, with(r.inlet), with(r.outlet), with(r.length)});
    }
    return texts;
}

std::string withPoint(std::string text)
{
    for (char& ch : text)
        if (ch == ',')
            ch = '.';
    return text;
}

// Far below a written digit, far above what the double steps leave.
void expectNear(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, 1e-9 + 1e-13 * std::fabs(expected)) << what;
}

class AgainstTheReference : public testing::TestWithParam<reference::PipeCase> {};

TEST_P(AgainstTheReference, NumbersAndTexts)
{
    const reference::PipeCase& c = GetParam();
    for (const char* separator : {",", "."}) {
        SCOPED_TRACE(separator);
        const bool point = separator[0] == '.';
        auto text = [&](const char* t) { return point ? withPoint(t) : std::string(t); };
        const pipe::PipeResult r = pipe::click(textsOf(c, separator[0]), separator);
        ASSERT_EQ(r.outcome, Outcome::Computed) << r.message;
        expectNear(r.speedOfSound, c.speedOfSound, "speed of sound");
        expectNear(r.tunedFromPiston, c.tunedFromPiston, "tuned from the piston");
        expectNear(r.tunedFromFlange, c.tunedFromFlange, "tuned from the flange");
        expectNear(r.totalLength, c.totalLength, "total");
        EXPECT_EQ(r.speedOfSoundText, text(c.speedOfSoundText));
        EXPECT_EQ(r.tunedFromPistonText, text(c.tunedFromPistonText));
        EXPECT_EQ(r.tunedFromFlangeText, text(c.tunedFromFlangeText));
        EXPECT_EQ(r.totalLengthText, text(c.totalLengthText));
        EXPECT_EQ(r.differenceText, text(c.differenceText));
        EXPECT_EQ(r.hasBaffle, c.hasBaffle);
        if (c.hasBaffle)
            expectNear(r.baffleStart, c.baffleStart, "start of the baffle cone");
        EXPECT_EQ(r.baffleStartText, text(c.baffleStartText));
        EXPECT_EQ(r.baffleDifferenceText, text(c.baffleDifferenceText));
        ASSERT_EQ(r.sections.size(), static_cast<std::size_t>(c.sectionCount));
        for (std::size_t i = 0; i < r.sections.size(); ++i) {
            const pipe::SectionResult& s = r.sections[i];
            const reference::PipeSectionExpected& e = c.sections[i];
            SCOPED_TRACE(s.name);
            EXPECT_EQ(s.row, static_cast<std::size_t>(e.row));
            EXPECT_EQ(s.pattern.cylinder, e.cylinder);
            expectNear(s.inlet, e.inlet, "inlet");
            expectNear(s.outlet, e.outlet, "outlet");
            if (!e.cylinder) {
                expectNear(s.pattern.slant, e.slant, "slant");
                expectNear(s.pattern.innerRadius, e.innerRadius, "R1");
                expectNear(s.pattern.outerRadius, e.outerRadius, "R2");
                expectNear(s.pattern.sectorDegrees, e.angle, "angle");
                expectNear(s.pattern.outerChord, e.chord, "chord");
            } else {
                expectNear(s.pattern.rolledWidth, e.rolledWidth, "pi d");
            }
            expectNear(s.pattern.boxWidth, e.boxWidth, "box width");
            expectNear(s.pattern.boxHeight, e.boxHeight, "box height");
            EXPECT_EQ(s.tiling.rows, e.rows);
            EXPECT_EQ(s.tiling.columns, e.columns);
            EXPECT_EQ(s.tiling.sheets.size(), static_cast<std::size_t>(e.sheets));
            const std::string* written[] = {&s.startText, &s.inletText,       &s.outletText,      &s.lengthText,
                                            &s.slantText, &s.innerRadiusText, &s.outerRadiusText, &s.angleText,
                                            &s.chordText, &s.rolledWidthText};
            for (std::size_t k = 0; k < 10; ++k)
                EXPECT_EQ(*written[k], text(e.texts[k])) << "text " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pipes, AgainstTheReference, testing::ValuesIn(reference::kPipeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The outline as numbers -------------------------------------------------

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct PatternRow {
    const char* name;
    double d1, d2, h, seam;
};

const PatternRow kPatterns[] = {
    {"Diverging", 26, 60, 180, 0},     {"Converging", 70, 22, 180, 0}, {"WithSeam", 30, 45, 160, 7},
    {"OverHalfATurn", 30, 150, 20, 6}, {"Cylinder", 22, 22, 100, 0},   {"CylinderWithSeam", 48.5, 48.5, 300, 8},
};

void PrintTo(const PatternRow& row, std::ostream* out) { *out << row.name; }

class Outline : public testing::TestWithParam<PatternRow> {};

// The walk closes, every arc ends where its angles say, nothing leaves the
// box, and the outer arc's chord is the one the pattern reports.
TEST_P(Outline, IsClosedAndInItsBox)
{
    const PatternRow& row = GetParam();
    const FlatPattern p = flatPattern(row.d1, row.d2, row.h, row.seam);
    ASSERT_FALSE(p.outline.empty());
    const double tolerance = 1e-9;
    for (std::size_t i = 0; i < p.outline.size(); ++i) {
        const PatternEdge& e = p.outline[i];
        const PatternEdge& next = p.outline[(i + 1) % p.outline.size()];
        EXPECT_LT(distance(e.to, next.from), tolerance) << "edge " << i;
        for (Point q : {e.from, e.to}) {
            EXPECT_GE(q.x, -tolerance);
            EXPECT_GE(q.y, -tolerance);
            EXPECT_LE(q.x, p.boxWidth + tolerance);
            EXPECT_LE(q.y, p.boxHeight + tolerance);
        }
        if (e.kind != PatternEdge::Kind::Arc)
            continue;
        const double pi = std::acos(-1.0);
        const Point start{e.centre.x + e.radius * std::cos(e.startDegrees * pi / 180),
                          e.centre.y + e.radius * std::sin(e.startDegrees * pi / 180)};
        const Point end{e.centre.x + e.radius * std::cos(e.endDegrees * pi / 180),
                        e.centre.y + e.radius * std::sin(e.endDegrees * pi / 180)};
        EXPECT_LT(distance(e.from, start), 1e-9);
        EXPECT_LT(distance(e.to, end), 1e-9);
        EXPECT_NEAR(std::fabs(turnDegrees(e)), p.sectorDegrees, 1e-12);
        EXPECT_NEAR(e.centre.x, p.centre.x, 0);
        EXPECT_NEAR(e.centre.y, p.centre.y, 0);
    }
    if (!p.cylinder) {
        const PatternEdge& outer = p.outline[1];
        EXPECT_NEAR(distance(outer.from, outer.to), p.outerChord, 1e-9);
        // The slant edge runs from arc to arc.
        EXPECT_NEAR(distance(p.outline[0].from, p.outline[0].to), p.slant, 1e-9);
    }
    // The seam allowance stands its width off the fold.
    ASSERT_EQ(p.folds.size(), row.seam > 0 ? 1u : 0u);
    if (row.seam > 0) {
        const PatternEdge& fold = p.folds[0];
        const std::size_t flapEdge = p.cylinder ? 1 : 3; // the cut edge parallel to the fold
        const PatternEdge& flap = p.outline[flapEdge];
        const double dx = fold.to.x - fold.from.x, dy = fold.to.y - fold.from.y;
        const double cross = (dx * (flap.from.y - fold.from.y) - dy * (flap.from.x - fold.from.x)) / std::hypot(dx, dy);
        EXPECT_NEAR(std::fabs(cross), row.seam, 1e-9);
        EXPECT_NEAR(distance(flap.from, flap.to), distance(fold.from, fold.to), 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Patterns, Outline, testing::ValuesIn(kPatterns),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Sheets -------------------------------------------------------------------

TEST(WindowsAlong, OneWhenItFitsElseWithOverlap)
{
    EXPECT_EQ(windowsAlong(150, 190, 10), 1);
    EXPECT_EQ(windowsAlong(190, 190, 10), 1);
    EXPECT_EQ(windowsAlong(190.01, 190, 10), 2);
    EXPECT_EQ(windowsAlong(370, 190, 10), 2);
    EXPECT_EQ(windowsAlong(370.01, 190, 10), 3);
    EXPECT_EQ(windowsAlong(1e9, 190, 10), kMaxSheets + 1);
}

// Every point of the box lies on a sheet, neighbours share exactly the
// overlap, and every mark is printed on the two sheets it joins.
TEST(Tiling, CoversTheBoxWithOverlapAndSharedMarks)
{
    for (const Paper& paper : {kA4, kLetter}) {
        const Tiling t = grid(400, 700, paper);
        SCOPED_TRACE(std::string(paper.name));
        EXPECT_DOUBLE_EQ(t.drawWidth, paper.width - 20);
        EXPECT_DOUBLE_EQ(t.drawHeight, paper.height - 20 - kFooterHeight);
        EXPECT_GE(t.drawWidth, kRulerLength);
        ASSERT_EQ(t.sheets.size(), static_cast<std::size_t>(t.rows * t.columns));
        for (const SheetWindow& s : t.sheets) {
            EXPECT_DOUBLE_EQ(s.width, t.drawWidth);
            EXPECT_DOUBLE_EQ(s.height, t.drawHeight);
            if (s.column > 0) {
                const SheetWindow& left = t.sheets[static_cast<std::size_t>(s.row * t.columns + s.column - 1)];
                EXPECT_NEAR(left.left + left.width - s.left, kSheetOverlap, 1e-9);
            }
            if (s.row > 0) {
                const SheetWindow& above = t.sheets[static_cast<std::size_t>((s.row - 1) * t.columns + s.column)];
                EXPECT_NEAR(s.bottom + s.height - above.bottom, kSheetOverlap, 1e-9);
            }
        }
        EXPECT_DOUBLE_EQ(t.sheets.front().left, 0);
        EXPECT_DOUBLE_EQ(t.sheets.front().bottom + t.drawHeight, 700);
        EXPECT_GE(t.sheets.back().left + t.drawWidth, 400);
        EXPECT_LE(t.sheets.back().bottom, 0);
        EXPECT_EQ(t.marks.size(), static_cast<std::size_t>(t.rows * (t.columns - 1) + (t.rows - 1) * t.columns));
        for (const AlignmentMark& m : t.marks) {
            int showing = 0;
            for (const SheetWindow& s : t.sheets)
                showing += shows(s, m);
            EXPECT_EQ(showing, 2) << "mark " << m.number;
        }
    }
}

TEST(Tiling, ListsNoSheetsBeyondTheLimit)
{
    const Tiling t = grid(10000, 10000, kA4);
    EXPECT_GT(t.rows * t.columns, kMaxSheets);
    EXPECT_TRUE(t.sheets.empty());
}

// ---- Rules --------------------------------------------------------------------

pipe::PipeTexts goodPipe()
{
    pipe::PipeTexts texts;
    texts.fields = {"190", "9000", "500", "30", "1", "5"};
    texts.sections = {{"Bochtje", "26", "30", "120"}, {"Tegenconus", "70", "22", "180"}};
    return texts;
}

struct RuleRow {
    const char* name;
    void (*change)(pipe::PipeTexts&);
    Rejection reason;
    int section;
    Field field;
    Column column;
};

// clang-format off
using T = pipe::PipeTexts&;
const RuleRow kRules[] = {
    {"BlankDuration", [](T t) { t.fields[0] = ""; }, Rejection::Blank, -1, Field::Duration, Column::Name},
    {"ZeroDuration", [](T t) { t.fields[0] = "0"; }, Rejection::NotPositive, -1, Field::Duration, Column::Name},
    {"DurationOverATurn", [](T t) { t.fields[0] = "360,01"; }, Rejection::OverFullTurn, -1, Field::Duration, Column::Name},
    {"NegativeSpeed", [](T t) { t.fields[1] = "-9000"; }, Rejection::NotPositive, -1, Field::Speed, Column::Name},
    {"BlankTemperature", [](T t) { t.fields[2] = ""; }, Rejection::Blank, -1, Field::Temperature, Column::Name},
    {"AbsoluteZero", [](T t) { t.fields[2] = "-273,15"; }, Rejection::BelowAbsoluteZero, -1, Field::Temperature, Column::Name},
    {"NegativePortLength", [](T t) { t.fields[3] = "-1"; }, Rejection::Negative, -1, Field::PortLength, Column::Name},
    {"PortAsLongAsTheTunedLength", [](T t) { t.fields[3] = "980,6"; }, Rejection::PortLongerThanTuned, -1, Field::PortLength, Column::Name},
    {"NegativeThickness", [](T t) { t.fields[4] = "-0,5"; }, Rejection::Negative, -1, Field::Thickness, Column::Name},
    {"NegativeSeam", [](T t) { t.fields[5] = "-2"; }, Rejection::Negative, -1, Field::SeamAllowance, Column::Name},
    {"BlankOutlet", [](T t) { t.sections[1].outlet = ""; }, Rejection::Blank, 1, Field::Duration, Column::Outlet},
    {"ZeroInlet", [](T t) { t.sections[0].inlet = "0"; }, Rejection::NotPositive, 0, Field::Duration, Column::Inlet},
    {"NegativeLength", [](T t) { t.sections[1].length = "-180"; }, Rejection::NotPositive, 1, Field::Duration, Column::Length},
    // The bore must be wider than the sheet is thick: an outside 22 leaves 22 - 2 x 7,5 = 7 < 7,5.
    {"OutsideBoreUnderTheSheet", [](T t) { t.side = DiameterSide::Outside; t.fields[4] = "7,5"; },
     Rejection::OutsideNotOverThreeThickness, 1, Field::Duration, Column::Outlet},
    {"OutsideBoreAsWideAsTheSheetIsThick", [](T t) { t.side = DiameterSide::Outside; t.fields[4] = "10"; t.sections[0].inlet = "30"; },
     Rejection::OutsideNotOverThreeThickness, 0, Field::Duration, Column::Inlet},
    {"InsideAsThickAsTheSheet", [](T t) { t.fields[4] = "26"; }, Rejection::InsideNotOverThickness, 0, Field::Duration, Column::Inlet},
    {"InsideUnderTheSheet", [](T t) { t.fields[4] = "22,5"; }, Rejection::InsideNotOverThickness, 1, Field::Duration, Column::Outlet},
    {"InsideNegativeBeforeTheSheet", [](T t) { t.fields[4] = "22"; t.sections[1].inlet = "-1"; },
     Rejection::NotPositive, 1, Field::Duration, Column::Inlet},
    {"AlmostACylinder", [](T t) { t.sections[0].outlet = "26,0000001"; }, Rejection::AlmostCylinder, 0, Field::Duration, Column::Outlet},
    // Too many sheets: the measure that makes the pattern too long or too wide is named.
    {"TooLong", [](T t) { t.sections[0].length = "30000"; }, Rejection::TooManySheets, 0, Field::Duration, Column::Length},
    {"TooWideCylinder", [](T t) { t.sections[1] = {"Buik", "100000", "100000", "150"}; },
     Rejection::TooManySheets, 1, Field::Duration, Column::Inlet},
    {"TooWideOutlet", [](T t) { t.sections[0].outlet = "100000"; }, Rejection::TooManySheets, 0, Field::Duration, Column::Outlet},
    {"TooWideInletOfANarrowingCone", [](T t) { t.sections[1].inlet = "100000"; }, Rejection::TooManySheets, 1, Field::Duration, Column::Inlet},
    {"ElevenRows", [](T t) { t.sections.resize(11, {"", "30", "30", "10"}); }, Rejection::TooManySections, 10, Field::Duration, Column::Name},
};
// clang-format on

void PrintTo(const RuleRow& row, std::ostream* out) { *out << row.name; }

class Rules : public testing::TestWithParam<RuleRow> {};

TEST_P(Rules, RejectTheFieldAndComputeNothing)
{
    pipe::PipeTexts texts = goodPipe();
    ASSERT_EQ(pipe::click(texts, ",").outcome, Outcome::Computed);
    GetParam().change(texts);
    const pipe::PipeResult r = pipe::click(texts, ",");
    ASSERT_EQ(r.outcome, Outcome::Rejected);
    EXPECT_EQ(r.rejected.reason, GetParam().reason);
    EXPECT_EQ(r.rejected.place.section, GetParam().section);
    if (GetParam().section < 0)
        EXPECT_EQ(r.rejected.place.field, GetParam().field);
    else
        EXPECT_EQ(r.rejected.place.column, GetParam().column);
    EXPECT_TRUE(r.sections.empty());
    EXPECT_TRUE(r.tunedFromPistonText.empty());
}

INSTANTIATE_TEST_SUITE_P(Pipe, Rules, testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

// A text that is no number names its field, in reading order before any
// rule, as the other web pages do.
TEST(PipeFailures, ConversionInReadingOrderBeforeAnyRule)
{
    pipe::PipeTexts texts = goodPipe();
    texts.fields[0] = ""; // a rule broken earlier in reading order
    texts.sections[1].length = "18O";
    pipe::PipeResult r = pipe::click(texts, ",");
    ASSERT_EQ(r.outcome, Outcome::Rejected);
    EXPECT_EQ(r.rejected.reason, Rejection::NotANumber);
    EXPECT_EQ(r.rejected.place.section, 1);
    EXPECT_EQ(r.rejected.place.column, Column::Length);
    EXPECT_EQ(r.rejected.text, "18O");

    texts.fields[2] = "500.5"; // the wrong separator, before the section
    r = pipe::click(texts, ",");
    ASSERT_EQ(r.outcome, Outcome::Rejected);
    EXPECT_EQ(r.rejected.place.section, -1);
    EXPECT_EQ(r.rejected.place.field, Field::Temperature);
    EXPECT_EQ(r.rejected.text, "500.5");
}

TEST(PipeFailures, TextBeyondTheDoubleRangeNamesItsField)
{
    pipe::PipeTexts texts = goodPipe();
    texts.fields[1] = "1E400";
    const pipe::PipeResult r = pipe::click(texts, ",");
    ASSERT_EQ(r.outcome, Outcome::Rejected);
    EXPECT_EQ(r.rejected.reason, Rejection::TooLarge);
    EXPECT_EQ(r.rejected.place.field, Field::Speed);
}

// ---- DXF text -----------------------------------------------------------------

TEST(DxfText, AsciiAsIsTheRestEscaped)
{
    EXPECT_EQ(dxfText("Buik 2"), "Buik 2");
    EXPECT_EQ(dxfText("Bocht\xC3\xA9"), "Bocht\\U+00E9");
    EXPECT_EQ(dxfText("\xE2\x88\x85 50"), "\\U+2205 50");
    EXPECT_EQ(dxfText("10 %"), "10 %%%");
    EXPECT_EQ(dxfText("a\nb\tc"), "abc");
    EXPECT_EQ(dxfText("\xF0\x9F\x94\xA7x"), "x"); // beyond the basic plane: no R12 form
}

TEST(Dxf, OneEntityPerEdgeAndLine)
{
    const FlatPattern p = flatPattern(30, 45, 160, 7);
    const std::string lines[] = {"Diffusor", "kegel"};
    const std::string dxf = writeDxf(p, lines);
    auto count = [&](const std::string& what) {
        std::size_t n = 0;
        for (auto at = dxf.find(what); at != std::string::npos; at = dxf.find(what, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(dxf.rfind("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n", 0), 0u);
    EXPECT_NE(dxf.find("9\n$INSUNITS\n70\n4\n"), std::string::npos);
    EXPECT_EQ(count("\n0\nARC\n"), 2u);
    EXPECT_EQ(count("\n0\nLINE\n"), 5u); // two edges, three of the strip, one fold
    EXPECT_EQ(count("\n0\nTEXT\n"), 2u);
    EXPECT_EQ(dxf.substr(dxf.size() - 6), "0\nEOF\n");
}

} // namespace
} // namespace tolvana
