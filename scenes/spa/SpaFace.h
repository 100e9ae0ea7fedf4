#pragma once

#include <array>

#include "platform/base/Vec2.h"

namespace pf {
class Canvas;
class Sprite;
}  // namespace pf

// The girl's face: her layers, the canvas that holds a copy of the clean face for the brush
// to erase, the stray hairs, pimples and water drops on it, and the brush's last stroke. The
// scene graph owns the nodes; the spa builds them into these slots and its tools change them.
struct SpaFace {
    static constexpr int kStrayHairs = 8;
    static constexpr int kPimples = 10;
    static constexpr int kWaterDrops = 13;

    pf::Sprite* background = nullptr;
    pf::Sprite* girl = nullptr;  // none when no character flag is set
    pf::Sprite* closedEyesGirl = nullptr;
    pf::Sprite* lips = nullptr;
    pf::Sprite* headTowel = nullptr;
    pf::Sprite* eyes = nullptr;
    pf::Sprite* dirtyFace = nullptr;
    pf::Sprite* eyebrow = nullptr;
    std::array<pf::Sprite*, kStrayHairs> strayHairs{};
    std::array<pf::Sprite*, kPimples> pimples{};
    std::array<pf::Sprite*, kWaterDrops> waterDrops{};
    pf::Sprite* brush = nullptr;
    pf::Canvas* canvas = nullptr;

    // The stroke the brush stamps along.
    pf::Vec2 strokeStart;  // where the current stroke's last stamp was aimed
    pf::Vec2 strokeEnd;
    bool strokeOpen = false;  // the held painting tool has stamped since it was picked
    bool brushCentred = false;

    // The canvas back to the clean face: background, girl and lips drawn into it afresh.
    void resetCanvas() const;
    // Without a girl there is no closed-eyes face to show.
    void showClosedEyes(bool shown) const;

    // A shower over the face wets drops 0 to 9 a step (full at 255).
    void wetDrops() const;
    // A towel dries every wet drop 0 to 11 a step.
    struct Drying {
        bool anyWet = false;    // some drop was wet before
        bool oneDried = false;  // some drop is dry now that was not
    };
    Drying dryDrops() const;
    // The dirt fades a step, down to nothing.
    void fadeDirt() const;
};
