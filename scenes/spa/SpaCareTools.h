#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace pf {
class ParticleEmitter;
class Sprite;
}  // namespace pf

// A cucumber slice: the one on the tray, the one it becomes on the eye, and the invisible
// target on the eye that it must meet (its opacity 0 once the slice has landed).
struct SpaCucumber {
    pf::Sprite* whole = nullptr;
    pf::Sprite* slice = nullptr;
    pf::Sprite* eyeTarget = nullptr;
};

// The care tools of pages 5 and 6, their probes, the cucumber clock and its counters.
struct SpaCareTools {
    pf::Sprite* tweezers = nullptr;
    pf::Sprite* tweezersTip = nullptr;  // the probe the hits are tested with
    pf::Sprite* pimpleRemover = nullptr;
    pf::Sprite* removerTip = nullptr;
    pf::Sprite* cucumberTray = nullptr;
    std::array<SpaCucumber, 2> cucumbers;
    pf::Sprite* steamer = nullptr;
    pf::ParticleEmitter* steam = nullptr;
    pf::Sprite* watchFace = nullptr;
    pf::Sprite* watchHand = nullptr;
    std::int32_t cucumbersUsed = 0;  // 1 once the clock has run out
    bool clockRunning = false;

    // Cucumbers 1 and 2.
    SpaCucumber& cucumber(int k) { return cucumbers[static_cast<std::size_t>(k - 1)]; }
    const SpaCucumber& cucumber(int k) const { return cucumbers[static_cast<std::size_t>(k - 1)]; }
};
