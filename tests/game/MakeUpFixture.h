#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/SharedState.h"
#include "host/RecordingHost.h"
#include "platform/core/Scene.h"
#include "platform/core/Sprite.h"
#include "scenes/makeup/MakeUpScene.h"
#include "scenes/makeup/MakeUpTables.h"
#include "support/Harness.h"

// The makeup table for dolly, headless at 3:4 (design units are view units) unless a test
// boots another shape first.
class MakeUpTest : public testing::Test {
  protected:
    using S = MakeUpScene::State;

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
        harness_ = std::make_unique<test::Harness>(width, height);
        return *harness_;
    }
    test::Harness& harness() {
        if (!harness_) boot();
        return *harness_;
    }
    // A new scene; one already running is replaced first.
    MakeUpScene& open() {
        const bool replacing = harness().scene() != nullptr;
        harness().run(MakeUpScene::createScene());
        if (replacing) harness().step();
        harness().audioPlayer().clear();
        return scene();
    }
    MakeUpScene& scene() {
        MakeUpScene* s = nullptr;
        if (pf::Scene* running = harness().scene(); running && !running->children().empty())
            s = dynamic_cast<MakeUpScene*>(running->children().front().get());
        EXPECT_NE(s, nullptr);
        return *s;
    }
    const S& st() { return scene().state(); }

    static pf::Vec2 middle(const pf::Node* node) {
        const pf::Rect box = node->boundingBox();
        return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
    }
    void tapNode(const pf::Node* node) {
        const pf::Vec2 m = middle(node);
        harness().tap(m.x, m.y);
    }
    void next() { tapNode(st().nextButton); }
    void previous() { tapNode(st().prevButton); }

    static const MakeUpScene::Category& cat(int step) { return MakeUpScene::category(step); }
    pf::Sprite* thumb(int step, int k) { return (st().*cat(step).thumbs)[k]; }
    pf::Sprite* overlay(int step, int k) { return (st().*cat(step).overlays)[k]; }
    int page(int step) { return (st().*cat(step).page).index(); }

    // Steps the phases to the category's tool set, taps its first touch target and lets
    // the desk and the first page slide in. The tattoo icon never enters the screen: it is
    // brought down onto the panel first, as a stand-in for a finger that could reach it.
    void openCategory(int step) {
        while (st().phase.index() < cat(step).toolSet) next();
        while (st().phase.index() > cat(step).toolSet) previous();
        harness().advance(0.2);
        pf::Sprite* target = st().*cat(step).targets[0];
        if (step == 10) target->setPosition(500, 300);
        tapNode(target);
        harness().advance(0.3);
    }
    // Pages the open tray to thumbnail k's page and taps it.
    void choose(int step, int k) {
        const int wanted = (k - 1) / 3 + 1;
        while (page(step) < wanted) tapNode(st().downArrow);
        while (page(step) > wanted) tapNode(st().upArrow);
        harness().advance(0.3);
        tapNode(thumb(step, k));
    }

    size_t effects(const std::string& file) {
        return harness().audioPlayer().count("playEffect " + file + " ");
    }
    size_t effects() { return harness().audioPlayer().count("playEffect"); }
    bool logged(const std::string& line) {
        const auto& lines = harness().log();
        return std::find(lines.begin(), lines.end(), "game: " + line) != lines.end();
    }
    size_t loggedTimes(const std::string& line) {
        const auto& lines = harness().log();
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), "game: " + line));
    }

    host::RecordingHost host;

  private:
    std::unique_ptr<test::Harness> harness_;
};
