// Memory of a long visit to the dress-up scene: 10,000 presses of the dress button, each
// leaving its finished sparkle emitter in the scene. Prints the heap in use (malloc's own
// count) and the resident size before and after, and their growth per press; the goal is
// under 10 MB for the 10,000 presses.
//
//   bench_wardrobe_memory [--benchmark_filter=...]
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "app/SharedState.h"
#include "host/RecordingHost.h"
#include "platform/audio/NullAudioPlayer.h"
#include "platform/core/Director.h"
#include "platform/core/Scene.h"
#include "platform/core/View.h"
#include "platform/io/FileSystem.h"
#include "platform/render/Renderer.h"
#include "scenes/dressup/DressUpScene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPresses = 10000;

double heapBytes() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);  // small blocks and mapped ones
}

double residentBytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

void BM_TenThousandDressPresses(benchmark::State& state) {
    pf::FileSystem files;
    files.addSearchPath(MAKEOVER_RESOURCE_DIR);
    pf::NullAudioPlayer audio;
    pf::NullRenderer renderer;
    host::RecordingHost host;
    pf::Director director(pf::Services{&files, &audio, &renderer});
    auto view = std::make_unique<pf::View>("bench");
    view->setFrameSize(768, 1024);
    view->setDesignResolution(768, 1024, pf::View::Policy::FixedHeight);
    director.setView(std::move(view));
    resetSharedState();
    BRIDGE_CHAR_1 = 1;
    director.runWithScene(DressUpScene::createScene());
    for (int i = 0; i < 120; ++i) director.step(kFrame);
    const pf::Vec2 dress = director.view().drawingToView({700, 587});
    const auto press = [&] {
        director.touchDown(0, dress);
        director.step(kFrame);
        director.touchUp(0, dress);
        director.step(kFrame);
    };
    const auto settle = [&] {
        for (int i = 0; i < 300; ++i) director.step(kFrame);  // every burst has ended
        malloc_trim(0);
    };
    // A round of every dress first: the burst's definition and texture, and every dress's
    // image, are in their caches (without a GPU their pixels stay in memory).
    for (int i = 0; i < 100; ++i) press();
    settle();
    const double heapBefore = heapBytes();
    const double residentBefore = residentBytes();
    for (auto _ : state) {
        for (int i = 0; i < kPresses; ++i) press();
    }
    settle();
    const double heapGrowth = heapBytes() - heapBefore;
    const double residentGrowth = residentBytes() - residentBefore;
    state.counters["heap_growth_MB"] = heapGrowth / 1e6;
    state.counters["resident_growth_MB"] = residentGrowth / 1e6;
    state.counters["heap_per_press_B"] = heapGrowth / kPresses;
    state.counters["presses"] = kPresses;
    resetSharedState();
}
BENCHMARK(BM_TenThousandDressPresses)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
