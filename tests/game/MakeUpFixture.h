#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PlaySceneFixture.h"
#include "app/SharedState.h"
#include "host/RecordingHost.h"
#include "platform/core/Scene.h"
#include "platform/core/Sprite.h"
#include "scenes/makeup/MakeUpPlacement.h"
#include "scenes/makeup/MakeUpScene.h"
#include "scenes/makeup/MakeUpTables.h"
#include "support/Harness.h"

// The makeup table for dolly, headless at 3:4 (design units are view units) unless a test
// boots another shape first.
class MakeUpTest : public PlaySceneTest<MakeUpScene> {
  protected:
    using L = MakeUpFace::Layer;
    using T = MakeUpPanel::Tool;

    const MakeUpFace& face() { return scene().face(); }
    const MakeUpPanel& panel() { return scene().panel(); }
    const MakeUpDesk& desk() { return scene().desk(); }
    pf::Sprite* layer(L l) { return face().layer(l); }
    pf::Sprite* tool(T t) { return panel().tool(t); }
    // Where a design point of the scene's placement table lands at 3:4.
    static pf::Vec2 at(game::DesignPoint p) {
        return {static_cast<float>(p.x), static_cast<float>(p.y)};
    }

    void next() { tapNode(panel().nextButton()); }
    void previous() { tapNode(panel().prevButton()); }

    static const MakeUpScene::Category& cat(int step) { return MakeUpScene::category(step); }
    pf::Sprite* thumb(int step, int k) { return scene().tray(step).thumb(k); }
    pf::Sprite* overlay(int step, int k) { return face().overlay(cat(step).activeTool(), k); }
    int page(int step) { return scene().tray(step).page().index(); }

    // Steps the phases to the category's tool set, taps its first touch target and lets
    // the desk and the first page slide in. The tattoo icon never enters the screen: it is
    // brought down onto the panel first, as a stand-in for a finger that could reach it.
    void openCategory(int step) {
        while (scene().phase().index() < cat(step).toolSet) next();
        while (scene().phase().index() > cat(step).toolSet) previous();
        harness().advance(0.2);
        pf::Sprite* target = tool(cat(step).opening.targets[0]);
        if (step == 10) target->setPosition(500, 300);
        tapNode(target);
        harness().advance(0.3);
    }
    // Pages the open tray to thumbnail k's page and taps it.
    void choose(int step, int k) {
        const int wanted = (k - 1) / 3 + 1;
        while (page(step) < wanted) tapNode(desk().downArrow());
        while (page(step) > wanted) tapNode(desk().upArrow());
        harness().advance(0.3);
        tapNode(thumb(step, k));
    }

  private:
    void opened() override { harness().audioPlayer().clear(); }
};
