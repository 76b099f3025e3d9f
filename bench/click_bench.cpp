// Whole clicks of every calculation page, from reading the texts to writing
// the result. Built twice: on the x87 long double and on SoftExtended;
// bench/compare shows the two side by side.
#include "click/page_texts.h"
#include "pages/pages.h"

#include <benchmark/benchmark.h>

namespace {

struct TimedClick {
    const char* name;
    const tolvana::Page& page;
    std::array<std::string, tolvana::kMaxFields> texts;
    int button;
};

// The pages' worked examples, and a timing so large that the cosine needs
// hundreds of bits of 2/pi.
const TimedClick kClicks[] = {
    {"ExhaustTimingFromHeight", tolvana::pages::exhaustTiming, {"", "23", "0,5", "43", "90"}, 0},
    {"ExhaustHeightFromTiming", tolvana::pages::exhaustTiming, {"190", "", "0,5", "43", "90"}, 1},
    {"ExhaustHeightFromHugeTiming", tolvana::pages::exhaustTiming, {"1E300", "", "0,5", "43", "90"}, 1},
    {"IntakeTimingFromHeight", tolvana::pages::intakeTiming, {"", "60", "45", "0,5", "43", "90"}, 0},
    {"PistonLengthFromTiming", tolvana::pages::intakeTiming, {"140", "62", "", "0,5", "43", "90"}, 2},
    {"TrueWidthFromMapWidth", tolvana::pages::portWidth, {"", "30", "38"}, 0},
    {"MapWidthFromTrueWidth", tolvana::pages::portWidth, {"30", "", "38"}, 1},
    {"RoadSpeed", tolvana::pages::roadSpeed, {"", "6000", "15", "45", "5,04762", "1,67"}, 0},
};

const bool registered = [] {
    for (const TimedClick& click : kClicks)
        benchmark::RegisterBenchmark(click.name, [&click](benchmark::State& state) {
            tolvana::PageTexts window(click.page, click.texts, click.button);
            for (auto _ : state)
                benchmark::DoNotOptimize(tolvana::runClick(click.page, window, ","));
        });
    return true;
}();

} // namespace
