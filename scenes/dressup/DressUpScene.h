#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/Screen.h"
#include "scenes/common/NodeTable.h"
#include "scenes/common/Pager.h"
#include "scenes/common/Toolbar.h"

namespace game {
class WayOnHint;
}

namespace pf {
class ParticleEmitter;
class SolidRect;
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

    // The scene's nodes (the scene graph owns them) and its counters.
    struct State {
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
        pf::Sprite* sidePanel = nullptr;
        pf::Sprite* downArrow = nullptr;
        pf::Sprite* upArrow = nullptr;
        pf::Sprite* hairButton = nullptr;
        pf::Sprite* dressButton = nullptr;
        pf::Sprite* glovesButton = nullptr;
        pf::Sprite* bagButton = nullptr;
        pf::Sprite* braceletButton = nullptr;
        pf::Sprite* topButton = nullptr;
        pf::Sprite* bottomButton = nullptr;
        pf::Sprite* coatButton = nullptr;
        pf::Sprite* necklaceButton = nullptr;
        pf::Sprite* shoesButton = nullptr;

        // Steps of the item cycles, the side panel's pages and the latest sparkle emitters.
        std::int32_t hairIndex = 0;
        std::int32_t coatIndex = 0;
        std::int32_t topIndex = 0;
        std::int32_t dressIndex = 0;
        std::int32_t stocksIndex = 0;
        std::int32_t bottomIndex = 0;
        std::int32_t braceletIndex = 0;
        std::int32_t shoesIndex = 0;
        std::int32_t glovesIndex = 0;
        std::int32_t bagIndex = 0;
        game::Pager panel;
        pf::ParticleEmitter* burst = nullptr;
        pf::ParticleEmitter* firstBurst = nullptr;
        pf::ParticleEmitter* secondBurst = nullptr;
        pf::SolidRect* flash = nullptr;  // made at the first photo
    };
    const State& state() const { return n_; }

  private:
    // Construction (DressUpScene.cpp).
    static game::NodeTable sceneRows(State& n);
    static game::NodeTable panelButtonRows(State& n);
    void initState();
    void buildGirl();
    void buildPanelPager();
    void showMakeupChoices();
    void buildToolbar();
    pf::Vec2 place(double x, double y) const;

    // Interaction (DressUpWardrobe.cpp).
    void pressDownArrow();
    void pressUpArrow();
    void showPage(int page);
    static std::vector<std::string> itemImages();
    void arrowPulse(pf::Node* arrow) const;
    void categoryPulse(pf::Node* button) const;
    void step(const Category& category);
    void sparkle(const Burst& burst);

    // The photo (DressUpPhoto.cpp).
    void setControlsVisible(bool visible);
    std::string savePhoto(const std::string& path);
    void flashAfterPhoto();

    State n_;
    game::Toolbar toolbar_;
    game::WayOnHint* hint_ = nullptr;
};
