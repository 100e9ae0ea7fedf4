// Start-up and the application's lifecycle: the library entry, launching, and sound across
// background and foreground.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/SharedState.h"
#include "app/launch/Library.h"
#include "app/launch/MakeoverApp.h"
#include "platform/core/Director.h"
#include "platform/core/View.h"
#include "platform/io/LogCapture.h"
#include "screens/Spash_Screen.h"
#include "support/Harness.h"

namespace {

// An application that reports its own destruction through a flag of the caller, which therefore
// has to outlive it.
struct Probe final : pf::Application {
    explicit Probe(bool& destroyed) : destroyed_(destroyed) {}
    ~Probe() override { destroyed_ = true; }
    bool onLaunched() override { return true; }
    void onEnterBackground() override {}
    void onEnterForeground() override {}
    bool& destroyed_;
};

// Loading the library twice in one process must leave a new MakeoverApp each time. The first load
// has to destroy whatever was installed before, which the Probe's flag shows.
TEST(Library, EachLoadReplacesTheApplicationObject) {
    bool destroyed = false;
    game::installApplication(std::make_unique<Probe>(destroyed));
    pf::LogCapture log;
    game::onLibraryLoaded();
    EXPECT_TRUE(destroyed);
    EXPECT_NE(dynamic_cast<game::MakeoverApp*>(game::application()), nullptr);

    game::onLibraryLoaded();
    EXPECT_NE(dynamic_cast<game::MakeoverApp*>(game::application()), nullptr);
    // The capture spans both loads, so two lines under main mean one for each load.
    EXPECT_EQ(log.count("main"), 2u) << log.text();
    // The installed application is global, so it is taken out again before other tests run.
    game::installApplication(nullptr);
    EXPECT_EQ(game::application(), nullptr);
}

TEST(Launch, MakesTheTutorialViewWhenTheDirectorHasNoneAndRunsTheSplash) {
    pf::LogCapture quiet;  // no resources here: every sprite logs its missing image
    // Empty services and no view: the launch has to make the view itself before it can run a
    // scene.
    pf::Director director(pf::Services{});
    ASSERT_FALSE(director.hasView());
    game::MakeoverApp app;
    EXPECT_TRUE(app.onLaunched());
    ASSERT_TRUE(director.hasView());
    EXPECT_EQ(director.view().name(), "Tutorial");
    EXPECT_EQ(director.view().designResolution(), pf::Size(768, 1024));
    EXPECT_NE(dynamic_cast<Spash_Screen*>(director.runningScene()), nullptr);
}

TEST(Launch, KeepsTheHostsViewAndFixesItsHeight) {
    test::Harness harness(1080, 1920);
    // A design size and policy that are plainly not the app's own, so the check below passes only
    // if launching sets them again: 1080 * 1024 / 1920 = 576 wide at a height of 1024. The name
    // stays "harness", which shows the view was kept and not replaced.
    harness.director().view().setDesignResolution(100, 100, pf::View::Policy::ExactFit);
    game::MakeoverApp app;
    EXPECT_TRUE(harness.launch(app));
    EXPECT_EQ(harness.director().view().name(), "harness");
    EXPECT_EQ(harness.director().visibleSize(), pf::Size(576, 1024));
}

// A value of the sound switch with the full list of audio calls expected on each change, in order.
// An empty list means that no call at all may be made.
struct LifecycleCase {
    std::int32_t music;
    std::vector<std::string> background;
    std::vector<std::string> foreground;
};

// With sound switched off nothing is paused or resumed: the switch already paused it all,
// and coming back must not wake it.
TEST(Lifecycle, BackgroundAndForegroundTouchSoundOnlyWhenItIsOn) {
    const LifecycleCase cases[] = {
        {1,
         {"pauseBackgroundMusic", "pauseAllEffects"},
         {"resumeBackgroundMusic", "resumeAllEffects"}},
        {0, {}, {}},
    };
    for (const LifecycleCase& c : cases) {
        SCOPED_TRACE(c.music);
        test::Harness harness;
        game::MakeoverApp app;
        MUSIC = c.music;
        app.onEnterBackground();
        EXPECT_EQ(harness.audio(), c.background);
        // Animation stops and starts again in both cases; only the audio calls depend on MUSIC.
        EXPECT_FALSE(harness.director().isAnimating());
        // Dropping the background calls leaves just the foreground ones for the next comparison.
        harness.audioPlayer().clear();
        app.onEnterForeground();
        EXPECT_EQ(harness.audio(), c.foreground);
        EXPECT_TRUE(harness.director().isAnimating());
    }
    // The last case leaves MUSIC at 0, which would mute the tests that follow.
    resetSharedState();
}

}  // namespace
