#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Screen.h"
#include "scenes/common/NodeTable.h"
#include "scenes/common/Toolbar.h"
#include "scenes/dressup/DressUpPanel.h"
#include "scenes/dressup/DressUpPhoto.h"

namespace game {
class WayOnHint;
}

namespace pf {
class ParticleEmitter;
}  // namespace pf

// The wardrobe: the chosen girl, wearing the makeup chosen at the makeup table, is dressed
// from a two-page side panel of ten category buttons; every press puts the next item of
// that category on her with a sparkle and a sound. The toolbar's camera photographs her and
// hands the photo to the host.
class DressUpScene final : public game::Screen<DressUpScene> {
  public:
    ~DressUpScene() override;
    bool init() override;

    bool onTouchBegan(pf::Touch& touch);
    void onTouchMoved(pf::Touch& touch);
    void onTouchEnded(pf::Touch& touch);
    void onKeyReleased(pf::KeyCode key);

    // Toolbar items.
    void settings_Action(pf::Node* sender);
    void IsSound(pf::Node* sender);
    void HomeMethod(pf::Node* sender);
    void restartgame(pf::Node* sender);
    void ScreenShot(pf::Node* sender);

    // Sparkle bursts of the item changes.
    void Particalhair();
    void Particaldress();
    void Particalbottom();
    void ParticalCoat();
    void ParticalShoe();
    void ParticalGloves();
    void ParticalsEaring();

    const game::Toolbar& toolbar() const { return toolbar_; }
    const game::WayOnHint* wayOnHint() const { return hint_; }

    // Every image the scene loads: its tables, its items, its sparkles and its toolbar.
    static std::vector<std::string> images();
    // The images the scene shows as it opens, for the chosen girl and her choices so far:
    // the screen before it has these decoded ahead.
    static std::vector<std::string> openingImages();

    struct Category;  // one row of the wardrobe table (DressUpWardrobe.cpp)
    struct Burst;
    static constexpr std::size_t kCategoryCount = 10;

    // The girl, her face and her clothes, and the latest sparkle emitters (the scene graph
    // owns the nodes).
    struct Figure {
        pf::Sprite* background = nullptr;
        pf::Sprite* girl = nullptr;
        pf::Sprite* girlOnHand = nullptr;
        pf::Sprite* backEye = nullptr;
        pf::Sprite* eyes = nullptr;
        pf::Sprite* eyeshadowLayer = nullptr;
        pf::Sprite* eyelashLayer = nullptr;
        pf::Sprite* lipsLayer = nullptr;
        pf::Sprite* eyebrowLayer = nullptr;
        pf::Sprite* hair = nullptr;
        pf::Sprite* earrings = nullptr;
        pf::Sprite* blushLayer = nullptr;
        pf::Sprite* stocks = nullptr;
        pf::Sprite* dress = nullptr;
        pf::Sprite* coat = nullptr;
        pf::Sprite* top = nullptr;
        pf::Sprite* bottom = nullptr;
        pf::Sprite* shoes = nullptr;
        pf::Sprite* gloves = nullptr;
        pf::Sprite* bracelet = nullptr;
        pf::Sprite* bag = nullptr;
        pf::ParticleEmitter* burst = nullptr;
        pf::ParticleEmitter* firstBurst = nullptr;
        pf::ParticleEmitter* secondBurst = nullptr;
    };

    // Read-only views of the scene's parts, for tests and tools.
    const Figure& figure() const { return figure_; }
    const DressUpPanel& panel() const { return panel_; }
    const DressUpPhoto& photo() const { return photo_; }

  private:
    // Construction (DressUpScene.cpp).
    static game::NodeTable sceneRows(Figure& figure, DressUpPanel::Nodes& panel);
    void buildGirl();
    void startPanel();
    void showMakeupChoices();
    void buildToolbar();
    pf::Vec2 place(double x, double y) const;

    // Interaction (DressUpWardrobe.cpp).
    static std::vector<std::string> itemImages();
    void startItemCycles();
    void arrowPulse(pf::Node* arrow) const;
    void categoryPulse(pf::Node* button) const;
    void step(const Category& category);
    void sparkle(const Burst& burst);

    // The controls the photo leaves out.
    void setControlsVisible(bool visible);

    Figure figure_;
    DressUpPanel panel_;
    DressUpPhoto photo_;
    std::array<std::int32_t, kCategoryCount> steps_{};  // each item cycle's step
    game::Toolbar toolbar_;
    game::WayOnHint* hint_ = nullptr;
};
