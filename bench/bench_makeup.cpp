// The makeup table with the real GL renderer on an offscreen 768 x 1024 context:
// - building the scene with its images cached (goal under 30 ms), and the first build with
//   an empty texture cache;
// - the longest frame while a tray and the side desk slide in (0.2 s after a tap on the hair
//   icon; goal under 8 ms), GL work included (glFinish);
// - the longest frame from the tap on the section screen's makeup tile to half a second
//   after the fade (goal: none over 33 ms), with the scene's images cached as the splash's
//   preload leaves them (uncached:0) and on a first visit without it (uncached:1).
//
//   bench_makeup --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include "app/SharedState.h"
#include "bench/support/GlStage.h"
#include "platform/core/Director.h"
#include "platform/core/Scene.h"
#include "platform/render/TextureCache.h"
#include "scenes/makeup/MakeUpScene.h"
#include "screens/Level_Screen.h"

namespace {

constexpr float kFrame = 1.0f / 60;

using bench::stage;
using Clock = std::chrono::steady_clock;

pf::Director* director(benchmark::State& state) {
    pf::Director* d = stage().director(state);
    if (d != nullptr && d->runningScene() == nullptr) d->runWithScene(pf::Scene::create());
    return d;
}

void choosePinky() {
    resetSharedState();
    BRIDGE_CHAR_2 = 1;
}

int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * 60));
}

// One frame, drawn and finished by the GL driver; its seconds.
double timedStep(pf::Director& d) {
    const auto start = Clock::now();
    d.step(kFrame);
    glFinish();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void tap(pf::Director& d, float x, float y) {
    const pf::Vec2 at = d.view().drawingToView({x, y});
    d.touchDown(0, at);
    d.step(kFrame);
    d.touchUp(0, at);
}

// createScene; Arg 0: images cached, Arg 1: the cache emptied first.
void BM_MakeUpCreateScene(benchmark::State& state) {
    pf::Director* d = director(state);
    if (d == nullptr) return;
    choosePinky();
    const bool cold = state.range(0) != 0;
    MakeUpScene::createScene().reset();  // fills the cache
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            d->textureCache().removeAll();
            state.ResumeTiming();
        }
        std::unique_ptr<pf::Scene> scene = MakeUpScene::createScene();
        benchmark::DoNotOptimize(scene.get());
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MakeUpCreateScene)
    ->ArgName("uncached")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);

// For comparison: a frame of the makeup table with nothing moving.
void BM_MakeUpStillFrame(benchmark::State& state) {
    pf::Director* d = director(state);
    if (d == nullptr) return;
    choosePinky();
    d->replaceScene(MakeUpScene::createScene());
    for (int i = 0; i < framesIn(1.0); ++i) d->step(kFrame);
    glFinish();
    for (auto _ : state) state.SetIterationTime(timedStep(*d));
}
BENCHMARK(BM_MakeUpStillFrame)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

// The hair icon opens its tray: the desk, its arrows and nine thumbnails move for 0.2 s.
// Each iteration reopens it (lens, then hair), so that both slide in again.
void BM_MakeUpTrayAndDeskSlideIn(benchmark::State& state) {
    pf::Director* d = director(state);
    if (d == nullptr) return;
    choosePinky();
    d->replaceScene(MakeUpScene::createScene());
    for (int i = 0; i < framesIn(1.0); ++i) d->step(kFrame);
    double sum = 0, stillSum = 0;
    int frames = 0, stillFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tap(*d, 525, 130);  // the lens tray: the hair tray waits off screen again
        for (int i = 0; i < framesIn(0.3); ++i) d->step(kFrame);
        const pf::Vec2 icon = d->view().drawingToView({235, 90});
        d->touchDown(0, icon);
        glFinish();
        double longest = 0;
        for (int i = 0; i < framesIn(0.25); ++i) {
            const double took = timedStep(*d);
            longest = std::max(longest, took);
            sum += took;
            ++frames;
            if (i == 0) d->touchUp(0, icon);
        }
        // The same number of frames with nothing moving, under the same load of the machine.
        for (int i = 0; i < framesIn(0.25); ++i) {
            stillSum += timedStep(*d);
            ++stillFrames;
        }
        state.SetIterationTime(longest);
        state.ResumeTiming();
    }
    state.counters["mean_frame_ms"] = frames > 0 ? sum / frames * 1000 : 0;
    state.counters["still_mean_ms"] = stillFrames > 0 ? stillSum / stillFrames * 1000 : 0;
}
BENCHMARK(BM_MakeUpTrayAndDeskSlideIn)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

struct Frames {
    double longest = 0;
    double sum = 0;
    int count = 0;
    bool opened = false;
};

// The section screen settled (tiles landed at 2 s), the makeup tile tapped, the 0.5 s fade
// and half a second more, every frame timed.
Frames openFromSections(pf::Director& d, bool cold) {
    choosePinky();
    d.replaceScene(Level_Screen::createScene());
    for (int i = 0; i < framesIn(2.5); ++i) d.step(kFrame);
    glFinish();
    if (cold) d.textureCache().removeAll();
    const pf::Vec2 tile = d.view().drawingToView({597, 557});
    d.touchDown(0, tile);
    Frames f;
    for (int i = 0; i < framesIn(1.0); ++i) {
        const double took = timedStep(d);
        f.longest = std::max(f.longest, took);
        f.sum += took;
        ++f.count;
        if (i == 0) d.touchUp(0, tile);
    }
    const pf::Scene* running = d.runningScene();
    f.opened = running != nullptr && !running->children().empty() &&
               dynamic_cast<MakeUpScene*>(running->children().front().get()) != nullptr;
    return f;
}

void BM_SectionsToMakeUpLongestFrame(benchmark::State& state) {
    pf::Director* d = director(state);
    if (d == nullptr) return;
    const bool cold = state.range(0) != 0;
    openFromSections(*d, cold);  // an earlier visit fills the cache
    double sum = 0;
    int count = 0;
    for (auto _ : state) {
        const Frames f = openFromSections(*d, cold);
        if (!f.opened) state.SkipWithError("the makeup table did not open");
        state.SetIterationTime(f.longest);
        sum += f.sum;
        count += f.count;
    }
    state.counters["mean_frame_ms"] = count > 0 ? sum / count * 1000 : 0;
}
BENCHMARK(BM_SectionsToMakeUpLongestFrame)
    ->ArgName("uncached")
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
