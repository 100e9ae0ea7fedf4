#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Actions.h"
#include "platform/core/KeyListener.h"
#include "platform/core/Layer.h"
#include "platform/core/TouchListener.h"
#include "platform/core/View.h"
#include "platform/render/DrawList.h"
#include "support/Harness.h"

namespace {

struct PolicyCase {
    float frameWidth, frameHeight;
    float visibleWidth;
    pf::WindowArea drawn;  // where the visible area is drawn, from the bottom-left
};

// The visible area keeps between 9:16 and 3:4; a frame of another shape is letterboxed,
// and its pixels map through the letterbox: the drawn area's corners are the visible
// area's.
TEST(ViewTest, FixedHeightKeepsTheShapeBetweenNineBySixteenAndThreeByFour) {
    const PolicyCase cases[] = {
        {768, 1024, 768, {0, 0, 768, 1024}},      // 3:4
        {1536, 2048, 768, {0, 0, 1536, 2048}},    // 3:4, twice the pixels
        {1080, 1920, 576, {0, 0, 1080, 1920}},    // 9:16
        {720, 1280, 576, {0, 0, 720, 1280}},      // 9:16
        {800, 1280, 640, {0, 0, 800, 1280}},      // 10:16
        {1180, 1600, 756, {0, 0, 1180, 1600}},    // 755.2 rounded up
        {1080, 2400, 576, {0, 240, 1080, 1920}},  // 20:9: bands above and below
        {1080, 2340, 576, {0, 210, 1080, 1920}},  // 19.5:9
        {1024, 768, 768, {224, 0, 576, 768}},     // landscape 4:3: bands at the sides
        {2400, 1080, 768, {795, 0, 810, 1080}},   // landscape 20:9
        {1280, 1000, 768, {265, 0, 750, 1000}},   // a desktop window
    };
    for (const auto& c : cases) {
        pf::View view;
        view.setFrameSize(c.frameWidth, c.frameHeight);
        view.setDesignResolution(768, 1024, pf::View::Policy::FixedHeight);
        const std::string frame =
            std::to_string(int(c.frameWidth)) + " x " + std::to_string(int(c.frameHeight));
        EXPECT_EQ(view.visibleSize(), pf::Size(c.visibleWidth, 1024)) << frame;
        EXPECT_EQ(view.drawnArea(), c.drawn) << frame;
        EXPECT_FLOAT_EQ(view.scale(), float(c.drawn.height) / 1024) << frame;
        const float top = c.frameHeight - float(c.drawn.y + c.drawn.height);
        const pf::Vec2 topRight = view.viewToDrawing({float(c.drawn.x + c.drawn.width), top});
        EXPECT_NEAR(topRight.x, c.visibleWidth, 1.0f) << frame;
        EXPECT_FLOAT_EQ(topRight.y, 1024) << frame;
        const pf::Vec2 bottomLeft =
            view.viewToDrawing({float(c.drawn.x), top + float(c.drawn.height)});
        EXPECT_FLOAT_EQ(bottomLeft.x, 0) << frame;
        EXPECT_FLOAT_EQ(bottomLeft.y, 0) << frame;
    }
}

// The screen on show keeps the shape it was built for when the frame changes under it: it
// is drawn whole, as large as fits, centred, and touches map onto it; a screen built for
// the frame's own shape gets the whole visible area.
TEST(ViewTest, AShownShapeIsKeptWholeInAFrameOfAnotherShape) {
    struct Case {
        pf::Size shape;
        float frameWidth, frameHeight;
        pf::WindowArea drawn;
    };
    const Case cases[] = {
        {{768, 1024}, 576, 1024, {0, 128, 576, 768}},     // 3:4 shown in 9:16
        {{576, 1024}, 768, 1024, {96, 0, 576, 1024}},     // 9:16 shown in 3:4
        {{768, 1024}, 1080, 2400, {0, 480, 1080, 1440}},  // 3:4 in 20:9
        {{576, 1024}, 2400, 1080, {896, 0, 608, 1080}},   // 9:16 in landscape
        {{740, 1024}, 820, 1096, {14, 0, 792, 1096}},     // an address bar took 84 pixels
        {{768, 1024}, 768, 1024, {0, 0, 768, 1024}},      // its own shape
    };
    for (const auto& c : cases) {
        pf::View view;
        view.setDesignResolution(768, 1024, pf::View::Policy::FixedHeight);
        view.setFrameSize(c.frameWidth, c.frameHeight);
        view.showShape(c.shape);
        EXPECT_EQ(view.shownSize(), c.shape) << c.frameWidth << " x " << c.frameHeight;
        EXPECT_EQ(view.drawnArea(), c.drawn) << c.frameWidth << " x " << c.frameHeight;
        const float top = c.frameHeight - float(c.drawn.y + c.drawn.height);
        const pf::Vec2 topRight = view.viewToDrawing({float(c.drawn.x + c.drawn.width), top});
        EXPECT_NEAR(topRight.x, c.shape.width, 1.5f);
        EXPECT_FLOAT_EQ(topRight.y, 1024);
    }
}

TEST(ViewTest, ConvertsViewPixelsToDrawingCoordinates) {
    test::Harness h(1080, 1920);
    // The scale is 1920 / 1024 = 1.875, so x is 540 / 1.875 = 288. View pixels count down from the
    // top and drawing coordinates up from the bottom, so y = 1920 becomes 0.
    const pf::Vec2 gl = h.director().convertToGL({540, 1920});
    EXPECT_FLOAT_EQ(gl.x, 288);
    EXPECT_FLOAT_EQ(gl.y, 0);
    EXPECT_EQ(h.director().visibleSize(), pf::Size(576, 1024));
    EXPECT_EQ(h.director().winSize(), pf::Size(576, 1024));
    // A new layer takes its size from the director's visible size, so the harness has to exist
    // first.
    EXPECT_EQ(pf::Layer::create()->contentSize(), pf::Size(576, 1024));
}

// A scene that records what reaches it and when it comes and goes.
struct Probe : pf::Scene {
    std::string name;
    std::vector<std::string>* record;
    Probe(std::string n, std::vector<std::string>* r) : name(std::move(n)), record(r) {
        auto touch = std::make_unique<pf::TouchListener>();
        // Returning true claims the touch; without that no cancelled line could follow when the
        // scene is replaced.
        touch->onBegan = [this](pf::Touch&) {
            record->push_back(name + " touch");
            return true;
        };
        touch->onCancelled = [this](pf::Touch&) { record->push_back(name + " cancelled"); };
        addTouchListener(std::move(touch));
        auto keys = std::make_unique<pf::KeyListener>();
        keys->onReleased = [this](pf::KeyCode) { record->push_back(name + " key"); };
        addKeyListener(std::move(keys));
        record->push_back(name + " built");
    }
    ~Probe() override { record->push_back(name + " destroyed"); }
    // The base class goes first, so the line is written after the scene has entered; onExit()
    // keeps the same order.
    void onEnter() override {
        pf::Scene::onEnter();
        record->push_back(name + " enter");
    }
    void onExit() override {
        pf::Scene::onExit();
        record->push_back(name + " exit");
    }
};

// Finds the fade's curtain as the first triangles without a texture and returns the alpha of their
// first vertex, scaled from 0..255 to 0..1. Without such a command the result is 0, meaning no
// curtain. This holds only for scenes that draw no untextured triangles of their own.
float curtainAlpha(const pf::DrawList& list) {
    for (const auto& command : list.commands()) {
        if (command.op == pf::DrawOp::Triangles && !command.texture) {
            return list.vertices()[list.indices()[command.firstIndex]].a / 255.0f;
        }
    }
    return 0.0f;
}

TEST(DirectorTest, FadeEntersTheNewSceneAtOnceAndBlocksInputUntilItEnds) {
    std::vector<std::string> record;  // outlives the scenes that write to it
    test::Harness h;
    h.run(std::make_unique<Probe>("old", &record));
    h.down(10, 10);
    h.step();  // the old scene claims a touch
    // Drops the lines of the setup, so the checks below see only what the replacement causes.
    record.clear();

    h.director().replaceScene(std::make_unique<Probe>("new", &record), 0.5f);
    EXPECT_EQ(record, (std::vector<std::string>{"new built"}));
    h.step();  // the change applies: the claimed touch is cancelled, the new scene enters
    EXPECT_EQ(record, (std::vector<std::string>{"new built", "old cancelled", "new enter"}));
    EXPECT_TRUE(h.director().inTransition());
    // The curtain closes in the first half of the fade, 0.25 s or 15 frames, so its first frame
    // has alpha 1 / 15. The tolerance leaves room for alpha being stored in 8 bits.
    EXPECT_NEAR(curtainAlpha(h.director().lastFrame()), 1.0 / 15, 0.005);

    record.clear();
    float darkest = 0;
    // Starts at 2 because the first frame of the fade has been stepped above. The fade takes about
    // 30 frames; the limit of 40 ends the loop if it never finishes.
    for (int frame = 2; frame <= 40 && h.director().inTransition(); ++frame) {
        h.down(10, 10);  // all dropped
        h.up(10, 10);
        h.director().keyUp(pf::KeyCode::Back);
        h.step();
        darkest = std::max(darkest, curtainAlpha(h.director().lastFrame()));
    }
    // The tolerance is smaller than one step of 1 / 15, so a fade that turned back a step early
    // would fail.
    EXPECT_NEAR(darkest, 1.0f, 0.04f);
    EXPECT_FALSE(h.director().inTransition());
    // No touch or key line appears, so the input sent during the fade reached neither scene and
    // was not kept for later either.
    EXPECT_EQ(record, (std::vector<std::string>{"old exit", "old destroyed"}));
    EXPECT_EQ(curtainAlpha(h.director().lastFrame()), 0.0f);

    record.clear();
    h.tap(10, 10);
    EXPECT_EQ(record, (std::vector<std::string>{"new touch"}));
}

TEST(DirectorTest, OldSceneKeepsRunningItsActionsDuringTheFade) {
    test::Harness h;
    h.run(pf::Scene::create());
    auto* node = h.scene()->addChild(pf::Node::create());
    node->runAction(pf::moveTo(0.4, {40, 0}));
    h.director().replaceScene(pf::Scene::create(), 1.0f);
    // 24 frames are the full 0.4 s of the move but less than half of the fade, so the old scene
    // still exists and node is valid.
    h.step(24);
    EXPECT_EQ(node->position(), pf::Vec2(40, 0));
}

TEST(DirectorTest, LastReplacementOfAFrameWinsAndTheOtherIsDestroyedCleanly) {
    std::vector<std::string> record;  // outlives the scenes that write to it
    test::Harness h;
    h.run(std::make_unique<Probe>("a", &record));
    record.clear();
    h.scene()->scheduleOnce(
        [&](float) {
            h.director().replaceScene(std::make_unique<Probe>("b", &record), 0.5f);
            // Given without a duration, so this change has no fade. It replaces the waiting
            // request for b, which is destroyed without ever entering.
            h.director().replaceScene(std::make_unique<Probe>("c", &record));
        },
        0, "go");
    h.step();
    // The scene a is untouched in the frame that made the requests, as its own timer is still
    // running in it.
    EXPECT_EQ(record, (std::vector<std::string>{"b built", "c built", "b destroyed"}));
    h.step();
    // Without a fade the old scene leaves before the new one enters, and is destroyed last.
    EXPECT_EQ(record, (std::vector<std::string>{"b built", "c built", "b destroyed", "a exit",
                                                "c enter", "a destroyed"}));
    EXPECT_FALSE(h.director().inTransition());
}

// The outgoing scene asks for changes from its own touch handler and from a timer that
// keeps firing during the fade it started, twice in each call: every request is applied
// between frames, each ends the fade before it, and every scene is destroyed exactly once,
// never while one of its callbacks runs (the sanitizer build checks the last part).
TEST(DirectorTest, ReplacingFromCallbacksOfTheOutgoingSceneIsSafe) {
    std::vector<std::string> record;  // outlives the scenes that write to it
    test::Harness h;
    int built = 0;
    auto replaceTwice = [&h, &record, &built] {
        // The first scene of each pair is displaced by the second before it can enter.
        for (int i = 0; i < 2; ++i) {
            h.director().replaceScene(
                std::make_unique<Probe>("s" + std::to_string(++built), &record), 0.5f);
        }
    };
    auto first = std::make_unique<Probe>("first", &record);
    auto listener = std::make_unique<pf::TouchListener>();
    listener->onBegan = [&replaceTwice](pf::Touch&) {
        replaceTwice();
        return true;
    };
    first->addTouchListener(std::move(listener));
    // 0.2 s is 12 frames, well before a 0.5 s fade begun in frame 6 would end, so the timer fires
    // in a scene that is on its way out.
    first->schedule([&replaceTwice](float) { replaceTwice(); }, 0.2f, "again");
    // Kept for the pointer comparison only; the scene is gone by the end of the test.
    pf::Scene* firstScene = first.get();
    h.run(std::move(first));

    h.step(4);
    h.tap(50, 50);  // frame 5: the touch handler asks; frame 6 starts the fade
    EXPECT_TRUE(h.director().inTransition());
    EXPECT_NE(h.scene(), firstScene);
    EXPECT_EQ(built, 2);
    h.step(6);  // frame 12: 0.2 s gone, the outgoing scene's timer asks again
    EXPECT_EQ(built, 4);
    // Twice the 30 frames of a fade, enough for the last request to finish.
    h.step(60);
    EXPECT_FALSE(h.director().inTransition());
    EXPECT_EQ(std::count(record.begin(), record.end(), "first destroyed"), 1);
    int destroyed = 0;
    for (const auto& line : record) destroyed += line.ends_with(" destroyed") ? 1 : 0;
    // Five probes were made, first and s1 to s4. Only s4 still runs, so four were destroyed, the
    // same number as built, which does not count first.
    EXPECT_EQ(destroyed, built);  // all but the running one, the first scene included
}

TEST(DirectorTest, StoppedDirectorDoesNothingUntilRestarted) {
    test::Harness h;
    h.run(pf::Scene::create());
    auto* node = h.scene()->addChild(pf::Node::create());
    node->runAction(pf::moveTo(0.5, {10, 0}));
    h.director().stopAnimation();
    h.step(60);
    // The steps taken while stopped are not counted, and they are not made up for later: after the
    // restart the move needs its full 30 frames.
    EXPECT_EQ(h.director().frameCount(), 0u);
    EXPECT_EQ(node->position(), pf::Vec2(0, 0));
    h.director().startAnimation();
    h.step(30);
    EXPECT_EQ(node->position(), pf::Vec2(10, 0));
    EXPECT_EQ(h.director().frameCount(), 30u);
}

TEST(DirectorTest, FrameDrawsTheWindowAndRendersCanvasCommandsFirst) {
    // Writes down each renderer call with the window size or the number of commands in the list,
    // so one comparison covers both order and content.
    struct Spy : pf::Renderer {
        std::vector<std::string> calls;
        void beginFrame(int w, int hgt) override {
            calls.push_back("begin " + std::to_string(w) + "x" + std::to_string(hgt));
        }
        void render(const pf::DrawList& list) override {
            calls.push_back("render " + std::to_string(list.commands().size()));
        }
        void endFrame() override { calls.push_back("end"); }
        pf::Image readTarget(const pf::Texture&) override { return {}; }
        pf::Image readWindow() override { return {}; }
    } spy;
    // The harness gets a plain pointer to spy, which is declared first and so outlives it.
    test::Harness h({1080, 1920, {}, &spy});
    h.run(pf::Scene::create());
    // Queued outside a frame; the next step has to render this list after beginFrame and before
    // the scene's own list of two commands.
    h.director().pendingDrawList().clearTarget({1, 1, 1, 1});
    h.step();
    h.director().pendingDrawList().clearTarget({1, 1, 1, 1});
    // Renders the queue at once, without beginFrame or endFrame around it, and leaves it empty.
    h.director().flushRenderer();
    EXPECT_EQ(spy.calls, (std::vector<std::string>{"begin 1080x1920", "render 1", "render 2", "end",
                                                   "render 1"}));
    EXPECT_TRUE(h.director().pendingDrawList().empty());
    const auto& frame = h.director().lastFrame().commands();
    ASSERT_EQ(frame.size(), 2u);
    EXPECT_EQ(frame[0].op, pf::DrawOp::SetTarget);
    // The target is set in design units, 576 x 1024, while beginFrame received the window's 1080 x
    // 1920 pixels.
    EXPECT_EQ(frame[0].targetWidth, 576.0f);
    EXPECT_EQ(frame[0].targetHeight, 1024.0f);
    EXPECT_EQ(frame[1].op, pf::DrawOp::Clear);
}

}  // namespace
