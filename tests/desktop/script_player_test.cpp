// The script player against a director: which input each command gives, in which frame,
// and when the shots are taken. A scene that records what reaches it stands for the game.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/KeyListener.h"
#include "platform/core/Scene.h"
#include "platform/core/TouchListener.h"
#include "script/ScriptPlayer.h"
#include "support/Harness.h"

namespace {

using Events = std::vector<std::string>;

std::string point(pf::Vec2 p) {
    return std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y));
}

// Plays `text` to its end, one director step per frame as the program does, and writes
// "FRAME what" for every touch phase, key and shot (frames count from 1).
class Session {
  public:
    explicit Session(test::Harness& h) : h_(h) {
        h_.run(pf::Scene::create());
        h_.scene()->addTouchListener(touchRecorder());
        h_.scene()->addKeyListener(keyRecorder());
    }

    // Shots succeed unless told otherwise.
    std::function<bool(const std::string&)> shotResult = [](const std::string&) { return true; };

    bool play(const std::string& text) {
        std::string error;
        auto script = script::parseScript(text, "/s/session.txt", error);
        EXPECT_TRUE(script) << error;
        if (!script) return false;
        int shots = 0;
        script::ScriptPlayer player(std::move(*script), h_.director(),
                                    [this, &shots](const std::string& path) {
                                        ++shots;
                                        note("shot " + path);
                                        return shotResult(path);
                                    });
        while (player.beforeFrame() && frame < kEnough) {
            ++frame;
            // The program draws a frame at rest when a shot of it is due: the player says
            // so exactly for the frames it takes shots of.
            const bool due = player.shotDue();
            const int shotsBefore = shots;
            h_.director().step(script::ScriptPlayer::kStep);
            player.afterDraw();
            EXPECT_EQ(due, shots > shotsBefore) << "frame " << frame << " of " << text;
        }
        return player.ok();
    }

    int frame = 0;
    Events events;
    bool withViewPixels = false;

  private:
    static constexpr int kEnough = 10000;

    void note(const std::string& what) { events.push_back(std::to_string(frame) + " " + what); }
    void noteTouch(const char* phase, const pf::Touch& t) {
        note(std::string(phase) + " " + point(t.location) +
             (withViewPixels ? " px " + point(t.viewLocation) : ""));
    }

    std::unique_ptr<pf::TouchListener> touchRecorder() {
        auto l = std::make_unique<pf::TouchListener>();
        l->onBegan = [this](pf::Touch& t) {
            noteTouch("began", t);
            return true;
        };
        l->onMoved = [this](pf::Touch& t) { noteTouch("moved", t); };
        l->onEnded = [this](pf::Touch& t) { noteTouch("ended", t); };
        l->onCancelled = [this](pf::Touch& t) { noteTouch("cancelled", t); };
        return l;
    }
    std::unique_ptr<pf::KeyListener> keyRecorder() {
        auto l = std::make_unique<pf::KeyListener>();
        l->onPressed = [this](pf::KeyCode k) {
            if (k == pf::KeyCode::Back) note("back pressed");
        };
        l->onReleased = [this](pf::KeyCode k) {
            if (k == pf::KeyCode::Back) note("back released");
        };
        return l;
    }

    test::Harness& h_;
};

struct Case {
    const char* name;
    const char* script;
    int frames;  // frames the session ran
    Events events;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class FramesTest : public testing::TestWithParam<Case> {};

TEST_P(FramesTest, EachCommandTakesItsFramesAndGivesItsInput) {
    test::Harness h;
    Session s(h);
    EXPECT_TRUE(s.play(GetParam().script));
    EXPECT_EQ(s.frame, GetParam().frames);
    EXPECT_EQ(s.events, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FramesTest,
    testing::Values(
        Case{"WaitRoundsToFrames", "wait 1\nwait 0.5\nwait 0.004", 90, {}},
        // 0.025 s is 1.5 frames: rounded, as written in ScriptPlayer.h, that is 2.
        Case{"WaitOfHalfFramesRoundsUp", "wait 0.025", 2, {}},
        Case{"TapIsDownThenUpInTheNextFrame",
             "wait 0.05\ntap 100 200",
             5,
             {"4 began 100,200", "5 ended 100,200"}},
        Case{"PhasesTakeAFrameEach",
             "down 1 2\nmove 3 4\nmove 5 6\nup 7 8",
             4,
             {"1 began 1,2", "2 moved 3,4", "3 moved 5,6", "4 ended 7,8"}},
        Case{"DragMovesEveryFrameAndEndsOnItsEndPoint",
             "drag 0 0 60 30 0.05",
             5,
             {"1 began 0,0", "2 moved 20,10", "3 moved 40,20", "4 moved 60,30", "5 ended 60,30"}},
        Case{"DragOfNoTimeIsDownAndUp", "drag 5 5 9 9 0", 2, {"1 began 5,5", "2 ended 9,9"}},
        Case{"BackKeyIsPressedAndReleasedInOneFrame",
             "key back\nkey back",
             2,
             {"1 back pressed", "1 back released", "2 back pressed", "2 back released"}},
        Case{"ShotsTakeTheFrameJustDrawn",
             "wait 0.05\nshot a.png\nshot b.png\ntap 1 1\nshot c.png",
             5,
             {"3 shot /s/a.png", "3 shot /s/b.png", "4 began 1,1", "5 ended 1,1",
              "5 shot /s/c.png"}},
        Case{"AnOpeningShotWaitsForTheFirstFrame",
             "shot a.png\nwait 0\nshot b.png\ntap 1 1",
             3,
             {"1 shot /s/a.png", "1 shot /s/b.png", "2 began 1,1", "3 ended 1,1"}},
        Case{"QuitEndsTheSession", "tap 1 1\nquit\ntap 2 2", 2, {"1 began 1,1", "2 ended 1,1"}},
        Case{"AnEmptyScriptRunsNoFrame", "# nothing\n", 0, {}}),
    [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

// On a 9:16 frame (1080 x 1920 pixels, 576 x 1024 units visible) a script's point arrives
// where the game's listeners see it, sent as the window's pixels with y downward.
TEST(ScriptPlayerTest, PointsAreDrawingUnitsSentAsViewPixels) {
    test::Harness h(1080, 1920);
    Session s(h);
    s.withViewPixels = true;
    EXPECT_TRUE(s.play("tap 288 512\ntap 0 1024"));
    EXPECT_EQ(s.events, (Events{"1 began 288,512 px 540,960", "2 ended 288,512 px 540,960",
                                "3 began 0,1024 px 0,0", "4 ended 0,1024 px 0,0"}));
}

// A shot that cannot be saved is logged with the script's line; the session plays on and
// then reports the failure.
TEST(ScriptPlayerTest, AFailedShotIsLoggedAndFailsTheSessionAtItsEnd) {
    test::Harness h;
    Session s(h);
    s.shotResult = [](const std::string& path) { return path != "/s/bad.png"; };
    EXPECT_FALSE(s.play("wait 0.05\nshot bad.png\ntap 1 1\nshot good.png"));
    EXPECT_EQ(s.events,
              (Events{"3 shot /s/bad.png", "4 began 1,1", "5 ended 1,1", "5 shot /s/good.png"}));
    EXPECT_EQ(h.logCapture().count("script"), 1u) << h.logCapture().text();
    EXPECT_NE(h.logCapture().text().find("/s/session.txt:2: cannot save /s/bad.png"),
              std::string::npos)
        << h.logCapture().text();
}

}  // namespace
