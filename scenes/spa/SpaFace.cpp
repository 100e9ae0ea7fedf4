#include "scenes/spa/SpaFace.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/Canvas.h"
#include "platform/core/Director.h"
#include "platform/core/Sprite.h"

namespace {

// Opacity steps: drops rise and dry by 3, the dirt fades by 4.
constexpr int kDropStep = 3;
constexpr int kDropFullAbove = 244;
constexpr int kDirtStep = 4;
constexpr int kDropsWetted = 10;
constexpr int kDropsWiped = 12;

std::uint8_t lowered(std::uint8_t opacity, int step) {
    return static_cast<std::uint8_t>(std::max(0, opacity - step));
}

}  // namespace

void SpaFace::resetCanvas() const {
    pf::Canvas& c = *canvas;
    c.clear({0, 0, 0, 1});
    c.begin();
    c.visitInto(*background);
    if (girl != nullptr) c.visitInto(*girl);
    c.visitInto(*lips);
    c.end();
    if (pf::hasDirector()) pf::director().flushRenderer();
}

void SpaFace::showClosedEyes(bool shown) const {
    if (closedEyesGirl != nullptr) closedEyesGirl->setVisible(shown);
}

void SpaFace::wetDrops() const {
    for (int i = 0; i < kDropsWetted; ++i) {
        pf::Sprite* drop = waterDrops[i];
        const int o = drop->opacity();
        drop->setOpacity(static_cast<std::uint8_t>(o > kDropFullAbove ? 255 : o + kDropStep));
    }
}

SpaFace::Drying SpaFace::dryDrops() const {
    Drying drying;
    for (int i = 0; i < kDropsWiped; ++i) {
        pf::Sprite* drop = waterDrops[i];
        if (drop->opacity() == 0) continue;
        drying.anyWet = true;
        drop->setOpacity(lowered(drop->opacity(), kDropStep));
        if (drop->opacity() == 0) drying.oneDried = true;
    }
    return drying;
}

void SpaFace::fadeDirt() const {
    const std::uint8_t o = dirtyFace->opacity();
    dirtyFace->setOpacity(o > kDirtStep ? lowered(o, kDirtStep) : 0);
}
