// The spa scene with the real GL renderer on an offscreen 768 x 1024 context (every time
// includes the GPU's work: glFinish):
// - a fast move of the soap: the frame's update in which the move arrives, i.e. the
//   handler's stamps along a 300-unit segment into the 768 x 1024 canvas and their flush;
// - the canvas reset to the clean face (a shower finishing a mask, most page changes);
// - a whole frame of a soap drag, the move and the drawing of the frame (goal under 8 ms),
//   and the same frame with the soap held still;
// - building the scene with its images cached (goal under 30 ms), and with an empty cache;
// - the longest frame from the section screen's spa tile to half a second after the fade
//   (goal: none over 33 ms): images:0 cached from an earlier visit, images:1 a first visit
//   with an empty cache, images:2 after the game's own preload.
//
//   bench_spa --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include "app/SharedState.h"
#include "app/launch/Preload.h"
#include "bench/support/GlStage.h"
#include "platform/core/Director.h"
#include "platform/core/Scene.h"
#include "platform/core/View.h"
#include "platform/render/TextureCache.h"
#include "scenes/spa/SpaScene.h"
#include "screens/Level_Screen.h"

namespace {

constexpr float kFrame = 1.0f / 60;

using bench::stage;

SpaScene* spaOf(pf::Scene* scene) {
    return scene && !scene->children().empty()
               ? dynamic_cast<SpaScene*>(scene->children().front().get())
               : nullptr;
}

pf::Vec2 view(pf::Director& d, float x, float y) {
    return d.view().drawingToView({x, y});
}

// Dolly's spa running, settled, with the soap held on the face.
SpaScene* holdSoap(pf::Director& d) {
    resetSharedState();
    BRIDGE_CHAR_1 = 1;
    d.replaceScene(SpaScene::createScene());
    for (int i = 0; i < 60; ++i) d.step(kFrame);
    SpaScene* spa = spaOf(d.runningScene());
    if (spa == nullptr) return nullptr;
    d.touchDown(0, view(d, 202, 110));
    d.step(kFrame);
    d.touchMove(0, view(d, 250, 420));
    d.step(kFrame);
    glFinish();
    return spa;
}

pf::Director* director(benchmark::State& state) {
    pf::Director* d = stage().director(state);
    if (d != nullptr && d->runningScene() == nullptr) d->runWithScene(pf::Scene::create());
    return d;
}

// Back and forth across the face, 300 units a frame.
constexpr float kStrokeLeft = 240, kStrokeRight = 540, kStrokeY = 420;

void BM_SpaFastMoveStamps(benchmark::State& state) {
    pf::Director* d = director(state);
    if (d == nullptr) return;
    if (holdSoap(*d) == nullptr) return state.SkipWithError("no spa");
    bool right = true;
    for (auto _ : state) {
        state.PauseTiming();
        d->touchMove(0, view(*d, right ? kStrokeRight : kStrokeLeft, kStrokeY));
        right = !right;
        state.ResumeTiming();
        d->updateFrame(kFrame);
        glFinish();
        state.PauseTiming();
        d->drawFrame();
        glFinish();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SpaFastMoveStamps)->Unit(benchmark::kMillisecond);

void BM_SpaCanvasReset(benchmark::State& state) {
    pf::Director* d = director(state);
    if (d == nullptr) return;
    SpaScene* spa = holdSoap(*d);
    if (spa == nullptr) return state.SkipWithError("no spa");
    for (auto _ : state) {
        spa->clearTexture();
        glFinish();
    }
}
BENCHMARK(BM_SpaCanvasReset)->Unit(benchmark::kMillisecond);

void BM_SpaSoapDragFrame(benchmark::State& state) {
    pf::Director* d = director(state);
    if (d == nullptr) return;
    if (holdSoap(*d) == nullptr) return state.SkipWithError("no spa");
    bool right = true;
    for (auto _ : state) {
        d->touchMove(0, view(*d, right ? kStrokeRight : kStrokeLeft, kStrokeY));
        right = !right;
        d->step(kFrame);
        glFinish();
    }
}
BENCHMARK(BM_SpaSoapDragFrame)->Unit(benchmark::kMillisecond);

// The same frame with the soap held still: what drawing the spa costs by itself.
void BM_SpaStillFrame(benchmark::State& state) {
    pf::Director* d = director(state);
    if (d == nullptr) return;
    if (holdSoap(*d) == nullptr) return state.SkipWithError("no spa");
    for (auto _ : state) {
        d->step(kFrame);
        glFinish();
    }
}
BENCHMARK(BM_SpaStillFrame)->Unit(benchmark::kMillisecond);

// Arg 0: every image the scene shows is in the texture cache; Arg 1: the cache is emptied
// first. GL uploads come later, at the first draw.
void BM_SpaCreateScene(benchmark::State& state) {
    pf::Director* d = director(state);
    if (d == nullptr) return;
    const bool cold = state.range(0) != 0;
    resetSharedState();
    BRIDGE_CHAR_1 = 1;
    SpaScene::createScene().reset();  // fills the cache
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            d->textureCache().removeAll();
            state.ResumeTiming();
        }
        std::unique_ptr<pf::Scene> scene = SpaScene::createScene();
        benchmark::DoNotOptimize(scene.get());
        glFinish();
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SpaCreateScene)->ArgName("uncached")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// How the spa's images stand when its tile is touched.
enum class Images { Cached, Uncached, Preloaded };

// The section screen settled (its tiles landed at 2 s), the spa tile touched, and every
// frame timed from the touch to half a second after the 0.5 s fade. The time reported is
// the longest of those frames. Preloaded: the cache is emptied and the game's preload runs
// on its worker threads while the section screen shows, as it runs during the splash.
double longestFrameToSpa(pf::Director& d, Images images, bool& opened) {
    resetSharedState();
    BRIDGE_CHAR_1 = 1;
    if (images == Images::Preloaded) {
        d.textureCache().removeAll();
        game::startPreload();
    }
    d.replaceScene(Level_Screen::createScene());
    for (int i = 0; i < 150 || !d.textureCache().preloadIdle(); ++i) d.step(kFrame);
    glFinish();
    if (images == Images::Uncached) d.textureCache().removeAll();
    const pf::Vec2 tile = view(d, 193, 658);
    d.touchDown(0, tile);
    double longest = 0;
    for (int i = 0; i < 60; ++i) {
        const auto start = std::chrono::steady_clock::now();
        d.step(kFrame);
        glFinish();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        longest = std::max(longest, took.count());
        if (i == 0) d.touchUp(0, tile);
    }
    opened = spaOf(d.runningScene()) != nullptr && !d.inTransition();
    return longest;
}

// Arg 0: cached from an earlier visit; 1: a first visit with an empty cache; 2: preloaded.
void BM_SectionsToSpaLongestFrame(benchmark::State& state) {
    pf::Director* d = director(state);
    if (d == nullptr) return;
    const auto images = static_cast<Images>(state.range(0));
    bool opened = false;
    longestFrameToSpa(*d, images, opened);  // an earlier visit
    for (auto _ : state) {
        state.SetIterationTime(longestFrameToSpa(*d, images, opened));
        if (!opened) state.SkipWithError("the spa did not open");
    }
}
BENCHMARK(BM_SectionsToSpaLongestFrame)
    ->ArgName("images")
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
