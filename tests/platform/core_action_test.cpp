/*
 * Runs actions on sprites frame by frame and checks where the sprites stand after a counted number
 * of steps. A step is 1/60 s, so 0.5 s is 30 steps, and many checks sit right at the frame in
 * which an action ends. The easing curves are first compared with reference formulas kept here,
 * and an eased move then reuses one of those formulas. The sprite tests share a stage whose scene
 * is already running, because an action advances only while its node belongs to the running scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core_fixtures.h"
#include "platform/core/Actions.h"
#include "platform/core/Sprite.h"

namespace {

using pf::Vec2;

// Penner's equations written out again, independently, as the reference.
double pennerBounceOut(double t) {
    // The pieces meet without a jump: at t = 1/d the first gives 7.5625 / 7.5625 = 1 and the
    // second 0.25 + 0.75 = 1. At t = 1 the last gives 0.015625 + 0.984375 = 1.
    const double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return n * (t - 1.5 / d) * (t - 1.5 / d) + 0.75;
    if (t < 2.5 / d) return n * (t - 2.25 / d) * (t - 2.25 / d) + 0.9375;
    return n * (t - 2.625 / d) * (t - 2.625 / d) + 0.984375;
}
double pennerBackIn(double t) {
    const double s = 1.70158;
    // Negative while t is below s / (s + 1), about 0.63, which is the pull backwards before the
    // move.
    return t * t * ((s + 1) * t - s);
}
double pennerSineIn(double t) {
    return -std::cos(t * std::numbers::pi / 2) + 1;
}

struct EaseCase {
    const char* name;
    double (*curve)(double);
    double (*reference)(double);
};

TEST(ActionTest, EasingCurvesFollowTheStandardEquations) {
    const EaseCase cases[] = {{"bounce-out", pf::bounceOut, pennerBounceOut},
                              {"back-in", pf::backIn, pennerBackIn},
                              {"sine-in", pf::sineIn, pennerSineIn}};
    // 1 / 2.75 and 2 / 2.75 are joins between bounce pieces, where a wrong comparison or offset
    // would show.
    const double samples[] = {0.0, 0.1, 0.25, 1 / 2.75, 0.5, 0.6, 2 / 2.75, 0.8, 0.9, 0.95, 1.0};
    for (const auto& c : cases) {
        for (double t : samples)
            EXPECT_NEAR(c.curve(t), c.reference(t), 1e-12) << c.name << " " << t;
        EXPECT_NEAR(c.curve(1.0), 1.0, 1e-12) << c.name;
    }
    EXPECT_NEAR(pf::backIn(0.5), -0.0876975, 1e-7);  // dips below 0 before it goes
    // 0.5 lies in the second piece: 7.5625 x (0.5 - 1.5 / 2.75)^2 = 0.015625, plus 0.75.
    EXPECT_NEAR(pf::bounceOut(0.5), 0.765625, 1e-12);
}

// A scene with one sprite, running.
struct Stage {
    test::Harness h{coreFixtures()};
    // Owned by the scene, which the harness holds; valid as long as that scene lives. Moving the
    // scene's unique_ptr into run() does not move the sprite.
    pf::Sprite* sprite;
    Stage() {
        auto scene = pf::Scene::create();
        sprite = scene->add(pf::Sprite::create("box_40x20.png"));
        h.run(std::move(scene));
    }
};

TEST(ActionTest, EasedMoveFollowsItsCurveAndEndsExactlyOnTarget) {
    Stage s;
    s.sprite->setPosition(0, 0);
    s.sprite->runAction(pf::easeBounceOut(pf::moveTo(1.0, {100, 0})));
    // A quarter of the second: the curve gives 7.5625 x 0.0625 = 0.4727, so x is about 47.27.
    s.h.step(15);
    EXPECT_NEAR(s.sprite->position().x, 100 * pennerBounceOut(15.0 / 60), 1e-3);
    s.h.step(45);
    // Compared without tolerance: the last frame has to set the target itself, not a value close
    // to it. The finished action also leaves the node's list.
    EXPECT_EQ(s.sprite->position(), Vec2(100, 0));
    EXPECT_EQ(s.sprite->numberOfRunningActions(), 0u);
}

TEST(ActionTest, MoveToEndsExactlyOnItsTarget) {
    Stage s;
    // These values have no exact binary form, so a move that only added up small steps would be
    // likely to miss the target by a rounding error.
    s.sprite->setPosition(0.1f, 7.3f);
    const Vec2 target{383.7f, -150.3f};
    s.sprite->runAction(pf::moveTo(0.7, target));
    s.h.step(41);
    EXPECT_NE(s.sprite->position(), target);
    s.h.step();  // 42 frames = 0.7 s
    EXPECT_EQ(s.sprite->position(), target);
    s.h.step(10);
    EXPECT_EQ(s.sprite->position(), target);
}

TEST(ActionTest, ActionsOfEveryKindEndOnTheirValues) {
    Stage s;
    s.sprite->setPosition(10, 20);
    s.sprite->setRotation(30);
    // Three actions run side by side on one node, each on its own property. The move is relative:
    // (10, 20) + (400, -20) = (410, 0).
    s.sprite->runAction(pf::moveBy(0.5, {400, -20}));
    s.sprite->runAction(pf::scaleTo(0.5, 0.75f, 1.25f));
    s.sprite->runAction(pf::rotateTo(0.5, 500));
    s.h.step(30);
    EXPECT_EQ(s.sprite->position(), Vec2(410, 0));
    EXPECT_EQ(s.sprite->scaleX(), 0.75f);
    EXPECT_EQ(s.sprite->scaleY(), 1.25f);
    // Angles are not reduced to one turn: 500 stays 500, and the rotateBy below brings it to 500 -
    // 140 = 360, not 0.
    EXPECT_EQ(s.sprite->rotation(), 500.0f);
    s.sprite->runAction(pf::rotateBy(0.25, -140));
    s.sprite->runAction(pf::scaleTo(0.25, 2.0f));
    s.h.step(15);
    EXPECT_EQ(s.sprite->rotation(), 360.0f);
    EXPECT_EQ(s.sprite->scaleX(), 2.0f);
    EXPECT_EQ(s.sprite->scaleY(), 2.0f);
}

TEST(ActionTest, SequenceCallsBackInTheFrameThatCrossesTheEndOfTheMove) {
    Stage s;
    int calledAt = 0;
    s.sprite->runAction(pf::sequence(
        pf::moveTo(0.5, {50, 50}),
        pf::callback([&] { calledAt = static_cast<int>(s.h.director().frameCount()) + 1; })));
    // 29 frames are just short of 0.5 s. The callback adds 1 because frameCount() does not yet
    // include the frame whose actions are running; it reads 29 in frame 30.
    s.h.step(29);
    EXPECT_EQ(calledAt, 0);
    s.h.step();
    EXPECT_EQ(calledAt, 30);
    EXPECT_EQ(s.sprite->position(), Vec2(50, 50));
}

TEST(ActionTest, LeftOverTimeGoesToTheNextActionOfASequence) {
    Stage s;
    s.sprite->setPosition(0, 0);
    // 0.25 s of delay ends a quarter of the way into frame 16: 0.75 of a frame goes on.
    s.sprite->runAction(pf::sequence(pf::delay(0.2541666), pf::moveTo(1.0, {60, 0})));
    // The delay is 15.25 frames long, so the move has had 0.75 of a frame, 0.0125 s, and at 60
    // units per second x is 0.75.
    s.h.step(16);
    EXPECT_NEAR(s.sprite->position().x, 60 * (16.0 / 60 - 0.2541666), 1e-3);
}

TEST(ActionTest, ActionStartedByACallbackActionStartsInTheNextFrame) {
    Stage s;
    s.sprite->setPosition(0, 0);
    auto* sprite = s.sprite;
    // The callback adds to the node's actions while they are being run. The new move must not
    // advance in that same pass, so x is still 0 after the first step and 60 / 60 = 1 after the
    // second.
    sprite->runAction(pf::callback([sprite] { sprite->runAction(pf::moveBy(1.0, {60, 0})); }));
    s.h.step();
    EXPECT_EQ(sprite->position().x, 0.0f);
    s.h.step();
    EXPECT_NEAR(sprite->position().x, 1.0f, 1e-4);
}

TEST(ActionTest, StoppingActionsFromACallbackIsSafe) {
    Stage s;
    auto* sprite = s.sprite;
    sprite->runAction(pf::moveTo(1.0, {60, 0}));
    // The callback stops the very sequence that is calling it, along with the move beside it. The
    // moveTo behind it must not start, or the sprite would drift back towards (0, 0).
    sprite->runAction(pf::sequence(pf::delay(0.1),
                                   pf::callback([sprite] { sprite->stopAllActions(); }),
                                   pf::moveTo(1, {0, 0})));
    // The delay takes about 6 frames, so the stop falls well inside these 10.
    s.h.step(10);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    const Vec2 stoppedAt = sprite->position();
    s.h.step(10);
    EXPECT_EQ(sprite->position(), stoppedAt);
}

TEST(ActionTest, ActionsOnlyAdvanceWhileTheNodeRuns) {
    Stage s;
    auto detached = pf::Sprite::create("box_40x20.png");
    detached->runAction(pf::moveTo(0.1, {5, 5}));
    // Longer than the whole 0.1 s of the action, yet nothing moves: time before the node joins the
    // scene is not counted. The 6 steps after add() are the full duration.
    s.h.step(10);
    EXPECT_EQ(detached->position(), Vec2(0, 0));
    auto* added = s.h.scene()->add(std::move(detached));
    s.h.step(6);
    EXPECT_EQ(added->position(), Vec2(5, 5));
}

TEST(ActionTest, PausedDirectorHoldsActions) {
    Stage s;
    s.sprite->runAction(pf::moveTo(1.0, {60, 0}));
    s.h.director().pause();
    // Half the duration passes while paused and the sprite must stay at its starting point.
    s.h.step(30);
    EXPECT_EQ(s.sprite->position(), Vec2(0, 0));
    s.h.director().resume();
    s.h.step(60);
    EXPECT_EQ(s.sprite->position(), Vec2(60, 0));
}

TEST(ActionTest, RepeatedFrameAnimationShowsEachFrameForItsDelay) {
    Stage s;
    const auto animation = pf::Animation::fromFormat("frame_%d.png", 1, 2, 0.5f, 2);
    ASSERT_EQ(animation.frames, (std::vector<std::string>{"frame_1.png", "frame_2.png"}));
    s.sprite->runAction(pf::repeatForever(pf::animate(animation)));
    const char* expected[] = {"frame_1.png", "frame_2.png"};
    // 300 frames are 5 s, or five rounds of two images at 0.5 s each.
    for (int frame = 1; frame <= 300; ++frame) {
        s.h.step();
        // Frame k of the run shows from k x 0.5 s on; 30 frames of 1/60 s make 0.5 s.
        const int shown = (frame / 30) % 2;
        // Frames 1 to 29 give index 0, frames 30 to 59 index 1, and frame 60 wraps to 0. The
        // change belongs to the frame that reaches the full 0.5 s.
        ASSERT_EQ(s.sprite->file(), expected[shown]) << "frame " << frame;
    }
    EXPECT_EQ(s.sprite->contentSize(), pf::Size(10, 10));  // frame_1's own size
    EXPECT_EQ(s.sprite->numberOfRunningActions(), 1u);
}

TEST(ActionTest, AnimationRunOnceEndsOnItsLastFrame) {
    Stage s;
    s.sprite->runAction(pf::animate({{"frame_2.png", "frame_1.png"}, 0.1f, 1}));
    s.h.step();
    EXPECT_EQ(s.sprite->file(), "frame_2.png");
    // Seven frames in all, one more than the 6 that make 0.1 s, so the check does not depend on
    // rounding at the border.
    s.h.step(6);
    EXPECT_EQ(s.sprite->file(), "frame_1.png");
    s.h.step(6);
    EXPECT_EQ(s.sprite->file(), "frame_1.png");
    EXPECT_EQ(s.sprite->numberOfRunningActions(), 0u);
}

}  // namespace
