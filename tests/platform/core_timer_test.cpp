/*
 * Steps a harness frame by frame and checks in which frames node timers and the update hook run.
 * The expected numbers rest on 60 frames to the second, so an interval of 3.0 is due after 180
 * frames. Where the exact frame matters, the scheduled lambda forwards to a recorder held by the
 * test; elsewhere a plain counter or an order list is enough. A scene's timers count only once the
 * scene has been handed to the harness with run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/Harness.h"

namespace {

// Frame numbers (1-based) in which a callback ran.
struct Calls {
    test::Harness* h;
    std::vector<int> frames;
    std::vector<float> elapsed;
    void operator()(float dt) {
        // The frame in progress is not yet in frameCount() while callbacks run, so one is added: a
        // count of 179 is recorded as frame 180.
        frames.push_back(static_cast<int>(h->director().frameCount()) + 1);
        elapsed.push_back(dt);
    }
};

TEST(TimerTest, RepeatingTimerFirstRunsOneIntervalAfterSchedulingThenEveryInterval) {
    test::Harness h;
    h.run(pf::Scene::create());
    Calls calls{&h, {}, {}};
    h.scene()->schedule([&calls](float dt) { calls(dt); }, 3.0f, "btn");
    // 600 frames are 10 seconds; a fourth run would be due in frame 720.
    h.step(600);
    EXPECT_EQ(calls.frames, (std::vector<int>{180, 360, 540}));
    for (float dt : calls.elapsed) EXPECT_NEAR(dt, 3.0f, 1e-4);
}

TEST(TimerTest, TimerOfASceneBuiltBeforeItRunsCountsFromItsFirstFrame) {
    test::Harness h;
    auto scene = pf::Scene::create();
    Calls calls{&h, {}, {}};
    scene->schedule([&calls](float dt) { calls(dt); }, 2.5f, "btn");
    h.step(20);  // no scene running yet: nothing counts
    h.run(std::move(scene));
    h.step(150);
    // 20 frames passed without a scene, then 2.5 seconds take 150 more: 20 + 150 = 170.
    EXPECT_EQ(calls.frames, (std::vector<int>{170}));
}

TEST(TimerTest, OneShotRunsOnceAfterItsDelay) {
    test::Harness h;
    h.run(pf::Scene::create());
    Calls calls{&h, {}, {}};
    h.scene()->scheduleOnce([&calls](float dt) { calls(dt); }, 5.0f, "stars");
    // 5.0 seconds are 300 frames, so this stops one frame short and the timer must still be
    // listed.
    h.step(299);
    EXPECT_TRUE(h.scene()->isScheduled("stars"));
    h.step(200);
    EXPECT_EQ(calls.frames, (std::vector<int>{300}));
    EXPECT_FALSE(h.scene()->isScheduled("stars"));
}

TEST(TimerTest, ATimerMayUnscheduleOrReplaceItselfFromItsCallback) {
    test::Harness h;
    h.run(pf::Scene::create());
    pf::Scene* scene = h.scene();
    int first = 0, second = 0;
    scene->schedule(
        [&](float) {
            ++first;
            scene->schedule([&](float) { ++second; }, 0.5f, "t");  // same key: replaces
        },
        0.5f, "t");
    h.step(30);
    EXPECT_EQ(first, 1);
    // The replacement counts from frame 30, where it was scheduled, so it is due in frame 60.
    h.step(30);
    EXPECT_EQ(second, 1);
    scene->schedule(
        [&](float) {
            // The closure is still in use after this call, since the next line reaches `first`
            // through it; it has to stay alive until the callback returns.
            scene->unschedule("t");
            ++first;
        },
        0, "t");
    h.step(5);
    EXPECT_EQ(first, 2);
    EXPECT_FALSE(scene->isScheduled("t"));
}

TEST(TimerTest, TimersStopWhenTheirNodeLeavesTheScene) {
    test::Harness h;
    h.run(pf::Scene::create());
    auto* node = h.scene()->addChild(pf::Node::create());
    int calls = 0;
    node->schedule([&](float) { ++calls; }, 0, "every frame");
    h.step(3);
    node->removeFromParent();
    h.step(3);
    EXPECT_EQ(calls, 3);
}

TEST(TimerTest, UpdateHookRunsEveryFrameAfterTimersAndBeforeActions) {
    struct Updating : pf::Node {
        std::vector<char>* order;
        explicit Updating(std::vector<char>* o) : order(o) {}
        void update(float) override { order->push_back('u'); }
    };
    test::Harness h;
    h.run(pf::Scene::create());
    std::vector<char> order;
    auto* node = h.scene()->add(std::make_unique<Updating>(&order));
    node->scheduleUpdate();
    node->schedule([&](float) { order.push_back('t'); }, 0, "t");
    h.step(2);
    EXPECT_EQ(order, (std::vector<char>{'t', 'u', 't', 'u'}));
    node->unscheduleUpdate();
    node->unschedule("t");
    h.step();
    EXPECT_EQ(order.size(), 4u);
}

}  // namespace
