// The forty tray operations: each moves one category's tray (scenes/makeup/MakeUpTray.h) to
// one of its pages or sends it away.
#include "scenes/makeup/MakeUpTables.h"

using Category = MakeUpScene::Category;

MakeUpTray& MakeUpScene::trayOf(const Category& c) {
    return trays_[static_cast<std::size_t>(c.itemStep - 1)];
}

void MakeUpScene::moveTray(const Category& c, Tray op) {
    trayOf(c).move(op, c.thumbs.waits, sx, sy);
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
