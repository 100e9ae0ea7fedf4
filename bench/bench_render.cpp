// One frame of the GLES2 backend: 300 alpha-blended 128 x 128 sprites of one picture over a
// 768 x 1024 background, built from the scene graph and drawn offscreen (EGL pbuffer; Mesa's
// llvmpipe on a machine without a GPU). glFinish ends each frame, so the time is the
// drawing's, not just the queueing's. bench/sfml/ draws the same frame with SFML; compare
// the medians of one run of each on the same driver.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/sfml/SpriteFrame.h"
#include "platform/audio/NullAudioPlayer.h"
#include "platform/core/Canvas.h"
#include "platform/core/Director.h"
#include "platform/core/Scene.h"
#include "platform/core/Sprite.h"
#include "platform/io/FileSystem.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/OffscreenGlContext.h"

namespace {

std::shared_ptr<pf::Texture> textureOf(const sprite_frame::Picture& p, const char* name) {
    return pf::Texture::fromImage(pf::Image{p.width, p.height, p.rgba}, name);
}

std::unique_ptr<pf::Scene> spriteScene() {
    auto scene = pf::Scene::create();
    auto background =
        pf::Sprite::createWithTexture(textureOf(sprite_frame::background(), "background"));
    background->setPosition(sprite_frame::kWidth / 2.0f, sprite_frame::kHeight / 2.0f);
    scene->add(std::move(background));
    const auto blob = textureOf(sprite_frame::blob(), "blob");
    for (const sprite_frame::Place& place : sprite_frame::places()) {
        auto sprite = pf::Sprite::createWithTexture(blob);
        sprite->setPosition(place.x, place.y);
        sprite->setRotation(place.rotation);
        scene->add(std::move(sprite));
    }
    return scene;
}

// A context of the frame's size; without one the benchmark is skipped, saying why.
std::unique_ptr<pf::OffscreenGlContext> frameContext(benchmark::State& state) {
    std::string error;
    auto context =
        pf::OffscreenGlContext::create(sprite_frame::kWidth, sprite_frame::kHeight, error);
    if (!context) state.SkipWithError(("no OpenGL ES context: " + error).c_str());
    return context;
}

// Where a frame goes: the window (what the game does every frame), or a canvas of the
// window's size (what the photo does; SFML's render texture is the same kind of target).
enum class Target { Window, Canvas };

void spriteFrame(benchmark::State& state, Target target) {
    auto context = frameContext(state);
    if (!context) return;
    {
        pf::FileSystem files;
        pf::NullAudioPlayer audio;
        pf::GlRenderer renderer;
        renderer.setImageCopies(true);  // as the desktop draws
        // Every frame whole: the scene stands still, and a frame that changes nothing on a
        // pixel buffer (which keeps its pixels) would otherwise draw nothing at all.
        renderer.setPartialFrames(pf::PartialFrames::Off);
        pf::Director director(pf::Services{&files, &audio, &renderer});
        auto owned = spriteScene();
        pf::Scene* scene = owned.get();
        director.runWithScene(std::move(owned));
        auto canvas = pf::Canvas::create(sprite_frame::kWidth, sprite_frame::kHeight);
        auto frame = [&] {
            if (target == Target::Window) {
                director.step(1.0f / 60);
            } else {
                canvas->clear({0, 0, 0, 1});
                canvas->begin();
                canvas->visitInto(*scene);
                canvas->end();
                renderer.beginFrame(sprite_frame::kWidth, sprite_frame::kHeight);
                director.flushRenderer();
                renderer.endFrame();
            }
            glFinish();
        };
        frame();  // uploads the textures
        for (auto _ : state) frame();
        state.counters["draw_calls"] = static_cast<double>(renderer.drawCallsLastFrame());
        state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    }
}

void BM_SpriteFrame(benchmark::State& state) {
    spriteFrame(state, Target::Window);
}
void BM_SpriteFrameIntoCanvas(benchmark::State& state) {
    spriteFrame(state, Target::Canvas);
}

// The window frame drawn as the game draws it and plainly (every image as triangles, the
// background too rather than copied), frames alternating in one process so that both see
// the same machine: the counters are the median milliseconds of each.
void BM_SpriteFrameCopiedVsPlain(benchmark::State& state) {
    auto context = frameContext(state);
    if (!context) return;
    struct Way {
        pf::GlRenderer renderer;
        std::unique_ptr<pf::Director> director;
        std::vector<double> ms;
    };
    pf::FileSystem files;
    pf::NullAudioPlayer audio;
    Way ways[2];
    for (int plain = 0; plain < 2; ++plain) {
        Way& w = ways[plain];
        w.renderer.setImageCopies(plain == 0);
        w.renderer.setPartialFrames(pf::PartialFrames::Off);  // every frame whole, as above
        w.director = std::make_unique<pf::Director>(pf::Services{&files, &audio, &w.renderer});
        w.director->runWithScene(spriteScene());
        w.director->step(1.0f / 60);  // uploads the textures
        glFinish();
    }
    for (auto _ : state) {
        for (Way& w : ways) {
            const auto start = std::chrono::steady_clock::now();
            w.director->step(1.0f / 60);
            glFinish();
            w.ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["copied_ms"] = median(ways[0].ms);
    state.counters["plain_ms"] = median(ways[1].ms);
    for (Way& w : ways) w.director.reset();
}

BENCHMARK(BM_SpriteFrameCopiedVsPlain)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

BENCHMARK(BM_SpriteFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_SpriteFrameIntoCanvas)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
