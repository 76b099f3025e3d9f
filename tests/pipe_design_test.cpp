// The exhaust designed from the engine: Jennings' worked example to his
// printed digits; every designed dimension of the Uitlaat page's action
// against the mpmath reference (tests/reference/pipe_design_cases.py) and
// the click after it; what the action says when it replaces sections typed
// by hand; the method's end of the tuned length and a section solved for
// it; and the inputs no design comes from, refused at their field.
#include "decimal/engineering_text.h"
#include "pipe/pipe_design.h"
#include "pipe/tuned_end.h"
#include "pipe_texts.h"
#include "reference/pipe_design_cases.h"
#include "web_pages/pipe_method.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

namespace tolvana {
namespace reference {
void PrintTo(const PipeDesignCase& c, std::ostream* out) { *out << c.name; }
} // namespace reference

namespace {

using testing::clickPipe;
using testing::lineText;
using testing::withSeparator;

constexpr double kInch = 25.4; // mm

std::string inches(double mm, int decimals) { return writeFixed(mm / kInch, decimals, "."); }

// G. Jennings' "Solo 210": 6300 rpm, the exhaust open 180 degrees, a
// 1,44 in header, half angles of 4 and 10 degrees, his 1700 ft/s; the
// figures as printed (LT 48.57, D2 3.6, ... L6 7.68), measured from the
// cylinder wall (no port length).
TEST(Jennings, ReproducesHisWorkedExampleToItsPrintedDigits)
{
    const double d1 = 1.44 * kInch;
    pipe::DesignFault fault{};
    const pipe::Design d = pipe::jennings({.duration = 180,
                                           .rpm = 6300,
                                           .waveSpeed = 1700 * 0.3048,
                                           .portArea = std::numbers::pi / 4 * d1 * d1,
                                           .diffuserHalf = 4,
                                           .baffleHalf = 10,
                                           .portLength = 0},
                                          fault);
    ASSERT_EQ(fault, pipe::DesignFault::None);
    EXPECT_EQ(inches(d.tunedLength, 2), "48.57");
    EXPECT_EQ(inches(d.d1, 2), "1.44");
    EXPECT_EQ(inches(d.d2, 1), "3.6");
    EXPECT_EQ(inches(d.d3, 2), "0.89");
    EXPECT_EQ(inches(d.l7, 1), "10.7");
    EXPECT_EQ(inches(d.l3, 1), "14.4");
    EXPECT_EQ(inches(d.l2, 1), "10.2");
    EXPECT_EQ(inches(d.l1, 1), "43.5");
    EXPECT_EQ(inches(d.l4, 2), "15.44");
    // L5 unrounded is 13.622 in; the printed 13.63 is his arithmetic on
    // his printed figures, 48.57 - 10.2 / 2 - 14.4 - 15.44.
    EXPECT_EQ(inches(d.l5, 2), "13.62");
    EXPECT_EQ(writeFixed(48.57 - 10.2 / 2 - 14.4 - 15.44, 2, "."), "13.63");
    EXPECT_EQ(inches(d.l6, 2), "7.68");
    // The pipe: header L3, diffuser L4, belly L5, baffle L6, stinger L7; its
    // baffle starts at L1 and LT ends L2/2 further on.
    ASSERT_EQ(d.sections.size(), 5u);
    const double lengths[] = {d.l3, d.l4, d.l5, d.l6, d.l7};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(d.sections[i].length, lengths[i]) << d.sections[i].role;
    EXPECT_NEAR(d.l3 + d.l4 + d.l5, d.l1, 1e-9);
    std::vector<pipe::TypedSection> typed;
    for (const pipe::DesignedSection& s : d.sections)
        typed.push_back({s.inlet, s.outlet, s.length});
    EXPECT_NEAR(static_cast<double>(*pipe::methodEnd(pipe::Method::Jennings, typed)), d.tunedLength, 1e-9);
}

// Blair's fractions add up to the tuned length at the baffle cone's end.
TEST(Blair, FractionsEndTheTunedLengthWhereTheBaffleConeEnds)
{
    for (const int stages : {2, 3}) {
        pipe::DesignFault fault{};
        const pipe::Design d = pipe::blair({.duration = 190,
                                            .rpm = 9000,
                                            .temperature = 500,
                                            .portArea = 500,
                                            .engineClass = pipe::EngineClass::Racer,
                                            .stages = stages,
                                            .portLength = 0},
                                           fault);
        ASSERT_EQ(fault, pipe::DesignFault::None);
        ASSERT_EQ(d.sections.size(), static_cast<std::size_t>(stages + 4));
        double upToBaffleEnd = 0;
        for (std::size_t i = 0; i + 1 < d.sections.size(); ++i)
            upToBaffleEnd += d.sections[i].length;
        EXPECT_NEAR(upToBaffleEnd, d.tunedLength, 1e-9) << stages;
        // Each section starts as wide as the one before ends.
        for (std::size_t i = 1; i < d.sections.size(); ++i)
            EXPECT_DOUBLE_EQ(d.sections[i].inlet, d.sections[i - 1].outlet);
        EXPECT_DOUBLE_EQ(d.sections.back().length, d.sections[d.sections.size() - 2].length);
    }
}

form::Texts texts(const reference::TextPairs& pairs, std::string_view separator)
{
    form::Texts out;
    for (const auto& [key, text] : pairs)
        out[key] = withSeparator(text, separator);
    return out;
}

form::Texts designing(form::Texts t)
{
    t[std::string(form::kActionKey)] = std::string(pipe::key::kDesign);
    return t;
}

class Designed : public ::testing::TestWithParam<reference::PipeDesignCase> {};

TEST_P(Designed, EveryDimensionAgainstTheReference)
{
    const reference::PipeDesignCase& c = GetParam();
    for (const std::string separator : {",", "."}) {
        SCOPED_TRACE(separator);
        form::Texts typed = texts(c.typed, separator);
        const json::Json designed = clickPipe(designing(typed), separator);
        ASSERT_EQ(testing::text(designed, "outcome"), "computed") << testing::text(designed, "message");
        const json::Json& written = testing::at(designed, "texts");
        for (const auto& [key, text] : c.written) {
            const json::Json* got = written.find(key);
            ASSERT_NE(got, nullptr) << key;
            EXPECT_EQ(got->string(), withSeparator(text, separator)) << key;
            typed[key] = got->string();
        }
        // The design computes nothing of its own: the click after it does.
        EXPECT_EQ(testing::at(designed, "blocks").size(), 0u);

        const json::Json after = clickPipe(typed, separator);
        ASSERT_EQ(testing::text(after, "outcome"), "computed") << testing::text(after, "message");
        for (const auto& [line, text] : c.figures)
            EXPECT_EQ(lineText(after, "ontwerp", line), withSeparator(text, separator)) << line;
        EXPECT_EQ(lineText(after, "lengtes", "tunedFromFlange"), withSeparator(c.tunedFromFlangeText, separator));
        EXPECT_EQ(lineText(after, "lengtes", "methodEnd"), withSeparator(c.methodEndText, separator));
        EXPECT_EQ(lineText(after, "lengtes", "methodDifference"), withSeparator(c.methodDifferenceText, separator));
    }
}

INSTANTIATE_TEST_SUITE_P(Pipes, Designed, ::testing::ValuesIn(reference::kPipeDesignCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Jennings' worked pipe in millimetres as printed (14,4 in of header, ...).
form::Texts jenningsPipe()
{
    form::Texts t = texts(reference::kPipeDesignCases[0].typed, ",");
    t["uitlaat1.timing"] = "180";
    t["toerental"] = "6300";
    const char* const rows[][4] = {{"kop", "36,576", "36,576", "365,76"},
                                   {"diffusor", "36,576", "91,44", "392,176"},
                                   {"buik", "91,44", "91,44", "346,202"},
                                   {"tegenconus", "91,44", "22,606", "195,072"},
                                   {"eindpijp", "22,606", "22,606", "271,78"}};
    for (int row = 0; row < 5; ++row) {
        t[pipe::sectionField(row, "naam")] = rows[row][0];
        t[pipe::sectionField(row, "inlaat")] = rows[row][1];
        t[pipe::sectionField(row, "uitlaat")] = rows[row][2];
        t[pipe::sectionField(row, "lengte")] = rows[row][3];
    }
    return t;
}

// His pipe typed in ends his tuned length where he does, halfway down the
// baffle cone taken to its apex, not at the baffle cone's start (which the
// page still gives as a figure of its own).
TEST(JenningsPipe, TypedInEndsItsTunedLengthWhereHeDoes)
{
    const json::Json answer = clickPipe(jenningsPipe());
    ASSERT_EQ(testing::text(answer, "outcome"), "computed") << testing::text(answer, "message");
    EXPECT_EQ(lineText(answer, "lengtes", "tunedFromPiston"), "1233,7"); // 48,57 in
    EXPECT_EQ(lineText(answer, "lengtes", "baffleStart"), "1104,1");
    // 1104,1 + 91,44 * 195,072 / (2 * 68,834) = 1233,709 against 1233,714:
    // his printed digits are rounded, yet they meet within 0,05 mm.
    EXPECT_EQ(lineText(answer, "lengtes", "methodEnd"), "1233,7");
    EXPECT_EQ(lineText(answer, "lengtes", "methodDifference"), "0,0");
}

TEST(Design, SaysHowManySectionsTypedByHandItReplaced)
{
    // Over the sections typed: five replaced, said once in Dutch.
    const json::Json over = clickPipe(designing(jenningsPipe()));
    ASSERT_EQ(testing::text(over, "outcome"), "computed") << testing::text(over, "message");
    EXPECT_EQ(testing::at(over, "replaced").number(), 5);
    EXPECT_EQ(testing::text(over, "notice"), "Het ontwerp heeft 5 secties vervangen die met de hand ingevuld waren.");

    // Over blank sections, or over its own design: nothing replaced, nothing said.
    form::Texts blank = texts(reference::kPipeDesignCases[0].typed, ",");
    const json::Json first = clickPipe(designing(blank));
    EXPECT_EQ(testing::at(first, "replaced").number(), 0);
    EXPECT_EQ(testing::text(first, "notice"), "");
    const json::Json& design = testing::at(first, "texts");
    for (std::size_t i = 0; i < design.size(); ++i)
        blank[design.key(i)] = design[i].string();
    blank["sectie8.naam"] = "oud";
    const json::Json again = clickPipe(designing(blank));
    EXPECT_EQ(testing::at(again, "replaced").number(), 1);
    EXPECT_EQ(testing::text(again, "notice"), "Het ontwerp heeft 1 sectie vervangen die met de hand ingevuld was.");

    // A plain click says nothing of the kind.
    EXPECT_EQ(clickPipe(jenningsPipe()).find("replaced"), nullptr);
}

struct RefusedRow {
    const char* name;
    std::vector<std::pair<std::string, std::string>> typed;
    const char* field;
    const char* message;
};

// clang-format off
const RefusedRow kRefused[] = {
    {"DiffuserAngleZero", {{"pijp.diffusorhoek", "0"}}, "pijp.diffusorhoek",
     "Halve tophoek diffusor volgens Jennings (pijp): de waarde moet groter zijn dan 0."},
    {"DiffuserAnglePastThirty", {{"pijp.diffusorhoek", "30,5"}}, "pijp.diffusorhoek", nullptr},
    {"BaffleAnglePastThirty", {{"pijp.tegenconushoek", "31"}}, "pijp.tegenconushoek", nullptr},
    {"NoExhaustWindow", {{"uitlaat1.breedte", ""}}, "uitlaat1.breedte",
     "Werkelijke breedte (hoofduitlaat): vul de vensters van de hoofduitlaat in: het ontwerp begint bij het "
     "oppervlak van de uitlaatpoort."},
    {"WindowWiderThanTheBore", {{"uitlaat1.breedte", "40,5"}}, "uitlaat1.breedte",
     "Werkelijke breedte (hoofduitlaat): een venster kan niet breder zijn dan de boring."},
    {"BelowAbsoluteZero", {{"pijp.gastemperatuur", "-273,15"}}, "pijp.gastemperatuur", nullptr},
    {"NoBellyLeft", {{"pijp.diffusorhoek", "0,5"}}, "pijp.diffusorhoek", nullptr},
    {"PortLongerThanTheHeader", {{"pijp.poortlengte", "300"}}, "pijp.poortlengte", nullptr},
    {"RodTooShort", {{"drijfstang", "19"}}, "drijfstang", nullptr},
};
// clang-format on

void PrintTo(const RefusedRow& row, std::ostream* out) { *out << row.name; }

class NoDesign : public ::testing::TestWithParam<RefusedRow> {};

TEST_P(NoDesign, RefusesTheFieldInDutchAndWritesNoSection)
{
    form::Texts typed = jenningsPipe();
    for (const auto& [key, text] : GetParam().typed)
        typed[key] = text;
    const json::Json answer = clickPipe(designing(typed));
    ASSERT_EQ(testing::text(answer, "outcome"), "refused");
    EXPECT_EQ(testing::text(answer, "field"), GetParam().field);
    if (GetParam().message) {
        EXPECT_EQ(testing::text(answer, "message"), GetParam().message);
    }
    EXPECT_TRUE(testing::text(answer, "message").starts_with(form::fieldName(web_pages::kPipe, GetParam().field)));
    EXPECT_EQ(testing::at(answer, "texts").size(), 0u);
    EXPECT_EQ(testing::at(answer, "pictures").size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Pipe, NoDesign, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

// A section's length solved so that the method's end falls on the tuned
// length: before the baffle cone, or the baffle cone itself; past it, no
// length does, and the page says so at the section's length.
TEST(SolvedSection, PutsTheMethodsEndOnTheTunedLength)
{
    for (const char* method : {"jennings", "blair"}) {
        for (const char* row : {"sectie3", "sectie4"}) {
            SCOPED_TRACE(std::string(method) + " " + row);
            form::Texts t = jenningsPipe();
            t["pijp.methode"] = method;
            t["pijp.oplossen"] = row;
            t[std::string(row) + ".lengte"] = "";
            const json::Json answer = clickPipe(t);
            ASSERT_EQ(testing::text(answer, "outcome"), "computed") << testing::text(answer, "message");
            EXPECT_NE(testing::at(answer, "texts").find(std::string(row) + ".lengte"), nullptr);
            EXPECT_EQ(lineText(answer, "lengtes", "methodDifference"), "0,0");
        }
    }
    form::Texts past = jenningsPipe();
    past["pijp.oplossen"] = "sectie5";
    const json::Json refused = clickPipe(past);
    ASSERT_EQ(testing::text(refused, "outcome"), "refused");
    EXPECT_EQ(testing::text(refused, "field"), "sectie5.lengte");
    EXPECT_TRUE(testing::text(refused, "message").starts_with("Lengte (sectie 5): geen positieve lengte"));
    // A belly too long already: the end lies past the target at any length of the header.
    form::Texts beyond = jenningsPipe();
    beyond["sectie3.lengte"] = "5000";
    beyond["pijp.oplossen"] = "sectie1";
    EXPECT_EQ(testing::text(clickPipe(beyond), "field"), "sectie1.lengte");
}

} // namespace
} // namespace tolvana
