#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/NullAudioPlayer.h"
#include "platform/core/Director.h"
#include "platform/core/Scene.h"
#include "platform/io/FileSystem.h"
#include "platform/render/gl/GlRenderer.h"
#include "render/GlContext.h"

namespace render_test {

// A director drawing with the GL backend into the test context's 768 x 1024 window
// (768 x 1024 design units, one pixel each), running an empty scene.
class GlSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        REQUIRE_GL_CONTEXT();
        renderer = std::make_unique<pf::GlRenderer>();
        ASSERT_TRUE(renderer->isReady());
        director = std::make_unique<pf::Director>(pf::Services{&files, &audio, renderer.get()});
        auto s = pf::Scene::create();
        scene = s.get();
        director->runWithScene(std::move(s));
    }

    // One frame, as the window shows it.
    pf::Image drawFrame() {
        director->step(1.0f / 60);
        return renderer->readWindow();
    }

    // Rows of window images count from the top, design units from the bottom.
    static int rowOf(float unitY) { return kWindowHeight - static_cast<int>(unitY); }

    pf::FileSystem files;
    pf::NullAudioPlayer audio;
    std::unique_ptr<pf::GlRenderer> renderer;
    std::unique_ptr<pf::Director> director;
    pf::Scene* scene = nullptr;
};

}  // namespace render_test
