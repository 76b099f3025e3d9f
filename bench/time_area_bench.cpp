// A whole click of the time-area page for each engine of the reference
// table: reading the texts, the quadratures, the picture's curve and the
// written results.
#include "reference/time_area_cases.h"
#include "cylinder/time_area_click.h"

#include <benchmark/benchmark.h>

namespace {

const bool registered = [] {
    for (const auto& engine : tolvana::reference::kTimeAreaCases)
        benchmark::RegisterBenchmark(engine.name, [&engine](benchmark::State& state) {
            tolvana::timearea::FieldTexts texts;
            for (const auto& [id, text] : engine.texts)
                texts[id] = text;
            for (auto _ : state)
                benchmark::DoNotOptimize(tolvana::timearea::clickTimeArea(texts, ","));
        });
    return true;
}();

} // namespace
