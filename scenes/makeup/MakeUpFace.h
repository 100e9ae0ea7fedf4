#pragma once

#include <array>
#include <cstdint>

#include "scenes/common/NodeTable.h"

namespace pf {
class Node;
class ParticleEmitter;
class Sprite;
}  // namespace pf

// The girl at the makeup table: her image, the face layers a choice re-textures or hides,
// the six brush categories' sets of nine overlays with the variant last chosen in each, and
// the star bursts at her eyes. It owns the references to its nodes (the scene graph owns the
// nodes) and its choices; the scene changes them only through the operations below.
class MakeUpFace {
  public:
    static constexpr int kVariants = 9;
    static constexpr int kBrushSets = 6;  // by `activeTool`, 1 to 6
    // Indexed 1 to 9 by variant; [0] is unused.
    using Overlays = std::array<pf::Sprite*, kVariants + 1>;

    // The single face sprites, in the order they are added.
    enum class Layer { BackEye, Eyes, BaseEyebrow, Teeth, BaseLips, Hair, Earrings, Tattoo };
    static constexpr int kLayers = 8;

    // The chosen girl: a sprite for every character flag that is 1, the last one kept (for
    // the list of images, every girl).
    void addGirlRows(game::NodeTable& rows, bool everyGirl);
    // The single face layers.
    void addLayerRows(game::NodeTable& rows);
    // Brush set `tool`'s nine overlays (a numbered family at `placement`).
    void addOverlayRows(game::NodeTable& rows, int tool, const game::Placement& placement);

    pf::Sprite* girl() const { return girl_; }
    pf::Sprite* layer(Layer l) const { return layers_[static_cast<std::size_t>(l)]; }
    // Overlay k (1 to 9) of brush set `tool` (1 to 6).
    pf::Sprite* overlay(int tool, int k) const {
        return sets_[setIndex(tool)].overlays[static_cast<std::size_t>(k)];
    }
    // The variant last chosen with brush set `tool`, 0 while none is.
    std::int32_t choice(int tool) const { return sets_[setIndex(tool)].choice; }
    void setChoice(int tool, std::int32_t variant) { sets_[setIndex(tool)].choice = variant; }
    // Shows overlay `variant` of brush set `tool` and hides the other eight.
    void showOnly(int tool, std::int32_t variant) const;

    // Two new star bursts at the eyes, children of `scene`; the earlier ones stay until the
    // scene is left.
    void burstStars(pf::Node& scene, float sx, float sy);
    const pf::ParticleEmitter* leftEyeStars() const { return stars_[0]; }
    const pf::ParticleEmitter* rightEyeStars() const { return stars_[1]; }

  private:
    struct BrushSet {
        Overlays overlays{};
        std::int32_t choice = 0;
    };
    static std::size_t setIndex(int tool) { return static_cast<std::size_t>(tool - 1); }

    pf::Sprite* girl_ = nullptr;
    std::array<pf::Sprite*, kLayers> layers_{};
    std::array<BrushSet, kBrushSets> sets_{};
    std::array<pf::ParticleEmitter*, 2> stars_{};
};
