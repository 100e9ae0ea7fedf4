#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/Placement.h"
#include "app/Screen.h"
#include "platform/base/Vec2.h"
#include "scenes/common/NodeTable.h"
#include "scenes/common/Toolbar.h"
#include "scenes/spa/SpaCareTools.h"
#include "scenes/spa/SpaFace.h"
#include "scenes/spa/SpaPanel.h"
#include "scenes/spa/SpaRewards.h"
#include "scenes/spa/SpaWashPages.h"

namespace game {
class WayOnHint;
}

namespace pf {
class Action;
class Canvas;
class ParticleEmitter;
}  // namespace pf

// The spa: the chosen girl, her face dirty, with pimples and stray hairs, is washed and
// cared for with tools dragged from a six-page panel. The soap and three lotions paint
// their mask onto the face by erasing a copy of the clean face held in a canvas; showers
// rinse the mask off and wet the face, towels dry it; tweezers, a pimple remover, cucumber
// slices with a five-second clock and a steamer follow on the last two pages.
class SpaScene final : public game::Screen<SpaScene> {
  public:
    ~SpaScene() override;
    bool init() override;
    void onExit() override;

    bool onTouchBegan(pf::Touch& touch);
    void onTouchMoved(pf::Touch& touch);
    void onTouchEnded(pf::Touch& touch);
    void onTouchCancelled(pf::Touch& touch);
    void onKeyReleased(pf::KeyCode key);

    // Toolbar items.
    void settings_Action(pf::Node* sender);
    void IsSound(pf::Node* sender);
    void HomeMethod(pf::Node* sender);
    void restartgame(pf::Node* sender);
    void Next_MakeUp(pf::Node* sender);

    // The canvas: stamping the brush along the finger's path, and the reset to the clean face.
    void drawTexture();
    void clearTexture();

    // Page transitions of the tool panel.
    void Remove_Phase_1();
    void Remove_Phase_2();
    void Remove_Phase_3();
    void Remove_Phase_3_1();
    void Remove_Phase_4();
    void Return_Phase_1();
    void Return_Phase_2();
    void Return_Phase_3();
    void Return_Phase_3_1();
    void Return_Phase_4();

    // Rewards, the tweezers' pinch, the cucumber clock.
    void Show_Face_Part();
    void ParticalCleanStars();
    void ParticalWhiteStars(float elapsed);
    void loadparticals();
    void clockMethod();
    void flowerRemove();
    void flowerMethod1();
    void flowerMethod2();
    void Water_Remove();

    const game::Toolbar& toolbar() const { return toolbar_; }
    const game::WayOnHint* wayOnHint() const { return hint_; }

    // Every image the scene loads: its tables for all three girls, the tweezers' frames,
    // the particle textures and its toolbar.
    static std::vector<std::string> images();
    // The images the scene shows as it opens, for the chosen girl and her choices so far:
    // the screen before it has these decoded ahead.
    static std::vector<std::string> openingImages();

    // Read-only views of the scene's parts, for tests and tools.
    const SpaFace& face() const { return face_; }
    const SpaWashPages& washPages() const { return wash_; }
    const SpaCareTools& careTools() const { return care_; }
    const SpaPanel& panel() const { return panel_; }
    const SpaRewards& rewards() const { return rewards_; }
    // The tool under the finger: 0 for none, else the id of its page's table.
    std::int32_t selectedTool() const { return selectedTool_; }

    struct WashPage;    // one washing page's rules and numbers (SpaWashing.cpp)
    struct Transition;  // one step of the tool panel (SpaPaging.cpp)

  private:
    // Construction (SpaScene.cpp).
    // The rows of each stage of the construction, into the parts' slots.
    static game::NodeTable faceRows(SpaFace& face, SpaWashPages& wash, SpaPanel& panel,
                                    bool everyGirl);
    static game::NodeTable toolRows(SpaWashPages& wash, SpaPanel& panel);
    static game::NodeTable probeRows(SpaCareTools& care);
    static game::NodeTable dropRows(SpaFace& face);
    static std::vector<std::string> imagesFor(bool everyGirl);
    void buildEmitters(int page);
    void buildCanvas();
    void buildPager();
    void buildToolbar();
    pf::Vec2 place(double x, double y) const;
    pf::Vec2 place(game::DesignPoint p) const;
    pf::Vec2 offsetTouch(double dx, double dy) const;
    pf::Vec2 offsetTouch(game::DesignPoint offset) const;

    // Washing pages (SpaWashing.cpp).
    void pickWashingTool(int page);
    bool moveWashingTool();
    bool releaseWashingTool();
    void paint(const WashPage& page);
    void rinse(const WashPage& page);
    void wipe(const WashPage& page);
    void stopShowerSound(int page);
    void stopScrubSound();
    void swishTowel(pf::Vec2 from);
    void stamp(pf::Vec2 from, pf::Vec2 to, pf::Vec2 offset);

    // Care tools (SpaCare.cpp).
    void pickCareTool();
    bool moveCareTool();
    bool releaseCareTool();
    void pluck();
    void popPimples();
    void placeCucumber(int k);
    void steamFace();

    // The tool panel (SpaPaging.cpp).
    void pressNext();
    void pressPrev();
    void wobble(pf::Node* button) const;
    void run(const Transition& transition);
    void runTransition(int from, int to);

    // Rewards (SpaEffects.cpp).
    pf::ParticleEmitter* burst(const char* file, game::DesignPoint at);
    void showSliceOnEye(int k);

    void releaseHeldTool();

    SpaFace face_;
    SpaWashPages wash_;
    SpaCareTools care_;
    SpaPanel panel_;
    SpaRewards rewards_;
    std::int32_t selectedTool_ = 0;
    game::Toolbar toolbar_;
    game::WayOnHint* hint_ = nullptr;
};
