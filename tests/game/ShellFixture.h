#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Placement.h"
#include "app/SharedState.h"
#include "host/RecordingHost.h"
#include "platform/core/Scene.h"
#include "support/Harness.h"

// The shell screens headless: a recording host, fresh shared state, and a harness whose
// frame size a test may choose (3:4 by default, where design units are view pixels).
class ShellTest : public testing::Test {
  protected:
    void SetUp() override { resetSharedState(); }
    void TearDown() override { resetSharedState(); }

  public:  // table-driven tests read the screen from small lambdas
    test::Harness& boot(int frameWidth = 768, int frameHeight = 1024,
                        std::vector<std::string> searchPaths = {}) {
        harness_.reset();  // one director at a time: the old one goes first
        harness_ = std::make_unique<test::Harness>(
            test::HarnessOptions{frameWidth, frameHeight, std::move(searchPaths), nullptr});
        return *harness_;
    }
    test::Harness& harness() { return *harness_; }

    // The screen the running scene shows, if it is an S (a scene itself, or its child).
    template <class S>
    S* running() const {
        pf::Scene* scene = harness_->scene();
        if (scene == nullptr) return nullptr;
        if (auto* s = dynamic_cast<S*>(scene)) return s;
        for (const auto& child : scene->children()) {
            if (auto* s = dynamic_cast<S*>(child.get())) return s;
        }
        return nullptr;
    }
    template <class T = pf::Node>
    T* node(const std::string& name) const {
        T* found = harness_->find<T>(name);
        EXPECT_NE(found, nullptr) << "no node named " << name;
        return found;
    }
    // A tap on the middle of a node, wherever it is now.
    void tapNode(const std::string& name) {
        const pf::Rect box = node(name)->boundingBox();
        harness_->tap(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
    }
    // Where `placed` comes to rest on a 3:4 screen, whose view pixels are design units.
    static pf::Vec2 restOf(const game::Placement& placed) {
        return {static_cast<float>(placed.at.x), static_cast<float>(placed.at.y)};
    }
    // A tap where `placed` comes to rest.
    void tapAt(const game::Placement& placed) {
        harness_->tap(static_cast<float>(placed.at.x), static_cast<float>(placed.at.y));
    }
    std::size_t effects() const { return harness_->audioPlayer().count("playEffect"); }
    std::size_t effects(const std::string& file) const {
        return harness_->audioPlayer().count("playEffect " + file + " ");
    }
    bool logged(const std::string& line) const {
        const auto& lines = harness_->log();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    host::RecordingHost host;

  private:
    std::unique_ptr<test::Harness> harness_;
};
