// A change of the window's shape while a screen shows, played in a real window (an X
// server of the test's own) by a script's `size` command: the screen keeps the shape it
// was built for, drawn whole as large as the new window allows and centred, until the
// next screen. Each case checks the window after the change: the letterbox is black and
// the drawn area has no black column; the drawn area is the screen as it was before the
// change, scaled (nothing cut off, nothing stretched); and the right-most button (the
// main menu's rate button) answers a tap where it is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "PngFile.h"
#include "ProgramRun.h"
#include "TempDir.h"
#include "XServer.h"
#include "app/launch/MakeoverApp.h"
#include "platform/core/View.h"

namespace {

struct ShapeChange {
    const char* name;
    int fromWidth, fromHeight;
    int toWidth, toHeight;
};

constexpr ShapeChange kChanges[] = {
    {"3:4 to 9:16", 768, 1024, 576, 1024},
    {"9:16 to 3:4", 576, 1024, 768, 1024},
    {"3:4 to 20:9", 768, 1024, 540, 1200},
    {"9:16 to landscape", 576, 1024, 1024, 768},
    {"address bar takes 84 pixels", 820, 1180, 820, 1096},
};

bool black(pf::Color4B c) {
    return c.r < 8 && c.g < 8 && c.b < 8;
}

// Mean difference per channel between the drawn area of `after` and `before`, the area's
// pixels sampled at the nearest point of the picture before.
double meanDifference(const pf::Image& before, const pf::Image& after, const pf::WindowArea& a) {
    double sum = 0;
    long n = 0;
    const int top = after.height - (a.y + a.height);
    for (int y = 0; y < a.height; y += 2) {
        for (int x = 0; x < a.width; x += 2) {
            const pf::Color4B p = after.pixel(a.x + x, top + y);
            const pf::Color4B q =
                before.pixel(x * before.width / a.width, y * before.height / a.height);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            n += 3;
        }
    }
    return sum / double(n);
}

TEST(ShapeChangeTest, TheScreenOnShowKeepsItsShapeWholeAndTappableInTheNewWindow) {
    ASSERT_TRUE(desktop_test::onPath("Xvfb")) << "Xvfb is missing: scripts/deps.sh installs it";
    desktop_test::TempDir dir;
    desktop_test::XServer server("1400x1400x24", dir.path() + "/xvfb");
    ASSERT_TRUE(server.running());
    for (const ShapeChange& c : kChanges) {
        SCOPED_TRACE(c.name);
        const std::string script =
            dir.write("shape.txt", "wait 14\nshot before.png\nsize " + std::to_string(c.toWidth) +
                                       " " + std::to_string(c.toHeight) +
                                       "\nwait 1\nshot after.png\ntap 530 70\nwait 0.2\nquit\n");
        const desktop_test::ProgramRun run = desktop_test::runCommand(
            {desktop_test::programPath(), "--script", script, "--log", "--size",
             std::to_string(c.fromWidth) + "x" + std::to_string(c.fromHeight), "--writable",
             dir.path()},
            dir.path(), {server.displayVariable(), "SDL_AUDIODRIVER=dummy"});
        ASSERT_EQ(run.exitCode, 0) << run.describe();
        const auto before = desktop_test::readPng(dir.path() + "/before.png");
        const auto after = desktop_test::readPng(dir.path() + "/after.png");
        ASSERT_TRUE(before && after);
        ASSERT_EQ(after->width, c.toWidth) << "the window took its new size";
        ASSERT_EQ(after->height, c.toHeight);

        // Where the screen built before the change is drawn now.
        pf::View fromView;
        fromView.setDesignResolution(game::MakeoverApp::kDesignWidth,
                                     game::MakeoverApp::kDesignHeight,
                                     pf::View::Policy::FixedHeight);
        fromView.setFrameSize(float(c.fromWidth), float(c.fromHeight));
        pf::View view = fromView;
        view.setFrameSize(float(c.toWidth), float(c.toHeight));
        view.showShape(fromView.visibleSize());
        const pf::WindowArea a = view.drawnArea();
        EXPECT_TRUE(a.width == c.toWidth || a.height == c.toHeight) << "as large as fits";

        const int top = c.toHeight - (a.y + a.height);
        int blackColumns = 0;
        for (int x = a.x; x < a.x + a.width; ++x) {
            bool any = false;
            for (int y = top; y < top + a.height && !any; y += 4) any = !black(after->pixel(x, y));
            blackColumns += any ? 0 : 1;
        }
        EXPECT_EQ(blackColumns, 0);
        for (int y = 0; y < c.toHeight; y += 7) {
            for (int x = 0; x < c.toWidth; x += 7) {
                const bool inside = x >= a.x && x < a.x + a.width && y >= top && y < top + a.height;
                if (inside) continue;
                ASSERT_TRUE(black(after->pixel(x, y))) << "letterbox at " << x << "," << y;
            }
        }
        // The menu moves a little between the two shots (the play button pulses, stars
        // twinkle); a screen cut off, stretched or shifted differs many times more.
        const double difference = meanDifference(*before, *after, a);
        EXPECT_LT(difference, 12.0);
        std::printf("%s: %dx%d -> %dx%d drawn at %d,%d %dx%d, mean difference %.2f\n", c.name,
                    c.fromWidth, c.fromHeight, c.toWidth, c.toHeight, a.x, a.y, a.width, a.height,
                    difference);
        EXPECT_TRUE(run.has("[host] openRateGame")) << run.describe();
    }
}

}  // namespace
