#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace pf {
class ParticleEmitter;
class Sprite;
}  // namespace pf

// One washing page's nodes and counters: its painting tool (the soap, or a lotion's applier)
// with what holds it, the mask it paints, its shower with the water and its looping sound,
// and its towel.
struct SpaWashPage {
    pf::Sprite* holder = nullptr;   // the soap dish, or the lotion's bottle
    pf::Sprite* painter = nullptr;  // the soap, or the lotion's applier
    pf::Sprite* mask = nullptr;     // the treatment shown where the canvas is erased
    pf::Sprite* shower = nullptr;   // on the panel; hidden while its head is held
    pf::ParticleEmitter* waterEmitter = nullptr;
    pf::Sprite* towel = nullptr;      // on the panel
    pf::Sprite* usedTowel = nullptr;  // the one under the finger
    std::int32_t applied = 0;         // 1 once the painting tool has touched the face
    std::int32_t showerSoundPlaying = 0;
    unsigned showerSoundId = 0;
};

// The four washing pages and what they share: the shower head that follows the finger, the
// painting tools' scrub loop and the towels' swish.
struct SpaWashPages {
    static constexpr int kPages = 4;

    std::array<SpaWashPage, kPages> pages;
    pf::Sprite* showerHead = nullptr;
    unsigned scrubSoundId = 0;  // the painting tool's loop while it paints, else 0
    float towelTravel = 0;      // design units the towel has dried along since its swish
    bool towelSwished = false;  // the held towel has swished at least once

    // Pages 1 to 4.
    SpaWashPage& page(int p) { return pages[static_cast<std::size_t>(p - 1)]; }
    const SpaWashPage& page(int p) const { return pages[static_cast<std::size_t>(p - 1)]; }
    // Every page's treatment has touched the face: from then on the showers fade the dirt.
    bool allApplied() const {
        for (const SpaWashPage& p : pages) {
            if (p.applied != 1) return false;
        }
        return true;
    }
};
