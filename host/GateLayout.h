#pragma once

#include <array>

#include "platform/core/Rect.h"

namespace host {

// Where the grown-ups' question drawn in the game's window puts its parts, in drawing
// units of the visible area (y up): a panel over the dimmed scene, the close button in
// its top-right corner, the title and the text under it, and the buttons 0 to 9 in two
// rows of five along its bottom. The buttons are at least kSmallestButton units on a side:
// on a phone's screen (1024 units tall, 12 cm or more) about a centimetre, a grown-up's
// fingertip.
struct GateLayout {
    static constexpr float kMargin = 32;   // from the visible area's edges to the panel
    static constexpr float kPadding = 20;  // inside the panel
    static constexpr float kGap = 12;      // between buttons
    static constexpr float kButtonHeight = 112;
    static constexpr float kSmallestButton = 80;
    static constexpr float kCloseSide = 96;
    static constexpr float kTitleDot = 6;
    static constexpr float kTextDot = 4;
    static constexpr float kDigitDot = 8;
    static constexpr int kDigitsPerRow = 5;

    explicit GateLayout(pf::Size visible);

    pf::Rect whole;  // the visible area, dimmed
    pf::Rect panel;
    pf::Rect close;
    float titleWidth;  // from the panel's padding to the close button's
    pf::Rect text;     // where the text's lines go, from its top
    std::array<pf::Rect, 10> digits;

    // The digit whose button holds `point`, or -1.
    int digitAt(pf::Vec2 point) const;
    // How many characters of the text fit on a line.
    int textColumns() const;
    // The title's dot: kTitleDot, or less for a title of `characters` that would reach the
    // close button; and the title's top-left corner, centred on the close button's height.
    float titleDot(std::size_t characters) const;
    pf::Vec2 titleAt(float dot) const;
};

}  // namespace host
