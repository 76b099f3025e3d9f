#include "cylinder/port_window.h"
#include "cylinder/quadrature.h"
#include "reference/time_area_cases.h"
#include "cylinder/time_area_click.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>

namespace tolvana::timearea {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The window's width at depth t, straight from its shape: a rectangle whose
// corners are quarter circles of radius c.
double widthAt(const PortWindow& w, double t)
{
    const double c = w.radius;
    double fromEdge = t < c ? c - t : (t > w.height - c ? t - (w.height - c) : 0);
    if (t < c || t > w.height - c)
        return w.width - 2 * (c - std::sqrt(c * c - fromEdge * fromEdge));
    return w.width;
}

// Composite Simpson on a fine grid, each piece between the shape's corners
// substituted t = p + (q - p) v^2 ... at both ends so that the arcs' square
// roots do not slow it down: good to about 1e-10 here.
double integratedWidth(const PortWindow& w, double x)
{
    std::vector<double> ends{0};
    for (double t : {w.radius, w.height - w.radius})
        if (t > 0 && t < x)
            ends.push_back(t);
    ends.push_back(std::min(x, w.height));
    double sum = 0;
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        const double p = ends[i], q = ends[i + 1];
        const int n = 20000;
        auto f = [&](double u) { // t = p + (q - p) sin^2(u), u in [0, pi/2]
            const double s = std::sin(u);
            return widthAt(w, p + (q - p) * s * s) * (q - p) * 2 * s * std::cos(u);
        };
        const double h = std::numbers::pi / 2 / n;
        double piece = f(0) + f(std::numbers::pi / 2);
        for (int k = 1; k < n; ++k)
            piece += f(k * h) * (k % 2 ? 4 : 2);
        sum += piece * h / 3;
    }
    return sum;
}

struct WindowRow {
    const char* name;
    PortWindow window;
};

const WindowRow kWindows[] = {
    {"Square", {20, 10, 0}},
    {"Rounded", {28, 16, 3}},
    {"RadiusHalfTheWidth", {12, 30, 6}},
    {"RadiusHalfTheHeight", {26, 10, 5}},
    {"RadiusHalfBoth", {10, 10, 5}}, // a circle
    {"PastThePiston", {24, kInfinity, 4}},
};

TEST(OpenArea, IsTheIntegralOfTheWindowsWidth)
{
    for (const WindowRow& row : kWindows) {
        const double deepest = std::isfinite(row.window.height) ? row.window.height : 20;
        for (double fraction : {0.001, 0.05, 0.2, 0.35, 0.5, 0.65, 0.8, 0.97, 0.9999, 1.0}) {
            const double x = fraction * deepest;
            EXPECT_NEAR(openArea(row.window, x), integratedWidth(row.window, x), 1e-9 * row.window.width * deepest)
                << row.name << " at depth " << x;
        }
    }
}

TEST(OpenArea, IsNothingAboveTheEdgeAndTheWholeWindowBelowIt)
{
    const PortWindow w{28, 16, 3};
    const double whole = 28.0 * 16 - (4 - std::numbers::pi) * 9;
    EXPECT_EQ(openArea(w, -1), 0);
    EXPECT_EQ(openArea(w, 0), 0);
    EXPECT_NEAR(openArea(w, 16), whole, 1e-12 * whole);
    EXPECT_NEAR(openArea(w, 40), whole, 1e-12 * whole);
    EXPECT_NEAR(openArea({10, 10, 5}, 10), 25 * std::numbers::pi, 1e-12); // a circle
}

// Half powers at the ends and a kink inside, as the corner arcs give.
TEST(Quadrature, MeetsItsBoundWhereSquareRootsStandAtTheBreakpoints)
{
    struct Row {
        const char* name;
        double (*f)(double);
        double a, b;
        std::vector<double> breaks;
        double exact;
    };
    const Row rows[] = {
        {"SqrtAtBothEnds", [](double t) { return std::sqrt(t * (1 - t)); }, 0, 1, {}, std::numbers::pi / 8},
        {"ThreeHalvesAtAKink",
         [](double t) { return t < 1 ? std::pow(1 - t, 1.5) : std::sqrt(t - 1); },
         0,
         2,
         {1},
         0.4 + 2.0 / 3},
        {"Smooth", [](double t) { return std::exp(t); }, -1, 1, {0.3}, std::exp(1.0) - std::exp(-1.0)},
    };
    for (const Row& row : rows)
        EXPECT_NEAR(integrate(row.f, row.a, row.b, row.breaks), row.exact, 2e-12 * row.exact) << row.name;
    EXPECT_EQ(integrate([](double) { return 1.0; }, 2, 2, {}), 0);
}

// Every text of the page against the 50-digit reference.
class ReferenceEngine : public ::testing::TestWithParam<reference::TimeAreaCase> {};

std::string withSeparator(std::string text, const std::string& separator)
{
    if (const auto comma = text.find(','); comma != std::string::npos)
        text.replace(comma, 1, separator);
    return text;
}

void expectPort(const PortAnswer& got, const reference::PortCase& want, const std::string& sep)
{
    const std::string texts[7] = {got.texts.opens,     got.texts.closes,   got.texts.duration, got.texts.milliseconds,
                                  got.texts.angleArea, got.texts.timeArea, got.texts.specific};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(texts[i], withSeparator(want.texts[i], sep)) << "group " << want.group << ", column " << i;
    EXPECT_NEAR(got.figures.angleArea, want.angleArea, 1e-12 * want.angleArea) << "group " << want.group;
}

TEST_P(ReferenceEngine, WritesEveryDigitTheReferenceDoes)
{
    const reference::TimeAreaCase& c = GetParam();
    for (const std::string sep : {",", "."}) {
        SCOPED_TRACE("separator " + sep);
        FieldTexts texts;
        for (const auto& [id, text] : c.texts)
            texts[id] = withSeparator(text, sep);
        const Answer answer = clickTimeArea(texts, sep);
        ASSERT_EQ(answer.outcome, Answer::Outcome::Computed) << answer.field;

        ASSERT_EQ(answer.written.size(), c.written.size());
        for (std::size_t i = 0; i < c.written.size(); ++i) {
            EXPECT_EQ(answer.written[i].field, c.written[i].first);
            EXPECT_EQ(answer.written[i].text, withSeparator(c.written[i].second, sep)) << c.written[i].first;
        }

        ASSERT_EQ(answer.kinds.size(), c.kinds.size());
        for (std::size_t k = 0; k < c.kinds.size(); ++k) {
            const KindAnswer& got = answer.kinds[k];
            const reference::KindCase& want = c.kinds[k];
            EXPECT_EQ(got.kind, want.kind);
            ASSERT_EQ(got.groups.size() + 1, want.ports.size());
            expectPort(got.total, want.ports[0], sep);
            for (std::size_t g = 0; g < got.groups.size(); ++g) {
                EXPECT_EQ(got.groups[g].group, want.ports[g + 1].group);
                expectPort(got.groups[g], want.ports[g + 1], sep);
            }
            for (const reference::CurveCase& point : want.curve) {
                const auto found = std::find_if(got.curve.begin(), got.curve.end(), [&](const CurvePoint& p) {
                    return std::abs(p.angle - point.angle) < 1e-9;
                });
                ASSERT_NE(found, got.curve.end()) << "no curve point at " << point.angle;
                EXPECT_NEAR(found->area, point.area, 1e-12 * point.area + 1e-12) << "at " << point.angle;
            }
        }

        EXPECT_EQ(answer.blowdown.figures.transfersFirst, c.transfersFirst);
        if (!c.transfersFirst) {
            const std::string texts[5] = {answer.blowdown.degrees, answer.blowdown.milliseconds,
                                          answer.blowdown.angleArea, answer.blowdown.timeArea,
                                          answer.blowdown.specific};
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(texts[i], withSeparator(c.blowdown[static_cast<std::size_t>(i)], sep)) << "blowdown " << i;
            EXPECT_NEAR(answer.blowdown.figures.angleArea, c.blowdownAngleArea, 1e-12 * c.blowdownAngleArea);
        } else {
            EXPECT_EQ(answer.blowdown.degrees, "");
        }
        EXPECT_EQ(answer.sweptVolumeText, withSeparator(c.sweptVolume, sep));
        EXPECT_EQ(answer.compression.given, !c.compression.empty());
        if (answer.compression.given) {
            EXPECT_EQ(answer.compression.geometric, withSeparator(c.compression[0], sep));
            EXPECT_EQ(answer.compression.trapped, withSeparator(c.compression[1], sep));
        }
    }
}

std::string caseName(const ::testing::TestParamInfo<reference::TimeAreaCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(TimeArea, ReferenceEngine, ::testing::ValuesIn(reference::kTimeAreaCases), caseName);

// The moped of the reference, changed in one field: which field the click
// stops at, and why.
struct BadInput {
    const char* name;
    std::vector<std::pair<std::string, std::string>> changes; // "" blanks a field
    Answer::Outcome outcome;
    const char* field; // Invalid: the field named; otherwise the message
    Rule rule;
    const char* unreadable = ""; // Conversion: the field whose text is no number
};

const BadInput kBadInputs[] = {
    {"NotANumber",
     {{"TaSpoel1BreedteEdit", "12,5a"}},
     Answer::Outcome::Conversion,
     "'12,5a' is not a valid floating point value",
     Rule::Missing,
     "TaSpoel1BreedteEdit"},
    {"FirstBadTextInReadingOrder",
     {{"TaCompressieruimteEdit", "x"}, {"TaDeckEdit", "0.5"}},
     Answer::Outcome::Conversion,
     "'0.5' is not a valid floating point value",
     Rule::Missing,
     "TaDeckEdit"},
    {"BeyondTheDoubleRange",
     {{"TaToerenEdit", "1E400"}},
     Answer::Outcome::Fault,
     "Floating point overflow",
     Rule::Missing},
    {"BoreBlank", {{"TaBoringEdit", ""}}, Answer::Outcome::Invalid, "TaBoringEdit", Rule::Missing},
    {"BoreZero", {{"TaBoringEdit", "0"}}, Answer::Outcome::Invalid, "TaBoringEdit", Rule::NotPositive},
    {"SpeedNegative", {{"TaToerenEdit", "-9000"}}, Answer::Outcome::Invalid, "TaToerenEdit", Rule::NotPositive},
    {"RodShorterThanTheCrank",
     {{"TaDrijfstangEdit", "19,6"}},
     Answer::Outcome::Invalid,
     "TaDrijfstangEdit",
     Rule::RodTooShort},
    {"ExhaustMissing",
     {{"TaUitlaat1TimingEdit", ""}, {"TaUitlaat1BreedteEdit", ""}, {"TaUitlaat1RadiusEdit", ""}},
     Answer::Outcome::Invalid,
     "TaUitlaat1TimingEdit",
     Rule::MissingTimingOrHeight},
    {"AuxiliaryWithoutTiming",
     {{"TaUitlaat2BreedteEdit", "8"}},
     Answer::Outcome::Invalid,
     "TaUitlaat2TimingEdit",
     Rule::MissingTimingOrHeight},
    {"TimingOver360",
     {{"TaSpoel1TimingEdit", "360,01"}},
     Answer::Outcome::Invalid,
     "TaSpoel1TimingEdit",
     Rule::TimingOutOfRange},
    {"PortAboveTheCrownAtTdc",
     {{"TaUitlaat1TimingEdit", ""}, {"TaUitlaat1HoogteEdit", "0,49"}},
     Answer::Outcome::Invalid,
     "TaUitlaat1HoogteEdit",
     Rule::EdgeAboveTopDeadCentre},
    {"PortBelowTheCrownAtBdc",
     {{"TaUitlaat1TimingEdit", ""}, {"TaUitlaat1HoogteEdit", "39,71"}},
     Answer::Outcome::Invalid,
     "TaUitlaat1HoogteEdit",
     Rule::EdgeBelowBottomDeadCentre},
    {"IntakeAboveTheSkirtAtTdc",
     {{"TaInlaatTimingEdit", ""}, {"TaInlaatHoogteEdit", "36,4"}},
     Answer::Outcome::Invalid,
     "TaInlaatHoogteEdit",
     Rule::EdgeAboveTopDeadCentre},
    {"IntakeWithoutPistonLength",
     {{"TaZuigerlengteEdit", ""}},
     Answer::Outcome::Invalid,
     "TaZuigerlengteEdit",
     Rule::Missing},
    {"CountNotWhole",
     {{"TaSpoel1AantalEdit", "1,5"}},
     Answer::Outcome::Invalid,
     "TaSpoel1AantalEdit",
     Rule::NotWholeNumber},
    {"NoWidth", {{"TaSpoel1BreedteEdit", ""}}, Answer::Outcome::Invalid, "TaSpoel1BreedteEdit", Rule::MissingWidth},
    {"WidthZero", {{"TaSpoel1BreedteEdit", "0"}}, Answer::Outcome::Invalid, "TaSpoel1BreedteEdit", Rule::NotPositive},
    {"ChordOverTheBore",
     {{"TaUitlaat1BreedteEdit", "40,5"}},
     Answer::Outcome::Invalid,
     "TaUitlaat1BreedteEdit",
     Rule::WiderThanBore},
    {"MapOverHalfTheBore",
     {{"TaUitlaat1BreedteEdit", ""}, {"TaUitlaat1PoortmapEdit", "62,9"}},
     Answer::Outcome::Invalid,
     "TaUitlaat1PoortmapEdit",
     Rule::MapWiderThanHalfBore},
    {"WindowHeightZero",
     {{"TaUitlaat1VensterEdit", "0"}},
     Answer::Outcome::Invalid,
     "TaUitlaat1VensterEdit",
     Rule::NotPositive},
    {"RadiusNegative",
     {{"TaUitlaat1RadiusEdit", "-1"}},
     Answer::Outcome::Invalid,
     "TaUitlaat1RadiusEdit",
     Rule::Negative},
    {"RadiusOverHalfTheWidth",
     {{"TaSpoel1RadiusEdit", "6,01"}},
     Answer::Outcome::Invalid,
     "TaSpoel1RadiusEdit",
     Rule::RadiusOverHalfWidth},
    {"RadiusOverHalfTheWindow",
     {{"TaUitlaat1VensterEdit", "5,9"}},
     Answer::Outcome::Invalid,
     "TaUitlaat1RadiusEdit",
     Rule::RadiusOverHalfWindow},
    {"ClearanceZero",
     {{"TaCompressieruimteEdit", "0"}},
     Answer::Outcome::Invalid,
     "TaCompressieruimteEdit",
     Rule::NotPositive},
};

void PrintTo(const BadInput& b, std::ostream* os) { *os << b.name; }

class BadInputs : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, StopTheClickAtTheFieldWithNothingWritten)
{
    const BadInput& bad = GetParam();
    FieldTexts texts;
    for (const auto& [id, text] : reference::kTimeAreaCases[0].texts)
        texts[id] = text;
    for (const auto& [id, text] : bad.changes)
        texts[id] = text;
    const Answer answer = clickTimeArea(texts, ",");
    ASSERT_EQ(answer.outcome, bad.outcome);
    if (bad.outcome == Answer::Outcome::Invalid) {
        EXPECT_EQ(answer.field, bad.field);
        EXPECT_EQ(answer.rule, bad.rule);
    } else {
        EXPECT_EQ(answer.message, bad.field);
        EXPECT_EQ(answer.field, bad.unreadable);
    }
    EXPECT_TRUE(answer.written.empty());
    EXPECT_TRUE(answer.kinds.empty());
}

std::string badName(const ::testing::TestParamInfo<BadInput>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(TimeArea, BadInputs, ::testing::ValuesIn(kBadInputs), badName);

// Rounding may put the law of cosines a hair outside [-1, 1] at the dead
// centres; an edge level with the crown there still gives 360 or 0.
TEST(EdgeAtTheDeadCentres, GivesTheWholeRevolutionOrNothing)
{
    FieldTexts texts;
    for (const auto& [id, text] : reference::kTimeAreaCases[0].texts)
        texts[id] = text;
    texts["TaUitlaat1TimingEdit"] = "";
    for (const auto& [height, timing] : {std::pair{"0,5", "360,00"}, std::pair{"39,7", "0,00"}}) {
        texts["TaUitlaat1HoogteEdit"] = height;
        const Answer answer = clickTimeArea(texts, ",");
        ASSERT_EQ(answer.outcome, Answer::Outcome::Computed) << height;
        EXPECT_EQ(answer.written.front().text, timing) << height;
    }
}

} // namespace
} // namespace tolvana::timearea

namespace tolvana::timearea {
namespace {

// The picture's curve: shut at both ends, every whole degree between, and
// the intake's angles running on past 360 from its opening.
TEST(AreaCurve, RunsFromOpeningToClosingThroughEveryDegree)
{
    FieldTexts texts;
    for (const auto& [id, text] : reference::kTimeAreaCases[0].texts)
        texts[id] = text;
    const Answer answer = clickTimeArea(texts, ",");
    ASSERT_EQ(answer.outcome, Answer::Outcome::Computed);
    for (const KindAnswer& kind : answer.kinds) {
        const std::vector<CurvePoint>& curve = kind.curve;
        ASSERT_FALSE(curve.empty());
        EXPECT_EQ(curve.front().angle, kind.total.figures.opens);
        EXPECT_EQ(curve.back().angle, kind.total.figures.opens + kind.total.figures.duration);
        EXPECT_EQ(curve.front().area, 0);
        EXPECT_EQ(curve.back().area, 0);
        int wholeDegrees = 0;
        for (std::size_t i = 1; i < curve.size(); ++i) {
            EXPECT_LT(curve[i - 1].angle, curve[i].angle);
            wholeDegrees += curve[i].angle == std::floor(curve[i].angle);
        }
        EXPECT_GE(wholeDegrees, static_cast<int>(kind.total.figures.duration)) << static_cast<int>(kind.kind);
    }
    EXPECT_EQ(answer.kinds[2].curve.back().angle, 430); // intake 140 degrees: 290 to 430
}

} // namespace
} // namespace tolvana::timearea
