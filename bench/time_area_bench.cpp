// A whole click of the time-area page for each engine of the reference
// table, as the web page makes it: reading the texts, the quadratures, the
// pictures' curves, the written results, and the JSON answer's text; and the
// click alone, its answer left as a tree, to show what writing it costs.
#include "form/page_click.h"
#include "reference/time_area_cases.h"
#include "web_pages.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

tolvana::json::Json click(const tolvana::form::Texts& texts)
{
    return tolvana::form::click(tolvana::web_pages::kTimeArea, tolvana::web_pages::commonMessages(), texts, ",");
}

const bool registered = [] {
    for (const auto& engine : tolvana::reference::kTimeAreaCases) {
        const tolvana::form::Texts texts(engine.texts.begin(), engine.texts.end());
        benchmark::RegisterBenchmark(engine.name, [texts](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(click(texts).text());
        });
        benchmark::RegisterBenchmark((std::string(engine.name) + "/tree").c_str(), [texts](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(click(texts));
        });
    }
    return true;
}();

} // namespace
