// Fingers through the phone library's entry points, in the spa: N fingers put down one
// after another and held, each moved, then all lifted, a frame after each round. The game
// hears one finger at a time, so the fingers after the first should cost next to nothing,
// whatever N is.
//
//   build/bench/bench_phone_touches --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/SharedState.h"
#include "app/launch/MakeoverApp.h"
#include "phone/PhoneGame.h"
#include "platform/core/Director.h"
#include "platform/io/Log.h"
#include "platform/render/gl/OffscreenGlContext.h"
#include "scenes/spa/SpaScene.h"

namespace {

constexpr int kWidth = 768;
constexpr int kHeight = 1024;
constexpr float kStep = 1.0f / 60;

void BM_HeldFingers(benchmark::State& state) {
    std::string error;
    auto context = pf::OffscreenGlContext::create(kWidth, kHeight, error);
    if (!context) {
        state.SkipWithError(error.c_str());
        return;
    }
    pf::setLogSink([](pf::LogLevel, std::string_view, std::string_view) {});
    resetSharedState();
    BRIDGE_CHAR_1 = 1;
    game::MakeoverApp app;
    phone::PhoneGame game(app);
    game.setResourceDirectory(MAKEOVER_RESOURCE_DIR);
    game.surfaceCreated(kWidth, kHeight, 2.0f);
    pf::director().replaceScene(SpaScene::createScene());
    game.drawFrame(kStep);

    const int fingers = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int id = 0; id < fingers; ++id) game.touchDown(id, 300, 500);
        game.drawFrame(kStep);
        for (int id = 0; id < fingers; ++id) game.touchMove(id, 310, 510);
        game.drawFrame(kStep);
        for (int id = 0; id < fingers; ++id) game.touchUp(id, 310, 510);
        game.drawFrame(kStep);
    }
    state.counters["fingers"] = fingers;
    pf::setLogSink(nullptr);
    resetSharedState();
}
BENCHMARK(BM_HeldFingers)
    ->Arg(1)
    ->Arg(10000)
    ->Arg(30000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
