// The grown-ups' gate with real input: the desktop program in a real window (an X server
// of its own, Xvfb), its gate answered by mouse clicks (xdotool) on the buttons it draws,
// the question read from its log. The window is wider than 3:4, so the game is drawn
// letterboxed and every click goes through the letterbox. The page opens (the opener is
// started) only after the right answer.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ProgramRun.h"
#include "TempDir.h"
#include "XServer.h"
#include "app/Placement.h"
#include "app/launch/MakeoverApp.h"
#include "host/GateLayout.h"
#include "host/GateQuestion.h"
#include "platform/core/View.h"

namespace {

using namespace std::chrono_literals;
using desktop_test::onPath;
using desktop_test::startProgram;
using desktop_test::stopProgram;

constexpr int kWindowWidth = 1000;  // wider than 3:4: bands at the sides
constexpr int kWindowHeight = 800;
constexpr const char* kMorePage = "https://makeover-game.example.org/more-games";
constexpr const char* kRatePage = "https://makeover-game.example.org/rate";
// The main menu's buttons (screens/HelloWorld.cpp), in drawing units.
constexpr pf::Vec2 kMoreGames{50, 70};
constexpr pf::Vec2 kRate{530, 70};
constexpr pf::Vec2 kGirls{384, 560};

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

pf::Vec2 centreOf(const pf::Rect& box) {
    return {box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
}

class GateWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool"}) {
            ASSERT_TRUE(onPath(tool)) << tool << " is missing: scripts/deps.sh installs it";
        }
        server = std::make_unique<desktop_test::XServer>("1280x1024x24", dir.path() + "/xvfb");
        ASSERT_TRUE(server->running()) << "no X server started";
        mkdir((dir.path() + "/bin").c_str(), 0755);
        dir.write("bin/xdg-open", "#!/bin/sh\necho \"$1\" >> '" + dir.path() + "/opened'\n");
        chmod((dir.path() + "/bin/xdg-open").c_str(), 0755);
        log = dir.path() + "/log";
        const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
        game = startProgram({desktop_test::programPath(), "--log", "--size",
                             std::to_string(kWindowWidth) + "x" + std::to_string(kWindowHeight),
                             "--writable", dir.path()},
                            {display(), "PATH=" + dir.path() + "/bin:" + path,
                             "SDL_AUDIODRIVER=dummy", "HOME=" + dir.path()},
                            log);
        ASSERT_GT(game, 0);
        window = xdotool({"search", "--sync", "--name", "^Makeover$"});
        ASSERT_FALSE(window.empty()) << readFile(log + ".err");
        window = window.substr(0, window.find('\n'));
        view.setDesignResolution(game::kDesignWidth, game::kDesignHeight,
                                 pf::View::Policy::FixedHeight);
        view.setFrameSize(kWindowWidth, kWindowHeight);
    }
    void TearDown() override {
        stopProgram(game);
        server.reset();
    }

    std::string display() const { return server->displayVariable(); }

    // Runs xdotool on our display and gives what it printed.
    std::string xdotool(std::vector<std::string> args) {
        args.insert(args.begin(), "xdotool");
        const std::string out = dir.path() + "/xdotool-" + std::to_string(++calls);
        const pid_t pid = startProgram(args, {display()}, out);
        int status = 0;
        waitpid(pid, &status, 0);
        return readFile(out);
    }
    // A click of the left button at a point of the drawing space, where the game draws it.
    void click(pf::Vec2 point) {
        const pf::Vec2 pixel = view.drawingToView(point);
        xdotool({"mousemove", "--window", window, std::to_string(static_cast<int>(pixel.x)),
                 std::to_string(static_cast<int>(pixel.y)), "click", "1"});
    }
    void clickDigit(int digit) {
        const pf::Rect box = host::GateLayout(view.visibleSize()).digits[digit];
        click(centreOf(box));
    }
    void clickClose() {
        const pf::Rect box = host::GateLayout(view.visibleSize()).close;
        click(centreOf(box));
    }
    // Waits for `count` lines of the log that contain `text`; false after `timeout`.
    bool waitFor(const std::string& text, int count = 1, std::chrono::seconds timeout = 20s) {
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < until) {
            if (occurrences(text) >= count) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }
    int occurrences(const std::string& text) const {
        const std::string all = readFile(log);
        int n = 0;
        for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
        return n;
    }
    // The question the gate asks now, as its log line gives it.
    host::GateQuestion asked(int nth) const {
        const std::string all = readFile(log);
        std::size_t at = std::string::npos;
        for (int i = 0; i < nth; ++i) at = all.find("gate: asking ", at + 1);
        host::GateQuestion q;
        if (at != std::string::npos)
            std::sscanf(all.c_str() + at, "gate: asking %d + %d", &q.a, &q.b);
        return q;
    }
    std::string opened() const { return readFile(dir.path() + "/opened"); }

    desktop_test::TempDir dir;
    std::unique_ptr<desktop_test::XServer> server;
    pid_t game = -1;
    std::string window;
    std::string log;
    int calls = 0;
    pf::View view;
};

TEST_F(GateWindowTest, ClicksOnTheDrawnDigitsOpenThePageOnlyAfterTheRightAnswer) {
    // The window is letterboxed: a 3:4 area in the middle.
    EXPECT_EQ(view.drawnArea(), (pf::WindowArea{200, 0, 600, 800}));
    // The splash, then the main menu, whose buttons answer once they have risen: the rate
    // button is clicked until it asks (a click on the splash is only logged).
    for (int i = 0; i < 60 && occurrences("gate: asking ") == 0; ++i) {
        click(kRate);
        waitFor("gate: asking ", 1, 1s);
    }

    // Closed: nothing opens.
    ASSERT_EQ(occurrences("gate: asking "), 1) << readFile(log);
    clickClose();
    ASSERT_TRUE(waitFor(std::string("gate closed: ") + kRatePage + " not opened"));

    // While it is open, a click on the scene's place reaches nothing underneath.
    click(kMoreGames);
    ASSERT_TRUE(waitFor("gate: asking ", 2));
    const int before = occurrences("[audio]") + occurrences("[game]");
    click(kGirls);  // on the gate's panel between its text and its buttons
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(occurrences("[audio]") + occurrences("[game]"), before) << readFile(log);

    // Right, digit by digit: the page opens at the last one only.
    const std::vector<int> digits = asked(2).digits();
    ASSERT_GE(digits.size(), 3u) << readFile(log);
    for (std::size_t i = 0; i + 1 < digits.size(); ++i) {
        clickDigit(digits[i]);
        std::this_thread::sleep_for(500ms);
        EXPECT_EQ(occurrences("opening "), 0) << "after digit " << i + 1;
    }
    EXPECT_EQ(opened(), "");
    clickDigit(digits.back());
    ASSERT_TRUE(waitFor(std::string("opening ") + kMorePage)) << readFile(log);
    for (int i = 0; i < 100 && opened().empty(); ++i) std::this_thread::sleep_for(50ms);
    EXPECT_EQ(opened(), std::string(kMorePage) + "\n");

    // Wrong: shut for 30 s, and asked meanwhile it only says so.
    click(kRate);
    ASSERT_TRUE(waitFor("gate: asking ", 3));
    clickDigit((asked(3).digits().front() + 1) % 10);
    ASSERT_TRUE(waitFor("gate: wrong answer, shut for 30 s"));
    EXPECT_TRUE(waitFor(std::string("gate closed: ") + kRatePage + " not opened", 2));
    click(kRate);
    EXPECT_TRUE(waitFor("gate: shut for "));
    clickClose();
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(opened(), std::string(kMorePage) + "\n") << "nothing more opened";
    EXPECT_EQ(occurrences("gate: asking "), 3);
}

}  // namespace
