// The makeup table as it is built: the girl, the face layers, the desk and trays off
// screen, the first tool set on the panel, and the images the scene names for the preload.
#include <filesystem>
#include <set>

#include "MakeUpFixture.h"
#include "app/ScreenRegistry.h"
#include "platform/core/ImageButton.h"
#include "platform/core/Menu.h"

namespace {

using BuildTest = MakeUpTest;

TEST_F(BuildTest, StartsInPhaseZeroWithNothingOpenAndTheGirlsOwnLook) {
    open();
    EXPECT_EQ(scene().phase().index(), 0);
    EXPECT_EQ(panel().itemStep(), 0);
    EXPECT_EQ(panel().activeTool(), 0);
    for (int set = 1; set <= 4; ++set) EXPECT_EQ(scene().phase().toolFlag(set), 0);
    EXPECT_EQ(panel().prevButton()->opacity(), 50);
    EXPECT_EQ(panel().nextButton()->opacity(), 255);
    EXPECT_EQ(desk().sideDesk()->position(), at(game::makeup::kSideDesk.start.at));
    EXPECT_EQ(desk().upArrow()->position(), pf::Vec2(1200, 808));
    EXPECT_EQ(desk().upArrow()->opacity(), 100);
    EXPECT_EQ(desk().downArrow()->opacity(), 255);
    EXPECT_EQ(face().girl()->file(), "makeup_dolly.png");
    EXPECT_EQ(layer(L::Hair)->file(), "makeup_hair_01.png");
    EXPECT_EQ(layer(L::Eyes)->file(), "makeup_eyes_01.png");
    EXPECT_TRUE(layer(L::BaseLips)->isVisible());
    EXPECT_TRUE(layer(L::BaseEyebrow)->isVisible());
    EXPECT_FALSE(layer(L::Earrings)->isVisible());
    EXPECT_FALSE(layer(L::Tattoo)->isVisible());
    EXPECT_EQ(layer(L::Tattoo)->file(), "makeup_tatto_10.png");
    EXPECT_EQ(layer(L::Eyes)->localZOrder(), 0);
    EXPECT_EQ(face().girl()->localZOrder(), 2);
    for (int step = 1; step <= MakeUpScene::kCategories; ++step) {
        EXPECT_EQ(page(step), 0) << step;
        for (int k = 1; k <= 9; ++k) {
            EXPECT_EQ(thumb(step, k)->position(),
                      at({game::makeup::kOffScreenX, game::makeup::kSlotY[(k - 1) % 3]}));
            EXPECT_EQ(thumb(step, k)->localZOrder(), step >= 9 ? 10 : 9);
            if (cat(step).brush != nullptr) {
                EXPECT_FALSE(overlay(step, k)->isVisible());
                EXPECT_EQ(overlay(step, k)->localZOrder(), 2);
            }
        }
    }
    EXPECT_EQ(tool(T::HairIcon)->position(), pf::Vec2(235, 90));
    EXPECT_EQ(tool(T::EyelinerIcon)->position(), pf::Vec2(1200, 180));
    EXPECT_EQ(tool(T::TattooIcon)->position(), pf::Vec2(1200, 1500));
}

// Children are kept in drawing order: by z, then in the order they were added. So among
// nodes of one z the order shows the order of addition: the overlays after the girl, and the
// groups of thumbnails and overlays in theirs.
TEST_F(BuildTest, NodesOfOneLayerAreDrawnInTheOrderTheyWereAdded) {
    MakeUpScene& s = open();
    const auto before = [&s](const pf::Node* a, const pf::Node* b) {
        EXPECT_EQ(a->localZOrder(), b->localZOrder());
        const auto& c = s.children();
        const auto at = [&c](const pf::Node* node) {
            return std::find_if(c.begin(), c.end(),
                                [node](const auto& p) { return p.get() == node; });
        };
        return at(a) < at(b);
    };
    EXPECT_TRUE(before(face().girl(), overlay(4, 1)));
    EXPECT_TRUE(before(overlay(4, 9), overlay(3, 1)));
    EXPECT_TRUE(before(overlay(3, 9), overlay(5, 1)));
    EXPECT_TRUE(before(overlay(7, 9), overlay(8, 1)));
    EXPECT_TRUE(before(layer(L::Hair), s.desk().sideDesk()));
    EXPECT_TRUE(before(s.desk().sideDesk(), s.tray(1).thumb(1)));
    EXPECT_TRUE(before(s.tray(1).thumb(9), s.tray(2).thumb(1)));
    EXPECT_TRUE(before(s.tray(2).thumb(9), s.tray(3).thumb(1)));
    EXPECT_TRUE(before(s.tray(4).thumb(9), s.tray(5).thumb(1)));
    EXPECT_TRUE(before(panel().panelImage(), s.tray(9).thumb(1)));
    EXPECT_TRUE(before(s.tray(9).thumb(9), s.tray(10).thumb(1)));
    EXPECT_TRUE(before(s.tray(10).thumb(9), tool(T::HairIcon)));
    EXPECT_TRUE(before(panel().nextButton(), panel().prevButton()));
    EXPECT_GT(layer(L::Teeth)->localZOrder(),
              overlay(8, 1)->localZOrder());  // lipstick under teeth
}

// Another girl changes the girl's image only; with no girl nothing else is missing.
TEST_F(BuildTest, OnlyTheGirlDependsOnTheCharacter) {
    const auto describe = [this] {
        std::vector<std::string> rows;
        for (const auto& child : open().children()) {
            const auto* sprite = dynamic_cast<const pf::Sprite*>(child.get());
            if (sprite == nullptr) continue;
            rows.push_back(sprite->file() + " " + std::to_string(sprite->position().x) + " " +
                           std::to_string(sprite->position().y) + " " +
                           std::to_string(sprite->localZOrder()) +
                           (sprite->isVisible() ? " shown" : " hidden"));
        }
        return rows;
    };
    const std::vector<std::string> dolly = describe();
    BRIDGE_CHAR_1 = 0;
    BRIDGE_CHAR_2 = 1;
    std::vector<std::string> pinky = describe();
    ASSERT_EQ(pinky.size(), dolly.size());
    for (size_t i = 0; i < dolly.size(); ++i) {
        if (dolly[i].rfind("makeup_dolly.png", 0) == 0) {
            EXPECT_EQ(pinky[i].rfind("makeup_pinky.png", 0), 0u);
        } else {
            EXPECT_EQ(pinky[i], dolly[i]);
        }
    }
    BRIDGE_CHAR_2 = 0;
    EXPECT_EQ(describe().size(), dolly.size() - 1);
    EXPECT_EQ(scene().face().girl(), nullptr);
}

TEST_F(BuildTest, OnANarrowScreenTheParkedThumbnailsStayOffScreen) {
    boot(576, 1024);
    const MakeUpScene& s = open();
    EXPECT_FLOAT_EQ(s.tray(1).thumb(1)->position().x, 900.0f);
    EXPECT_GT(s.tray(1).thumb(1)->boundingBox().origin.x, 576.0f);
    EXPECT_FLOAT_EQ(s.tray(1).thumb(1)->scaleX(), 0.75f);
}

// The preload reads the scene's own list: every image it names exists, and every image the
// scene shows, before or after a choice, is in it.
TEST_F(BuildTest, TheImageListCoversEveryImageAndNamesOnlyRealFiles) {
    harness();  // the list reads the particle definitions through the game's files
    const std::vector<std::string> list = game::screenImages(game::ScreenId::MakeUp);
    const std::set<std::string> named(list.begin(), list.end());
    EXPECT_EQ(named.size(), list.size()) << "an image is listed twice";
    for (const std::string& image : list) {
        EXPECT_TRUE(std::filesystem::exists(std::string(MAKEOVER_RESOURCE_DIR) + "/" + image))
            << image;
    }
    for (int girl = 1; girl <= 3; ++girl) {
        BRIDGE_CHAR_1 = girl == 1 ? 1 : 0;
        BRIDGE_CHAR_2 = girl == 2 ? 1 : 0;
        BRIDGE_CHAR_3 = girl == 3 ? 1 : 0;
        for (const auto& child : open().children()) {
            const auto* sprite = dynamic_cast<const pf::Sprite*>(child.get());
            if (sprite == nullptr) continue;
            EXPECT_TRUE(named.count(sprite->file())) << sprite->file();
        }
    }
    for (const char* chosen : {"makeup_hair_09.png", "makeup_eyes_05.png", "makeup_earings_02.png",
                               "makeup_tatto_09.png", "particle_sparkle.png", "music_off.png"})
        EXPECT_TRUE(named.count(chosen)) << chosen;
}

TEST_F(BuildTest, TheRegistryOpensIt) {
    harness();
    EXPECT_NE(game::createScreen(game::ScreenId::MakeUp), nullptr);
}

TEST_F(BuildTest, TheToolbarHasPreviousAndNextWithSettingsOnTop) {
    MakeUpScene& s = open();
    const auto& buttons = s.toolbar().menu()->children();
    // Must stop the test when it fails, since the loop below reads six entries.
    ASSERT_EQ(buttons.size(), 6u);
    // Children are in drawing order, so the last tag, 1001, is the button drawn over the others.
    const int tags[] = {1004, 1003, 1002, 1005, 1006, 1001};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(buttons[i]->tag(), tags[i]);
    EXPECT_TRUE(s.toolbar().isFolded());
    // While the toolbar is folded its buttons must not take taps.
    EXPECT_FALSE(s.toolbar().button(game::ToolbarAction::Next)->isEnabled());
}

}  // namespace
