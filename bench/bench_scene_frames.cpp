// Frames of the game's own screens with the real GL renderer on an offscreen 768 x 1024
// context: the main menu (its background, title, girls and buttons, settled) and the
// dress-up wardrobe (pinky, her clothes and the toolbar, at rest). Each iteration of the
// *Frame benchmarks draws the frame from the scene graph twice, background copied and
// drawn, each waited for (glFinish), so the times are Mesa filling pixels plus our code,
// as in bench_render's sprite frame. The
// atRest rows play 10 s of game time (600 frames) on each screen with unchanged frames drawn
// (skip 0) or skipped (skip 1), and count the CPU time of the whole process, Mesa's threads
// included (process_cpu_s), and of the game's own thread alone (game_thread_cpu_s): on a
// phone the rest, Mesa's rasterizer threads filling pixels, is the GPU's work.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "app/SharedState.h"
#include "bench/support/GlStage.h"
#include "platform/core/Director.h"
#include "platform/core/Scene.h"
#include "platform/render/TextureCache.h"
#include "scenes/dressup/DressUpScene.h"
#include "scenes/makeup/MakeUpScene.h"
#include "scenes/spa/SpaScene.h"
#include "screens/HelloWorld.h"
#include "screens/Level_Screen.h"
#include "screens/Select_Charcter.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Runs the director's clock without drawing until the screen's entrance has played out.
void settle(pf::Director& d, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) d.updateFrame(kFrame);
    d.textureCache().waitForPreloads();
    for (int i = 0; i < 60; ++i) d.updateFrame(kFrame);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Sprites as their outlines (tight 1) or their quads (tight 0). Frames alternate between
// the background copied onto the window (as the desktop draws) and drawn, so that both see
// the same machine: copied_ms and drawn_ms are the medians of each (the time is the pair's).
void timeFrames(benchmark::State& state, pf::Director& d) {
    d.setTightShapes(state.range(0) != 0);
    pf::GlRenderer& renderer = bench::stage().renderer();
    std::vector<double> ms[2];
    size_t copies[2] = {0, 0};
    for (bool copied : {true, false}) {
        renderer.setImageCopies(copied);
        d.drawFrame();  // uploads the textures
        glFinish();
    }
    for (auto _ : state) {
        for (int way = 0; way < 2; ++way) {
            renderer.setImageCopies(way == 0);
            const auto start = std::chrono::steady_clock::now();
            d.drawFrame();
            glFinish();
            ms[way].push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
            copies[way] = renderer.copiesLastFrame();
        }
    }
    state.counters["copied_ms"] = median(ms[0]);
    state.counters["drawn_ms"] = median(ms[1]);
    state.counters["copies"] = static_cast<double>(copies[0]);
    state.counters["draw_calls"] = static_cast<double>(renderer.drawCallsLastFrame());
    state.counters["tight_draw_calls"] = static_cast<double>(renderer.tightDrawCallsLastFrame());
    d.setTightShapes(true);
    renderer.setImageCopies(true);
}

double secondsOf(const rusage& usage) {
    const auto seconds = [](const timeval& t) {
        return double(t.tv_sec) + double(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// CPU seconds of the whole process (`who` RUSAGE_SELF) or of the calling thread
// (RUSAGE_THREAD).
double cpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return secondsOf(usage);
}

void timeRest(benchmark::State& state, pf::Director& d) {
    d.setSkipsUnchangedFrames(state.range(0) != 0);
    d.step(kFrame);
    glFinish();
    const double processStart = cpuSeconds(RUSAGE_SELF);
    const double threadStart = cpuSeconds(RUSAGE_THREAD);
    for (auto _ : state) {
        for (int frame = 0; frame < 600; ++frame) d.step(kFrame);
        glFinish();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["process_cpu_s"] = (cpuSeconds(RUSAGE_SELF) - processStart) / iterations;
    state.counters["game_thread_cpu_s"] = (cpuSeconds(RUSAGE_THREAD) - threadStart) / iterations;
    d.setSkipsUnchangedFrames(false);
}

// The title dropped, the girls risen and the play button up (it comes at 3 s, in 2 s).
void runMainMenu(pf::Director& d) {
    resetSharedState();
    d.runWithScene(HelloWorld::createScene());
    settle(d, 6.0f);
}

// Pinky in the wardrobe with her first clothes on, the toolbar column closed.
void runWardrobe(pf::Director& d) {
    resetSharedState();
    BRIDGE_CHAR_2 = 1;
    d.runWithScene(DressUpScene::createScene());
    settle(d, 2.0f);
}

void BM_MainMenuFrame(benchmark::State& state) {
    pf::Director* d = bench::stage().director(state);
    if (d == nullptr) return;
    runMainMenu(*d);
    timeFrames(state, *d);
}
BENCHMARK(BM_MainMenuFrame)
    ->ArgName("tight")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_WardrobeFrame(benchmark::State& state) {
    pf::Director* d = bench::stage().director(state);
    if (d == nullptr) return;
    runWardrobe(*d);
    timeFrames(state, *d);
}
BENCHMARK(BM_WardrobeFrame)
    ->ArgName("tight")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

using Factory = std::unique_ptr<pf::Scene> (*)();

// A screen left alone once its entrance has played out (`seconds`), pinky chosen.
void atRest(benchmark::State& state, Factory create, float seconds) {
    pf::Director* d = bench::stage().director(state);
    if (d == nullptr) return;
    resetSharedState();
    BRIDGE_CHAR_2 = 1;
    d->runWithScene(create());
    settle(*d, seconds);
    timeRest(state, *d);
}
#define AT_REST(name, create, seconds)               \
    BENCHMARK_CAPTURE(atRest, name, create, seconds) \
        ->ArgName("skip")                            \
        ->Arg(0)                                     \
        ->Arg(1)                                     \
        ->Unit(benchmark::kMillisecond)
AT_REST(menu, &HelloWorld::createScene, 6.0f);
AT_REST(characters, &Select_Charcter::createScene, 5.0f);
AT_REST(sections, &Level_Screen::createScene, 2.5f);
AT_REST(spa, &SpaScene::createScene, 2.0f);
AT_REST(makeup, &MakeUpScene::createScene, 2.0f);
AT_REST(wardrobe, &DressUpScene::createScene, 2.0f);
#undef AT_REST

}  // namespace

BENCHMARK_MAIN();
