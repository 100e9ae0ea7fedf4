// Parsing property-list dictionaries of growing size: the time per key stays flat (the
// reported complexity is linear), so a big file costs in proportion to its size.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "platform/io/Plist.h"

namespace {

std::string dictOf(int keys) {
    std::string xml = "<plist><dict>";
    for (int i = 0; i < keys; ++i) {
        xml += "<key>k" + std::to_string(i) + "</key><real>" + std::to_string(i) + "</real>";
    }
    return xml + "</dict></plist>";
}

void BM_PlistDict(benchmark::State& state) {
    const std::string xml = dictOf(static_cast<int>(state.range(0)));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(xml.data());
    for (auto _ : state) {
        auto plist = pf::parsePlist({bytes, xml.size()});
        benchmark::DoNotOptimize(plist);
    }
    state.SetComplexityN(state.range(0));
    state.counters["bytes"] = static_cast<double>(xml.size());
}
BENCHMARK(BM_PlistDict)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
