// Opening a screen on a host that fetches the screens' files while the game runs: the
// running screen carries on until the next one's files are there, then it opens; a later
// request replaces one still waiting.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>

#include "ShellFixture.h"
#include "app/ScreenRegistry.h"
#include "app/launch/Library.h"
#include "app/launch/MakeoverApp.h"

namespace {

using game::ScreenId;

class ScreenOpenTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        auto app = std::make_unique<game::MakeoverApp>();
        app->setScreenReady([this](ScreenId screen) { return arrived.contains(screen); });
        game::installApplication(std::move(app));
        boot().run(game::createScreen(ScreenId::Splash));
    }
    void TearDown() override {
        game::installApplication(nullptr);
        ShellTest::TearDown();
    }
    std::optional<ScreenId> runningScreen() { return game::screenOf(*harness().scene()); }

    std::set<ScreenId> arrived{ScreenId::Splash};
};

class ScreenOpenEach : public ScreenOpenTest, public testing::WithParamInterface<ScreenId> {};

TEST_P(ScreenOpenEach, WaitsWhileItsFilesAreAwayAndOpensOnceTheyHaveCome) {
    const ScreenId next = GetParam();
    game::openScreen(next, 0.5f);
    harness().advance(2.0);
    EXPECT_EQ(runningScreen(), ScreenId::Splash) << "opened without its files";
    arrived.insert(next);
    harness().advance(1.0);  // the fade over
    EXPECT_EQ(runningScreen(), next);
}

INSTANTIATE_TEST_SUITE_P(EveryScreenAfterTheSplash, ScreenOpenEach,
                         testing::Values(ScreenId::MainMenu, ScreenId::Characters,
                                         ScreenId::Sections, ScreenId::Spa, ScreenId::MakeUp,
                                         ScreenId::DressUp));

TEST_F(ScreenOpenTest, ALaterRequestReplacesOneStillWaiting) {
    arrived.insert(ScreenId::Sections);
    game::openScreen(ScreenId::Characters, 0.0f);
    harness().step(3);
    game::openScreen(ScreenId::Sections, 0.0f);
    harness().step(2);
    ASSERT_EQ(runningScreen(), ScreenId::Sections);
    arrived.insert(ScreenId::Characters);
    harness().advance(1.0);
    EXPECT_EQ(runningScreen(), ScreenId::Sections) << "the replaced request opened after all";
}

// The registry knows the screens it built, and no other scene, whatever that scene holds.
TEST_F(ScreenOpenTest, OnlyAScreenTheRegistryBuiltIsKnownAsOne) {
    const std::unique_ptr<pf::Scene> built = game::createScreen(ScreenId::Sections);
    EXPECT_EQ(game::screenOf(*built), ScreenId::Sections);
    const std::unique_ptr<pf::Scene> bare = pf::Scene::create();
    EXPECT_EQ(game::screenOf(*bare), std::nullopt);
}

}  // namespace
