// The trays' rules: pages in the three slots, the others waiting to the right.
#include <array>

#include "MakeUpFixture.h"

namespace {

using TrayTest = MakeUpTest;
using Op = void (MakeUpScene::*)();

constexpr auto kSlotX = static_cast<float>(game::makeup::kSlotX);
const float kSlotY[3] = {static_cast<float>(game::makeup::kSlotY[0]),
                         static_cast<float>(game::makeup::kSlotY[1]),
                         static_cast<float>(game::makeup::kSlotY[2])};

// One tray's operations under its category number. sendAwayTopY is the height at which thumbnails
// 1, 4 and 7 wait after a send-away; it is 720 for some trays and 700 for the others, so it cannot
// be a shared constant.
struct Family {
    int step;
    std::array<Op, 3> page;
    Op sendAway;
    float sendAwayTopY;
};
// clang-format off
const Family kFamilies[] = {
    {1, {&MakeUpScene::Show_Hair1, &MakeUpScene::Show_Hair2, &MakeUpScene::Show_Hair3}, &MakeUpScene::remove_Hair, 720},
    {2, {&MakeUpScene::Show_Eyelance1, &MakeUpScene::Show_Eyelance2, &MakeUpScene::Show_Eyelance3}, &MakeUpScene::remove_Eyelance, 700},
    {3, {&MakeUpScene::Show_EyeLine1, &MakeUpScene::Show_EyeLine2, &MakeUpScene::Show_EyeLine3}, &MakeUpScene::remove_EyeLine, 700},
    {4, {&MakeUpScene::Show_EyeShadow1, &MakeUpScene::Show_EyeShadow2, &MakeUpScene::Show_EyeShadow3}, &MakeUpScene::remove_eyeshadow, 700},
    {5, {&MakeUpScene::Show_EyeLash1, &MakeUpScene::Show_EyeLash2, &MakeUpScene::Show_EyeLash3}, &MakeUpScene::remove_eyelesh, 700},
    {6, {&MakeUpScene::Show_EyeBrow1, &MakeUpScene::Show_EyeBrow2, &MakeUpScene::Show_EyeBrow3}, &MakeUpScene::remove_Eyebrow, 700},
    {7, {&MakeUpScene::Show_Blush1, &MakeUpScene::Show_Blush2, &MakeUpScene::Show_Blush3}, &MakeUpScene::remove_blush, 700},
    {8, {&MakeUpScene::Show_Lips1, &MakeUpScene::Show_Lips2, &MakeUpScene::Show_Lips3}, &MakeUpScene::remove_lips, 700},
    {9, {&MakeUpScene::Show_Earings1, &MakeUpScene::Show_Earings2, &MakeUpScene::Show_Earings3}, &MakeUpScene::remove_Earings, 720},
    {10, {&MakeUpScene::Show_Tattoo1, &MakeUpScene::Show_Tattoo2, &MakeUpScene::Show_Tattoo3}, &MakeUpScene::remove_Tattoo, 720},
};
// clang-format on

// Each page operation, called twice, leaves exactly its three thumbnails in the slots;
// the second call starts again from where the first left them. No sound, no field.
TEST_F(TrayTest, APageOperationTwiceLeavesItsThreeInTheSlots) {
    for (const Family& f : kFamilies) {
        for (int p = 1; p <= 3; ++p) {
            SCOPED_TRACE(testing::Message() << "category " << f.step << " page " << p);
            // A new scene for every page, so no thumbnail can be in a slot because an earlier case
            // left it there.
            MakeUpScene& s = open();
            (s.*f.page[p - 1])();
            // Stops part of the way in, so the second call has to take over thumbnails that are
            // still moving.
            harness().advance(0.1);
            (s.*f.page[p - 1])();
            harness().advance(0.25);
            for (int k = 1; k <= 9; ++k) {
                // Whole-number division gives the page: for k = 5, 4 / 3 + 1 is page 2, and 4 % 3
                // is slot 1, at height 525.
                const bool onPage = (k - 1) / 3 + 1 == p;
                const pf::Vec2 at = thumb(f.step, k)->position();
                if (onPage) {
                    EXPECT_EQ(at, pf::Vec2(kSlotX, kSlotY[(k - 1) % 3])) << k;
                } else {
                    // Only x is compared, because the waiting heights differ between trays and
                    // pages; the tests below pin some of them.
                    EXPECT_EQ(at.x, 1200.0f) << k;
                }
            }
            EXPECT_EQ(effects(), 0u);
            // The operations only move thumbnails. The page number is kept by the touch handling,
            // so calling them directly leaves it at 0.
            EXPECT_EQ(page(f.step), 0);
        }
    }
}

TEST_F(TrayTest, LipstickThumbnailNineWaitsLowerThanTheOthers) {
    MakeUpScene& s = open();
    for (Op op : {&MakeUpScene::Show_Lips1, &MakeUpScene::Show_Lips2}) {
        (s.*op)();
        harness().advance(0.25);
        EXPECT_EQ(thumb(8, 9)->position(), pf::Vec2(1200, 450));
        // Blush serves as the comparison: its ninth thumbnail stands at 340 before any blush page
        // has been shown, and again after page 1 below.
        EXPECT_EQ(thumb(7, 9)->position(), pf::Vec2(1200, 340));
    }
    s.Show_Blush1();
    harness().advance(0.25);
    EXPECT_EQ(thumb(7, 9)->position(), pf::Vec2(1200, 340));
    s.Show_Lips3();
    harness().advance(0.25);
    // On its own page it must still reach the common slot height, so its y changes from 450 to 340
    // on the way in.
    EXPECT_EQ(thumb(8, 9)->position(), pf::Vec2(710, 340));
}

// On page 2 the first thumbnail waits a little higher, so it slides in downward later.
TEST_F(TrayTest, PageTwoParksTheFirstThumbnailHigher) {
    MakeUpScene& s = open();
    s.Show_Hair2();
    harness().advance(0.25);
    EXPECT_EQ(thumb(1, 1)->position(), pf::Vec2(1200, 720));
    // Thumbnail 7 uses the same slot as thumbnail 1 but waits at 700, so the extra 20 belongs to
    // the first thumbnail and not to the slot.
    EXPECT_EQ(thumb(1, 7)->position(), pf::Vec2(1200, 700));
}

TEST_F(TrayTest, AfterASendAwayNothingIsInASlot) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.step);
        MakeUpScene& s = open();
        (s.*f.page[1])();
        harness().advance(0.1);  // half-way in
        (s.*f.sendAway)();
        harness().advance(0.25);
        // Waiting heights by slot: thumbnail 6 has index 5 % 3 = 2 and so waits at 450. They are
        // not the slot heights, so a thumbnail moved only sideways would fail.
        const float waitY[3] = {f.sendAwayTopY, 585, 450};
        for (int k = 1; k <= 9; ++k)
            EXPECT_EQ(thumb(f.step, k)->position(), pf::Vec2(1200, waitY[(k - 1) % 3])) << k;
    }
}

}  // namespace
