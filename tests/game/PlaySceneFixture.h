#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

#include "app/SharedState.h"
#include "host/RecordingHost.h"
#include "platform/core/ImageButton.h"
#include "platform/core/Scene.h"
#include "scenes/common/ToolbarLayout.h"
#include "support/Harness.h"

// A play scene for dolly, headless at 3:4 (design units are view units) unless a test boots
// another shape or girl first. The spa and makeup fixtures build on it.
template <class PlayScene>
class PlaySceneTest : public testing::Test {
  protected:
    void SetUp() override {
        resetSharedState();
        BRIDGE_CHAR_1 = 1;
    }
    void TearDown() override {
        harness_.reset();
        resetSharedState();
    }

    test::Harness& boot(int width = 768, int height = 1024) {
        harness_.reset();  // one director at a time
        harness_ =
            std::make_unique<test::Harness>(test::HarnessOptions{width, height, {}, renderer()});
        return *harness_;
    }
    test::Harness& harness() {
        if (!harness_) boot();
        return *harness_;
    }
    // A new scene; one already running is replaced first (changes apply between frames).
    PlayScene& open() {
        const bool replacing = harness().scene() != nullptr;
        harness().run(PlayScene::createScene());
        if (replacing) harness().step();
        opened();
        return scene();
    }
    PlayScene* running() {
        pf::Scene* s = harness().scene();
        if (s == nullptr || s->children().empty()) return nullptr;
        return dynamic_cast<PlayScene*>(s->children().front().get());
    }
    PlayScene& scene() {
        PlayScene* s = running();
        EXPECT_NE(s, nullptr);
        return *s;
    }

    static pf::Vec2 middle(const pf::Node* node) {
        const pf::Rect box = node->boundingBox();
        return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
    }
    void tapNode(const pf::Node* node) {
        const pf::Vec2 m = middle(node);
        harness().tap(m.x, m.y);
    }
    // A tap on a toolbar button, wherever it is now.
    void tapButton(game::ToolbarAction action) {
        const pf::Node* b = scene().toolbar().button(action);
        const pf::Vec2 menu = b->parent()->position();
        harness().tap(menu.x + b->position().x, menu.y + b->position().y);
    }

    std::size_t effects(const std::string& file) {
        return harness().audioPlayer().count("playEffect " + file + " ");
    }
    std::size_t effects() { return harness().audioPlayer().count("playEffect"); }
    // How often the scene logged `line` ("game: ..." as the log capture keeps it).
    std::size_t logged(const std::string& line) {
        std::size_t count = 0;
        for (const std::string& l : harness().log()) count += l == "game: " + line ? 1 : 0;
        return count;
    }

    host::RecordingHost host;

  private:
    // Where the harness draws; null: nowhere.
    virtual pf::Renderer* renderer() { return nullptr; }
    // Runs right after open() has the new scene running.
    virtual void opened() {}

    std::unique_ptr<test::Harness> harness_;
};
