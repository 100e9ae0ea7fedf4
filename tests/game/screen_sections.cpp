// Section selection: an advertisement on every visit, tiles that answer while they slide,
// and tiles whose play scene is not in the game yet.
#include "ShellFixture.h"
#include "app/ScreenRegistry.h"
#include "scenes/makeup/MakeUpScene.h"
#include "screens/Level_Screen.h"
#include "screens/Select_Charcter.h"

namespace {

class SectionTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        BRIDGE_CHAR_1 = 1;  // as the character screen leaves it
    }
};

TEST_F(SectionTest, AsksForAnAdvertisementOnEveryVisitIncludingBackFromAPlayScene) {
    boot();
    harness().run(Level_Screen::createScene());
    EXPECT_EQ(host.count("showInterstitial"), 1u);
    harness().advance(2.0);
    tapNode("dressupTile");
    harness().advance(0.6);
    ASSERT_EQ(running<Level_Screen>(), nullptr) << "the dress-up scene did not open";
    harness().back();
    harness().advance(0.6);
    EXPECT_NE(running<Level_Screen>(), nullptr);
    EXPECT_EQ(host.count("showInterstitial"), 2u);
}

// A tile answers wherever it is, also half-way through its slide.
TEST_F(SectionTest, ATileOpensItsSceneOrSaysItIsMissing) {
    const struct {
        const char* tile;
        game::ScreenId scene;
        bool inGame;  // false: may still be missing from this build
    } cases[] = {{"spaTile", game::ScreenId::Spa, true},
                 {"makeupTile", game::ScreenId::MakeUp, true},
                 {"dressupTile", game::ScreenId::DressUp, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tile);
        boot();
        const bool built = game::screenBuilt(c.scene);
        if (c.inGame) {
            EXPECT_TRUE(built);
        }
        harness().run(Level_Screen::createScene());
        harness().audioPlayer().clear();
        harness().advance(1.0);
        pf::Node* tile = node(c.tile);
        const float restingScale = tile->scaleX();
        tapNode(c.tile);
        EXPECT_EQ(effects("Button.mp3"), 1u);
        EXPECT_GT(tile->scaleX(), restingScale);  // the press pulse has begun
        const std::string missing =
            std::string("game: ") + game::screenName(c.scene) + " is not in this build yet";
        EXPECT_EQ(logged(missing), !built);
        harness().advance(0.6);
        EXPECT_EQ(running<Level_Screen>() != nullptr, !built);
    }
}

TEST_F(SectionTest, TheMakeupTileOpensTheMakeupTable) {
    boot();
    harness().run(Level_Screen::createScene());
    harness().advance(1.0);
    tapNode("makeupTile");
    harness().advance(0.6);
    EXPECT_NE(running<MakeUpScene>(), nullptr);
    EXPECT_FALSE(logged("game: MakeUpScene is not in this build yet"));
}

TEST_F(SectionTest, BackButtonAndBackKeyReturnToTheCharacters) {
    for (const bool useKey : {false, true}) {
        SCOPED_TRACE(useKey);
        boot();
        harness().run(Level_Screen::createScene());
        if (useKey) {
            harness().back();
        } else {
            tapNode("backBtn");
        }
        harness().advance(0.6);
        EXPECT_NE(running<Select_Charcter>(), nullptr);
    }
}

}  // namespace
