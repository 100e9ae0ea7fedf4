#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Layer.h"
#include "platform/core/Sprite.h"
#include "scenes/common/NodeTable.h"
#include "scenes/common/Pager.h"
#include "support/Harness.h"

namespace {

using game::Pager;

TEST(Pager, StepsMoveInsideTheRangeAndAreAbsorbedAtItsEnds) {
    const struct {
        int first, last, start, delta;
        int attempted, to;
        bool moved;
    } cases[] = {
        {1, 6, 1, +1, 2, 2, true},    // a page forward
        {1, 6, 4, -1, 3, 3, true},    // and back
        {1, 6, 6, +1, 7, 6, false},   // beyond the last page: stays there
        {0, 5, 0, -1, -1, 0, false},  // before the first
        {1, 3, 0, +1, 1, 3, false},   // from outside the range (a closed tray): to the end headed
                                      // for
        {1, 3, 0, -1, -1, 1, false},
        {1, 2, 2, -1, 1, 1, true},
    };
    for (const auto& c : cases) {
        Pager pager({.first = c.first, .last = c.last, .start = c.start});
        const Pager::Step step = pager.step(c.delta);
        EXPECT_EQ(step.from, c.start);
        EXPECT_EQ(step.attempted, c.attempted);
        EXPECT_EQ(step.to, c.to);
        EXPECT_EQ(step.moved, c.moved);
        EXPECT_EQ(pager.index(), c.to);
    }
}

TEST(Pager, LeavesOpacitiesToTheSceneAndShowsTheEndsWhenAsked) {
    pf::Node back;
    pf::Node forward;
    // Neither the dimmed nor the full value, so any write to the opacity by the step would show.
    back.setOpacity(50);
    Pager pager({.first = 0,
                 .last = 2,
                 .start = 0,
                 .back = &back,
                 .forward = &forward,
                 .dimmed = 100,
                 .full = 255});
    pager.forward();
    EXPECT_EQ(back.opacity(), 50) << "stepping alone changes no opacity";

    // The first index dims back, the last dims forward, and one between them lights both.
    const struct {
        int index;
        int back, forward;
    } ends[] = {{0, 100, 255}, {1, 255, 255}, {2, 255, 100}};
    for (const auto& e : ends) {
        pager.setIndex(e.index);
        pager.showEnds();
        EXPECT_EQ(back.opacity(), e.back) << e.index;
        EXPECT_EQ(forward.opacity(), e.forward) << e.index;
    }
    // The index is still 2, where showEnds gave back 255 and forward 100. Both values flip, so dim
    // and light act on the named side whatever the page is.
    pager.dim(Pager::Side::Back);
    pager.light(Pager::Side::Forward);
    EXPECT_EQ(back.opacity(), 100);
    EXPECT_EQ(forward.opacity(), 255);
}

TEST(NodeTable, PlacesEachRowWithTheScaleFactorsAndFillsItsSlot) {
    test::Harness harness(576, 1024);  // 9:16: sx 0.75
    auto layer = pf::Layer::create();
    pf::Sprite* shower[5] = {};
    pf::Sprite* brush = nullptr;
    pf::Sprite* remover = nullptr;
    pf::Sprite* hand = nullptr;
    const float sx = 0.75f;
    const float sy = 1.0f;
    const game::NodeTable rows = {
        {shower[1], "spasection_shower.png", 380, 110, 10},
        {shower[4], "spasection_shower.png", 1524, 90, 10},
        game::NodeRow{brush, "dott_sprite.png", 100000, 100000, -1}.atRaw(),
        game::NodeRow{remover, "pimple_remover_on_desk.png", 401.5, 80, 10}.withScale(1.2),
        game::NodeRow{hand, "watch1.png", 667, 752, 20}.withAnchor(0.5f, 0).hidden().withOpacity(
            50),
    };
    game::buildNodes(*layer, sx, sy, rows);

    ASSERT_NE(shower[1], nullptr);
    EXPECT_EQ(shower[2], nullptr);
    EXPECT_FLOAT_EQ(shower[4]->position().x, 1143.0f);
    EXPECT_EQ(shower[4]->localZOrder(), 10);
    EXPECT_FLOAT_EQ(shower[1]->scaleX(), sx);
    EXPECT_EQ(brush->position(), pf::Vec2(100000, 100000)) << "raw: unscaled";
    EXPECT_EQ(remover->position().x, static_cast<float>(0.75 * 401.5)) << "double product";
    EXPECT_EQ(remover->scaleX(), static_cast<float>(1.2 * 0.75));
    EXPECT_EQ(remover->scaleY(), static_cast<float>(1.2));
    EXPECT_EQ(hand->anchorPoint(), pf::Vec2(0.5f, 0));
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(hand->opacity(), 50);
    EXPECT_TRUE(shower[1]->isVisible());
    EXPECT_EQ(layer->children().size(), rows.size());
    std::vector<const pf::Node*> atTen;
    for (const auto& child : layer->children()) {
        if (child->localZOrder() == 10) atTen.push_back(child.get());
    }
    EXPECT_EQ(atTen, (std::vector<const pf::Node*>{shower[1], shower[4], remover}))
        << "equal z: in row order";

    EXPECT_EQ(game::imagesOf(rows),
              (std::vector<std::string>{"spasection_shower.png", "dott_sprite.png",
                                        "pimple_remover_on_desk.png", "watch1.png"}));
}

// A row read from a placement table takes its image, position, z and first visibility, and
// can be refined like any other row.
TEST(NodeTable, BuildsARowFromAPlacement) {
    test::Harness harness(576, 1024);
    auto layer = pf::Layer::create();
    pf::Sprite* face = nullptr;
    constexpr game::Placement kFace{"watch.png", {665.25, 755}, 20, {150, 160}, false};
    game::buildNodes(*layer, 0.75f, 1.0f, {game::rowAt(face, kFace).withOpacity(7)});
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->position(), pf::Vec2(static_cast<float>(0.75 * 665.25), 755));
    EXPECT_EQ(face->localZOrder(), 20);
    EXPECT_FALSE(face->isVisible());
    EXPECT_EQ(face->opacity(), 7);
}

// The four forms name the image and place the row as the table says, a numbered family
// (or a pattern for a chosen name) never passed on as a file name of its own.
TEST(NodeTable, EachFormOfARowFromAPlacementNamesItsImage) {
    pf::Sprite* slot = nullptr;
    constexpr game::Placement kFamily{"makeup_hair_%02d.png", {100, 200}, 3, {}};
    constexpr game::Placement kChosen{"dressup_%s.png", {300, 400}, 4, {}};
    constexpr game::Placement kSingle{"watch.png", {500, 600}, 5, {}};
    const struct {
        game::NodeRow row;
        const char* image;
        double x, y;
    } cases[] = {
        {game::rowAt(slot, kFamily), "makeup_hair_01.png", 100, 200},
        {game::rowAt(slot, kFamily, 7), "makeup_hair_07.png", 100, 200},
        {game::rowAt(slot, kFamily, game::DesignPoint{10, 20}), "makeup_hair_01.png", 10, 20},
        {game::rowAt(slot, kChosen, std::string("dressup_dolly.png")), "dressup_dolly.png", 300,
         400},
        {game::rowAt(slot, kSingle), "watch.png", 500, 600},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.row.image, c.image);
        EXPECT_EQ(c.row.x, c.x) << c.image;
        EXPECT_EQ(c.row.y, c.y) << c.image;
    }
}

}  // namespace
