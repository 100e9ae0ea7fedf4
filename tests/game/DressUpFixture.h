#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/SharedState.h"
#include "host/RecordingHost.h"
#include "platform/core/ImageButton.h"
#include "platform/core/Menu.h"
#include "platform/core/Scene.h"
#include "platform/core/Sprite.h"
#include "scenes/dressup/DressUpScene.h"
#include "support/Harness.h"

// A dress-up scene for dolly, built headless at 3:4 (so design units are view units) unless a
// fixture built on it asks for another frame.
class DressUpTest : public testing::Test {
  protected:
    DressUpTest() = default;
    DressUpTest(int frameWidth, int frameHeight) : harness(frameWidth, frameHeight) {}

    void SetUp() override {
        resetSharedState();
        BRIDGE_CHAR_1 = 1;
    }
    void TearDown() override { resetSharedState(); }

    // A new scene; one already running is replaced first (changes apply between frames).
    DressUpScene& open() {
        const bool replacing = harness.scene() != nullptr;
        harness.run(DressUpScene::createScene());
        if (replacing) harness.step();
        return scene();
    }
    DressUpScene& scene() {
        auto* s = dynamic_cast<DressUpScene*>(harness.scene()->children().front().get());
        EXPECT_NE(s, nullptr);
        return *s;
    }
    // A tap on the middle of a node of the scene (nodes are children of the scene's layer).
    void tapNode(const pf::Node* node) {
        const pf::Rect box = node->boundingBox();
        harness.tap(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
    }
    // A tap on a toolbar button, wherever it is now.
    void tapButton(game::ToolbarAction action) {
        const pf::Node* b = scene().toolbar().button(action);
        const pf::Vec2 menu = b->parent()->position();
        harness.tap(menu.x + b->position().x, menu.y + b->position().y);
    }
    static std::string file(const pf::Sprite* s) { return s->file(); }
    size_t effects(const std::string& file) const {
        size_t n = 0;
        for (const std::string& call : harness.audio()) {
            if (call.rfind("playEffect " + file + " ", 0) == 0) ++n;
        }
        return n;
    }

    host::RecordingHost host;
    test::Harness harness;
};
