// What the texture cache keeps as the player goes from screen to screen: each screen opens
// with images its screen before had decoded ahead, and the images of screens out of reach
// are let go.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "app/ScreenRegistry.h"
#include "app/SharedState.h"
#include "app/launch/MakeoverApp.h"
#include "app/launch/Preload.h"
#include "platform/core/Director.h"
#include "platform/render/TextureCache.h"
#include "screens/ShellPlacement.h"

namespace {

using game::ScreenId;

std::set<std::string> asSet(const std::vector<std::string>& list) {
    return {list.begin(), list.end()};
}

class ScreenKeepTest : public ShellTest {
  protected:
    // Pinky, with a few of her makeup choices made (the wardrobe shows them).
    static void choosePinky() {
        resetSharedState();
        BRIDGE_CHAR_2 = 1;
        BRIDGE_EYES = 3;
        BRIDGE_LIPS = 2;
        BRIDGE_EARINGS = 4;
        BRIDGE_HAIR = 5;
    }
};

// A screen that loads an image its opening list lacks would decode it on the frame that
// opens it, and a screen out of the list's reach would find it released.
TEST_F(ScreenKeepTest, EachScreenOpensWithOnlyItsOpeningImages) {
    for (const ScreenId screen : game::kAllScreens) {
        SCOPED_TRACE(game::screenName(screen));
        test::Harness& h = boot();
        choosePinky();
        h.run(game::createScreen(screen));
        ASSERT_EQ(game::screenOf(*h.scene()), screen);
        h.advance(3.0);  // the menu's play button pulses, the tiles land
        const std::set<std::string> opening = asSet(game::openingImages(screen));
        for (const std::string& file : h.director().textureCache().cachedFiles()) {
            EXPECT_TRUE(opening.contains(file)) << file;
        }
        const std::set<std::string> own = asSet(game::screenImages(screen));
        for (const std::string& file : opening) EXPECT_TRUE(own.contains(file)) << file;
    }
}

// Launched as the host launches it, through the splash to the sections and into the spa:
// at each screen the cache holds its images and its next screens' openings, decoded, and
// nothing else that no sprite shows.
TEST_F(ScreenKeepTest, EachScreenKeepsItsOwnAndItsNextScreensOpeningImagesOnly) {
    test::Harness& h = boot();
    choosePinky();
    game::MakeoverApp app;
    ASSERT_TRUE(h.launch(app));
    pf::TextureCache& cache = h.director().textureCache();
    const auto settleOn = [&](ScreenId screen) {
        ASSERT_EQ(game::screenOf(*h.scene()), screen);
        cache.waitForPreloads();
        while (!cache.preloadIdle()) h.step();  // adopted a megabyte a frame
        ASSERT_EQ(game::screenOf(*h.scene()), screen);
        const std::set<std::string> keep = asSet(game::imagesToKeep(screen));
        for (const std::string& file : keep) EXPECT_TRUE(cache.contains(file)) << file;
        for (const std::string& file : cache.cachedFiles()) {
            EXPECT_TRUE(keep.contains(file)) << file << " is out of reach";
        }
    };
    settleOn(ScreenId::Splash);
    h.advance(8.0);
    settleOn(ScreenId::MainMenu);
    h.director().replaceScene(game::createScreen(ScreenId::Characters), 0.5f);
    h.advance(1.0);
    settleOn(ScreenId::Characters);
    EXPECT_FALSE(cache.contains(game::shell::kSplashPicture.image));
    h.director().replaceScene(game::createScreen(ScreenId::Sections), 0.5f);
    h.advance(1.0);
    settleOn(ScreenId::Sections);
    EXPECT_TRUE(cache.contains("makeup_bg.png")) << "an opening image of a next screen";
    EXPECT_FALSE(cache.contains("makeup_hair_05.png")) << "a choice made only in the makeup";
    h.director().replaceScene(game::createScreen(ScreenId::Spa), 0.5f);
    h.advance(1.0);
    settleOn(ScreenId::Spa);
    EXPECT_FALSE(cache.contains("dressup_bg.png")) << "the wardrobe is two screens away";
    EXPECT_FALSE(cache.contains(game::shell::kCharactersBackground.image));
}

// The next screens of the navigation: a play scene reaches the sections and the main menu,
// and the spa and the makeup table reach each other.
TEST(NextScreens, FollowTheWaysOutOfEachScreen) {
    const auto reaches = [](ScreenId from, ScreenId to) {
        const auto next = game::nextScreens(from);
        return std::find(next.begin(), next.end(), to) != next.end();
    };
    EXPECT_TRUE(reaches(ScreenId::Splash, ScreenId::MainMenu));
    EXPECT_TRUE(reaches(ScreenId::Characters, ScreenId::MainMenu));
    for (ScreenId play : {ScreenId::Spa, ScreenId::MakeUp, ScreenId::DressUp}) {
        EXPECT_TRUE(reaches(ScreenId::Sections, play));
        EXPECT_TRUE(reaches(play, ScreenId::Sections));
        EXPECT_TRUE(reaches(play, ScreenId::MainMenu));
    }
    EXPECT_TRUE(reaches(ScreenId::Spa, ScreenId::MakeUp));
    EXPECT_TRUE(reaches(ScreenId::MakeUp, ScreenId::Spa));
    EXPECT_TRUE(reaches(ScreenId::MakeUp, ScreenId::DressUp));
    EXPECT_FALSE(reaches(ScreenId::Spa, ScreenId::DressUp));
    EXPECT_FALSE(reaches(ScreenId::DressUp, ScreenId::MakeUp));
}

}  // namespace
