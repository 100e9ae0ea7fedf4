// One frame of the GLES2 backend: 300 alpha-blended 128 x 128 sprites of one picture over a
// 768 x 1024 background, built from the scene graph and drawn offscreen (EGL pbuffer; Mesa's
// llvmpipe on a machine without a GPU). glFinish ends each frame, so the time is the
// drawing's, not just the queueing's. bench/sfml/ draws the same frame with SFML; compare
// the medians of one run of each on the same driver.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/sfml/SpriteFrame.h"
#include "platform/audio/NullAudioPlayer.h"
#include "platform/core/Director.h"
#include "platform/core/Scene.h"
#include "platform/core/Sprite.h"
#include "platform/io/FileSystem.h"
#include "platform/render/Canvas.h"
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

// Where a frame goes: the window (what the game does every frame), or a canvas of the
// window's size (what the photo does; SFML's render texture is the same kind of target).
enum class Target { Window, Canvas };

void spriteFrame(benchmark::State& state, Target target) {
    std::string error;
    auto context =
        pf::OffscreenGlContext::create(sprite_frame::kWidth, sprite_frame::kHeight, error);
    if (!context) {
        state.SkipWithError(("no OpenGL ES context: " + error).c_str());
        return;
    }
    {
        pf::FileSystem files;
        pf::NullAudioPlayer audio;
        pf::GlRenderer renderer;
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
