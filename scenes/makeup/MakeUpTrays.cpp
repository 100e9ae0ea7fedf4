// The trays on the side desk: three slots show one page of a category's nine thumbnails,
// the other six wait off screen to the right. Every operation starts one 0.2 s move on each
// of the nine thumbnails in the same frame, without stopping moves already running; it
// changes nothing but their positions.
#include "platform/core/Actions.h"
#include "scenes/makeup/MakeUpTables.h"

namespace place = game::makeup;

using makeup::Point;
using Category = MakeUpScene::Category;

namespace {

constexpr double kTrayMoveSeconds = 0.2;

// Off its page a thumbnail waits off screen at the height of its place, with two
// exceptions: thumbnail 1 waits a little higher on page 2, and thumbnail 9 on pages 1 and 2
// takes the category's own waiting height (lipstick: 450).
constexpr double kPage2Thumb1WaitY = 720;
// The order the moves start in: the page brought in first. Send-away: 1 to 9.
constexpr int kStartOrder[4][9] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9},
    {1, 2, 3, 4, 5, 6, 7, 8, 9},
    {4, 5, 6, 7, 8, 9, 1, 2, 3},
    {7, 8, 9, 4, 5, 6, 1, 2, 3},
};
// Heights of places 1 and 2 after a send-away; place 0's is the category's own.
constexpr double kSendAwayY[3] = {0, 585, 450};
constexpr int kLastThumb = 9;

Point target(const Category& c, MakeUpScene::Tray op, int k) {
    const int slot = (k - 1) % 3;
    if (op == MakeUpScene::Tray::SendAway) {
        return {place::kOffScreenX, slot == 0 ? c.thumbs.sendAwayTopY : kSendAwayY[slot]};
    }
    const int page = static_cast<int>(op);
    if ((k - 1) / 3 + 1 == page) return {place::kSlotX, place::kSlotY[slot]};
    double waitY = place::kSlotY[slot];
    if (k == 1 && page == 2) waitY = kPage2Thumb1WaitY;
    if (k == kLastThumb && page != 3) waitY = c.thumbs.thumb9WaitY;
    return {place::kOffScreenX, waitY};
}

}  // namespace

void MakeUpScene::moveTray(const Category& c, Tray op) {
    for (int k : kStartOrder[static_cast<int>(op)]) {
        const Point p = target(c, op, k);
        (n_.*c.thumbs.sprites)[static_cast<std::size_t>(k)]->runAction(
            pf::moveTo(kTrayMoveSeconds, game::placeAt(sx, sy, p.x, p.y)));
    }
}

// The family names of the forty operations, each over the one above.
void MakeUpScene::Show_Hair1() {
    moveTray(category(1), Tray::Page1);
}
void MakeUpScene::Show_Hair2() {
    moveTray(category(1), Tray::Page2);
}
void MakeUpScene::Show_Hair3() {
    moveTray(category(1), Tray::Page3);
}
void MakeUpScene::remove_Hair() {
    moveTray(category(1), Tray::SendAway);
}
void MakeUpScene::Show_Eyelance1() {
    moveTray(category(2), Tray::Page1);
}
void MakeUpScene::Show_Eyelance2() {
    moveTray(category(2), Tray::Page2);
}
void MakeUpScene::Show_Eyelance3() {
    moveTray(category(2), Tray::Page3);
}
void MakeUpScene::remove_Eyelance() {
    moveTray(category(2), Tray::SendAway);
}
void MakeUpScene::Show_EyeLine1() {
    moveTray(category(3), Tray::Page1);
}
void MakeUpScene::Show_EyeLine2() {
    moveTray(category(3), Tray::Page2);
}
void MakeUpScene::Show_EyeLine3() {
    moveTray(category(3), Tray::Page3);
}
void MakeUpScene::remove_EyeLine() {
    moveTray(category(3), Tray::SendAway);
}
void MakeUpScene::Show_EyeShadow1() {
    moveTray(category(4), Tray::Page1);
}
void MakeUpScene::Show_EyeShadow2() {
    moveTray(category(4), Tray::Page2);
}
void MakeUpScene::Show_EyeShadow3() {
    moveTray(category(4), Tray::Page3);
}
void MakeUpScene::remove_eyeshadow() {
    moveTray(category(4), Tray::SendAway);
}
void MakeUpScene::Show_EyeLash1() {
    moveTray(category(5), Tray::Page1);
}
void MakeUpScene::Show_EyeLash2() {
    moveTray(category(5), Tray::Page2);
}
void MakeUpScene::Show_EyeLash3() {
    moveTray(category(5), Tray::Page3);
}
void MakeUpScene::remove_eyelesh() {
    moveTray(category(5), Tray::SendAway);
}
void MakeUpScene::Show_EyeBrow1() {
    moveTray(category(6), Tray::Page1);
}
void MakeUpScene::Show_EyeBrow2() {
    moveTray(category(6), Tray::Page2);
}
void MakeUpScene::Show_EyeBrow3() {
    moveTray(category(6), Tray::Page3);
}
void MakeUpScene::remove_Eyebrow() {
    moveTray(category(6), Tray::SendAway);
}
void MakeUpScene::Show_Blush1() {
    moveTray(category(7), Tray::Page1);
}
void MakeUpScene::Show_Blush2() {
    moveTray(category(7), Tray::Page2);
}
void MakeUpScene::Show_Blush3() {
    moveTray(category(7), Tray::Page3);
}
void MakeUpScene::remove_blush() {
    moveTray(category(7), Tray::SendAway);
}
void MakeUpScene::Show_Lips1() {
    moveTray(category(8), Tray::Page1);
}
void MakeUpScene::Show_Lips2() {
    moveTray(category(8), Tray::Page2);
}
void MakeUpScene::Show_Lips3() {
    moveTray(category(8), Tray::Page3);
}
void MakeUpScene::remove_lips() {
    moveTray(category(8), Tray::SendAway);
}
void MakeUpScene::Show_Earings1() {
    moveTray(category(9), Tray::Page1);
}
void MakeUpScene::Show_Earings2() {
    moveTray(category(9), Tray::Page2);
}
void MakeUpScene::Show_Earings3() {
    moveTray(category(9), Tray::Page3);
}
void MakeUpScene::remove_Earings() {
    moveTray(category(9), Tray::SendAway);
}
void MakeUpScene::Show_Tattoo1() {
    moveTray(category(10), Tray::Page1);
}
void MakeUpScene::Show_Tattoo2() {
    moveTray(category(10), Tray::Page2);
}
void MakeUpScene::Show_Tattoo3() {
    moveTray(category(10), Tray::Page3);
}
void MakeUpScene::remove_Tattoo() {
    moveTray(category(10), Tray::SendAway);
}
