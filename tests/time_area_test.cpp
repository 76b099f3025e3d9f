// The open area of a window, the quadrature, and the angle-areas of the
// reference engines, on the core itself (time_area.h). What the page writes
// for them is in time_area_page_test.cpp.
#include "arithmetic/failure.h"
#include "cylinder/port_window.h"
#include "cylinder/quadrature.h"
#include "cylinder/time_area.h"
#include "decimal/field_value.h"
#include "pages/formulas.h"
#include "reference/time_area_cases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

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

// The reference engines' ports as the core takes them: a timing turned into
// its edge with the timing pages' formulas, a port-map width into its chord,
// as the page reads them.
struct ReferencePorts {
    Engine engine;
    std::vector<PortGroup> ports;
    std::vector<int> groups; // the page group of each port (the reference's numbering)
};

ReferencePorts portsOf(const reference::TimeAreaCase& c)
{
    std::map<std::string, std::string> typed(c.texts.begin(), c.texts.end());
    const auto value = [&](const std::string& key) -> std::optional<double> {
        const auto found = typed.find(key);
        return found == typed.end() ? std::nullopt : readFieldValue(found->second, ",");
    };
    ReferencePorts r{
        {*value("boring"), *value("slag"), *value("drijfstang"), value("deck").value_or(0), *value("toerental")},
        {},
        {}};
    const Engine& e = r.engine;
    const std::pair<const char*, Kind> groups[] = {{"uitlaat1", Kind::Exhaust}, {"uitlaat2", Kind::Exhaust},
                                                   {"spoel1", Kind::Transfer},  {"spoel2", Kind::Transfer},
                                                   {"spoel3", Kind::Transfer},  {"inlaat", Kind::Intake}};
    for (int g = 0; g < 6; ++g) {
        const std::string prefix = std::string(groups[g].first) + ".";
        const Kind kind = groups[g].second;
        const auto timing = value(prefix + "timing"), height = value(prefix + "hoogte");
        const auto width = value(prefix + "breedte"), map = value(prefix + "poortmap");
        if (!timing && !height && !width && !map)
            continue;
        PortGroup p{kind, 0, 0, 0, 1, {}};
        if (kind == Kind::Intake)
            p.pistonLength = *value("inlaat.zuigerlengte");
        if (timing && !(height && typed[prefix + "gegeven"] == "hoogte")) {
            p.timing = *timing;
            p.edge =
                store(kind == Kind::Intake ? intakeHeightFromTiming(p.timing, p.pistonLength, e.deck, e.stroke, e.rod)
                                           : exhaustHeightFromTiming(p.timing, e.deck, e.stroke, e.rod));
        } else {
            p.edge = *height;
            try {
                p.timing =
                    store(kind == Kind::Intake ? intakeTimingFromHeight(p.edge, p.pistonLength, e.deck, e.stroke, e.rod)
                                               : exhaustTimingFromHeight(p.edge, e.deck, e.stroke, e.rod));
            } catch (const Failure&) {
                p.timing = 0; // the one reference port level with the crown at bottom dead centre
            }
        }
        p.window.width = width && !(map && typed[prefix + "breedtegegeven"] == "poortmap")
                             ? *width
                             : store(trueWidthFromMapWidth(*map, e.bore));
        p.count = value(prefix + "aantal").value_or(1);
        if (const auto h = value(prefix + "venster"))
            p.window.height = *h;
        p.window.radius = value(prefix + "radius").value_or(0);
        r.ports.push_back(p);
        r.groups.push_back(g);
    }
    return r;
}

class ReferenceAngleAreas : public ::testing::TestWithParam<reference::TimeAreaCase> {};

// The written texts keep four digits; the numbers themselves agree with the
// reference's integral over depth to 1e-12.
TEST_P(ReferenceAngleAreas, AngleAreasAgreeWithTheIntegralOverDepth)
{
    const reference::TimeAreaCase& c = GetParam();
    const ReferencePorts r = portsOf(c);
    for (const reference::KindCase& want : c.kinds) {
        const KindFigures got = kindFigures(r.engine, want.kind, r.ports);
        ASSERT_EQ(got.groups.size() + 1, want.ports.size());
        EXPECT_NEAR(got.total.angleArea, want.ports[0].angleArea, 1e-12 * want.ports[0].angleArea);
        for (std::size_t g = 0; g < got.groups.size(); ++g)
            EXPECT_NEAR(got.groups[g].angleArea, want.ports[g + 1].angleArea, 1e-12 * want.ports[g + 1].angleArea)
                << "group " << want.ports[g + 1].group;
    }
    const Blowdown b = blowdown(r.engine, r.ports);
    EXPECT_EQ(b.transfersFirst, c.transfersFirst);
    if (!c.transfersFirst) {
        EXPECT_NEAR(b.angleArea, c.blowdownAngleArea, 1e-12 * c.blowdownAngleArea);
    }
}

std::string caseName(const ::testing::TestParamInfo<reference::TimeAreaCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(TimeArea, ReferenceAngleAreas, ::testing::ValuesIn(reference::kTimeAreaCases), caseName);

} // namespace
} // namespace tolvana::timearea
