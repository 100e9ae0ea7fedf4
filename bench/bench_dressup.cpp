// The dress-up scene with the real GL renderer on an offscreen 768 x 1024 context:
// - the photo, from the camera press to the file on disk (it runs inside the press's
//   callback, so it holds up that frame; goal under 50 ms);
// - building the scene with its images cached (goal under 30 ms), and the first build,
//   with an empty texture cache, which decodes every image it shows.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/SharedState.h"
#include "bench/support/GlStage.h"
#include "host/RecordingHost.h"
#include "platform/audio/NullAudioPlayer.h"
#include "platform/core/Director.h"
#include "platform/core/ImageButton.h"
#include "platform/core/Scene.h"
#include "platform/io/FileSystem.h"
#include "platform/render/TextureCache.h"
#include "scenes/dressup/DressUpScene.h"

namespace {

constexpr float kFrame = 1.0f / 60;

using bench::stage;

int nodesIn(const pf::Node& node) {
    int n = 1;
    for (const auto& child : node.children()) n += nodesIn(*child);
    return n;
}

DressUpScene* dressUpOf(pf::Scene* scene) {
    return scene && !scene->children().empty()
               ? dynamic_cast<DressUpScene*>(scene->children().front().get())
               : nullptr;
}

// Pinky's dress-up scene running, its toolbar column open and at rest.
DressUpScene* runDressUp(pf::Director& d) {
    resetSharedState();
    BRIDGE_CHAR_2 = 1;
    d.runWithScene(DressUpScene::createScene());
    for (int i = 0; i < 5; ++i) d.step(kFrame);
    DressUpScene* scene = dressUpOf(d.runningScene());
    if (scene == nullptr) return nullptr;
    scene->settings_Action(nullptr);
    for (int i = 0; i < 40; ++i) d.step(kFrame);
    return scene;
}

// ScreenShot itself, as the camera button calls it.
void BM_PhotoScreenShot(benchmark::State& state) {
    pf::Director* d = stage().director(state);
    if (d == nullptr) return;
    DressUpScene* scene = runDressUp(*d);
    const std::string photo = stage().writable() + "/Image_Save.png";
    for (auto _ : state) {
        scene->ScreenShot(nullptr);
        state.PauseTiming();
        std::filesystem::remove(photo);
        d->step(kFrame);
        state.ResumeTiming();
    }
    scene->ScreenShot(nullptr);
    if (!std::filesystem::exists(photo)) state.SkipWithError("no photo was written");
}
BENCHMARK(BM_PhotoScreenShot)->Unit(benchmark::kMillisecond);

// The whole frame part in which the camera's touch ends: the touch reaches the toolbar's
// menu, the button calls ScreenShot, which returns once the file is on disk.
void BM_PhotoCameraPress(benchmark::State& state) {
    pf::Director* d = stage().director(state);
    if (d == nullptr) return;
    runDressUp(*d);
    const pf::Vec2 camera = d->view().drawingToView({74, 467});
    const std::string photo = stage().writable() + "/Image_Save.png";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(photo);
        d->touchDown(0, camera);
        d->step(kFrame);
        d->touchUp(0, camera);
        state.ResumeTiming();
        d->updateFrame(kFrame);
        state.PauseTiming();
        if (!std::filesystem::exists(photo)) state.SkipWithError("the press wrote no photo");
        d->drawFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PhotoCameraPress)->Unit(benchmark::kMillisecond);

// createScene with every image the scene shows already in the texture cache (Arg 0), or
// with the cache emptied first (Arg 1): the first visit. GL uploads come later, at the
// first draw, and are not counted here.
void BM_DressUpCreateScene(benchmark::State& state) {
    pf::Director* d = stage().director(state);
    if (d == nullptr) return;
    const bool cold = state.range(0) != 0;
    resetSharedState();
    BRIDGE_CHAR_2 = 1;
    d->runWithScene(pf::Scene::create());
    d->step(kFrame);
    state.counters["nodes"] = nodesIn(*DressUpScene::createScene());  // and fills the cache
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            d->textureCache().removeAll();
            state.ResumeTiming();
        }
        std::unique_ptr<pf::Scene> scene = DressUpScene::createScene();
        benchmark::DoNotOptimize(scene.get());
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DressUpCreateScene)
    ->ArgName("uncached")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
