#pragma once

#include <array>
#include <cstdint>

#include "scenes/common/NodeTable.h"

namespace pf {
class Sprite;
}

namespace game::makeup {
struct PanelPiece;
}

// The makeup table's tool panel along the bottom: its image, the two phase buttons, the
// fifteen category icons and tools of the five tool sets, the category open on the side desk
// (`itemStep`) and the brush category whose tool is held (`activeTool`). It owns the
// references to its nodes (the scene graph owns the nodes) and the two counters.
class MakeUpPanel {
  public:
    // The icons and tools, in the order they are added.
    enum class Tool {
        HairIcon,
        LensIcon,
        EyelinerIcon,
        EyelinerTool,
        EyeshadowIcon,
        EyeshadowBrush,
        EyelashIcon,
        EyelashBrush,
        EyebrowIcon,
        EyebrowBrush,
        BlushIcon,
        BlushBrush,
        LipsIcon,
        EarringIcon,
        TattooIcon,
        None,  // no tool: `tool(None)` is null
    };
    static constexpr int kTools = static_cast<int>(Tool::None);

    // The panel's image, under the side desk and the thumbnails.
    void addPanelRow(game::NodeTable& rows);
    // The phase buttons and the five tool sets (set 0 on the panel, the others waiting off
    // screen), over everything else.
    void addToolRows(game::NodeTable& rows);

    // Where a tool is built and where it rests while its tool set is on the panel.
    static const game::makeup::PanelPiece& piece(Tool t);

    pf::Sprite* panelImage() const { return panelImage_; }
    pf::Sprite* nextButton() const { return nextButton_; }
    pf::Sprite* prevButton() const { return prevButton_; }
    pf::Sprite* tool(Tool t) const {
        return t == Tool::None ? nullptr : tools_[static_cast<std::size_t>(t)];
    }

    // The open category, 0 to 10 (0: none).
    std::int32_t itemStep() const { return itemStep_; }
    void setItemStep(std::int32_t step) { itemStep_ = step; }
    // The held brush category's tool, 0 to 6 (0: none).
    std::int32_t activeTool() const { return activeTool_; }
    void setActiveTool(std::int32_t tool) { activeTool_ = tool; }

  private:
    pf::Sprite* panelImage_ = nullptr;
    pf::Sprite* nextButton_ = nullptr;
    pf::Sprite* prevButton_ = nullptr;
    std::array<pf::Sprite*, kTools> tools_{};
    std::int32_t activeTool_ = 0;
    std::int32_t itemStep_ = 0;
};
