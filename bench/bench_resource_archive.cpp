// Reading every resource the game has, as loose files along the search path and from the
// one archive the phone's package keeps (warm caches both, as after the first run):
//   build/bench/bench_resource_archive --benchmark_repetitions=5
//   --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/io/FileSystem.h"
#include "platform/io/ResourceArchive.h"

namespace {

std::vector<std::string> resourceNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(MAKEOVER_RESOURCE_DIR)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.front() != '.') names.push_back(name);
    }
    return names;
}

void readAll(benchmark::State& state, const pf::FileSystem& files) {
    const std::vector<std::string> names = resourceNames();
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const std::string& name : names) {
            const auto read = files.tryReadBytes(name);
            if (!read) {
                state.SkipWithError(("cannot read " + name).c_str());
                return;
            }
            bytes += read->size();
        }
    }
    state.counters["files"] = static_cast<double>(names.size());
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_ReadEveryResource_LooseFiles(benchmark::State& state) {
    pf::FileSystem files;
    files.addSearchPath(MAKEOVER_RESOURCE_DIR);
    readAll(state, files);
}
BENCHMARK(BM_ReadEveryResource_LooseFiles)->Unit(benchmark::kMillisecond);

void BM_ReadEveryResource_Archive(benchmark::State& state) {
    std::string why;
    std::shared_ptr<const pf::ResourceArchive> archive =
        pf::ResourceArchive::openFile(MAKEOVER_RESOURCE_ARCHIVE, &why);
    if (!archive) {
        state.SkipWithError(why.c_str());
        return;
    }
    pf::FileSystem files;
    files.addArchive(archive);
    readAll(state, files);
}
BENCHMARK(BM_ReadEveryResource_Archive)->Unit(benchmark::kMillisecond);

// What the host's setResourceArchive costs: the descriptor duplicated, the index read.
void BM_OpenTheArchive(benchmark::State& state) {
    for (auto _ : state) {
        std::string why;
        auto archive = pf::ResourceArchive::openFile(MAKEOVER_RESOURCE_ARCHIVE, &why);
        benchmark::DoNotOptimize(archive);
    }
}
BENCHMARK(BM_OpenTheArchive)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
