// The frame of each screen against the fill floor, with the real GL renderer on an offscreen
// 768 x 1024 context. The floor is the least a frame can cost: every pixel of the window
// filled once, one full-window quad of an opaque background blended as a sprite is. Each
// iteration draws the screen's whole frame from its scene graph (asked to redraw, as a
// changed frame is) and then the floor, each waited for (glFinish), both drawn rather than
// copied, so that the two see the same machine; and the frame once more with every command
// drawn, hidden or not. The rows are the table: frame_ms, floor_ms (medians),
// frame_per_floor, the frame as a multiple of the floor, all_drawn_per_floor, the frame
// drawing what cannot be seen too, and hidden, the commands the frame leaves undrawn.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "app/SharedState.h"
#include "bench/support/GlStage.h"
#include "platform/core/Director.h"
#include "platform/core/Scene.h"
#include "platform/render/DrawList.h"
#include "platform/render/TextureCache.h"
#include "scenes/dressup/DressUpScene.h"
#include "scenes/makeup/MakeUpScene.h"
#include "scenes/spa/SpaScene.h"
#include "screens/HelloWorld.h"
#include "screens/Level_Screen.h"
#include "screens/Select_Charcter.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kWidth = 768;
constexpr float kHeight = 1024;
constexpr const char* kFloorImage = "mainscreen_bg_1.png";  // opaque, the window's size

using Factory = std::unique_ptr<pf::Scene> (*)();

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

template <typename Draw>
double millisecondsOf(Draw draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// One opaque image over the whole window.
pf::DrawList floorList(pf::Director& d) {
    const std::shared_ptr<pf::Texture> image = d.textureCache().load(kFloorImage);
    const auto corner = [](float x, float y, float u, float v) {
        return pf::Vertex{x, y, u, v, 255, 255, 255, 255};
    };
    const pf::Vertex quad[4] = {corner(0, 0, 0, 1), corner(kWidth, 0, 1, 1),
                                corner(kWidth, kHeight, 1, 0), corner(0, kHeight, 0, 0)};
    pf::DrawList list;
    list.setTarget(nullptr, kWidth, kHeight);
    list.addQuad(image, pf::BlendFunc::normal(), quad);
    return list;
}

// The screen with pinky chosen, its entrance played out and its images decoded.
void runSettled(pf::Director& d, Factory create, float seconds) {
    resetSharedState();
    BRIDGE_CHAR_2 = 1;
    d.runWithScene(create());
    for (float t = 0; t < seconds; t += kFrame) d.updateFrame(kFrame);
    d.textureCache().waitForPreloads();
    for (int i = 0; i < 60; ++i) d.updateFrame(kFrame);
}

void frameAgainstFloor(benchmark::State& state, Factory create, float settleSeconds) {
    pf::Director* d = bench::stage().director(state);
    if (d == nullptr) return;
    runSettled(*d, create, settleSeconds);
    pf::GlRenderer& renderer = bench::stage().renderer();
    renderer.setImageCopies(false);
    const pf::DrawList floor = floorList(*d);
    const auto drawFrame = [d] {
        d->redraw();
        d->drawFrame();
    };
    const auto drawFloor = [&renderer, &floor] {
        renderer.beginFrame(static_cast<int>(kWidth), static_cast<int>(kHeight));
        renderer.render(floor);
        renderer.endFrame();
    };
    millisecondsOf(drawFrame);  // uploads the textures
    millisecondsOf(drawFloor);
    const auto drawEverything = [&renderer, &drawFrame] {
        renderer.setHiddenLayersSkipped(false);
        drawFrame();
        renderer.setHiddenLayersSkipped(true);
    };
    std::vector<double> frames, everything, floors;
    for (auto _ : state) {
        frames.push_back(millisecondsOf(drawFrame));
        everything.push_back(millisecondsOf(drawEverything));
        floors.push_back(millisecondsOf(drawFloor));
    }
    millisecondsOf(drawFrame);
    const double frame = median(frames), all = median(everything), fill = median(floors);
    state.counters["frame_ms"] = frame;
    state.counters["floor_ms"] = fill;
    state.counters["frame_per_floor"] = fill > 0 ? frame / fill : 0;
    state.counters["all_drawn_per_floor"] = fill > 0 ? all / fill : 0;
    state.counters["hidden"] = static_cast<double>(renderer.hiddenLastFrame());
    renderer.setImageCopies(true);
}

// Settling times: each screen's entrance (the menu's play button is up at 5 s, the character
// screen's name buttons at 4.5 s, the play scenes' toolbar folds in within 1.5 s).
BENCHMARK_CAPTURE(frameAgainstFloor, menu, &HelloWorld::createScene, 6.0f)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(frameAgainstFloor, characters, &Select_Charcter::createScene, 5.0f)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(frameAgainstFloor, sections, &Level_Screen::createScene, 2.5f)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(frameAgainstFloor, spa, &SpaScene::createScene, 2.0f)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(frameAgainstFloor, makeup, &MakeUpScene::createScene, 2.0f)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(frameAgainstFloor, wardrobe, &DressUpScene::createScene, 2.0f)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
