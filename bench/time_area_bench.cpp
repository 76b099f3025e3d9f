// A whole click of the time-area page for each engine of the reference
// table, as the web page makes it: reading the texts, the quadratures, the
// pictures' curves, the written results, and the JSON answer's text.
#include "form/page_click.h"
#include "reference/time_area_cases.h"
#include "web_pages.h"

#include <benchmark/benchmark.h>

namespace {

const bool registered = [] {
    for (const auto& engine : tolvana::reference::kTimeAreaCases)
        benchmark::RegisterBenchmark(engine.name, [&engine](benchmark::State& state) {
            tolvana::form::Texts texts;
            for (const auto& [key, text] : engine.texts)
                texts[key] = text;
            for (auto _ : state) {
                const auto answer = tolvana::form::click(tolvana::web_pages::kTimeArea,
                                                         tolvana::web_pages::commonMessages(), texts, ",");
                benchmark::DoNotOptimize(answer.text());
            }
        });
    return true;
}();

} // namespace
