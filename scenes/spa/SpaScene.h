#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Placement.h"
#include "app/Screen.h"
#include "platform/core/Vec2.h"
#include "scenes/common/NodeTable.h"
#include "scenes/common/Pager.h"
#include "scenes/common/Toolbar.h"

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

    static constexpr int kPimples = 10;
    static constexpr int kWaterDrops = 13;
    static constexpr int kStrayHairs = 8;
    static constexpr int kWashPages = 4;

    // The scene's nodes (the scene graph owns them) and its play state. Families numbered
    // by page are indexed by page number 1 to 4 (index 0 unused); lotions 1 to 3 by k.
    struct State {
        pf::Vec2 strokeStart;  // where the current stroke's last stamp was aimed
        pf::Vec2 strokeEnd;
        bool strokeOpen = false;  // the held painting tool has stamped since it was picked
        bool brushCentred = false;
        std::int32_t selectedTool = 0;
        std::int32_t phase = 1;
        game::Pager pages;  // pageIndex: the page shown minus one, 0 to 5
        std::int32_t soapApplied = 0;
        std::int32_t lotion1Applied = 0;
        std::int32_t lotion2Applied = 0;
        std::int32_t lotion3Applied = 0;
        std::array<std::int32_t, kWashPages + 1> showerSoundPlaying{};
        std::array<unsigned, kWashPages + 1> showerSoundId{};
        unsigned scrubSoundId = 0;  // the painting tool's loop while it paints, else 0
        float towelTravel = 0;      // design units the towel has dried along since its swish
        bool towelSwished = false;  // the held towel has swished at least once
        std::int32_t cucumbersUsed = 0;
        std::int32_t whiteStarsCount = 1;
        bool clockRunning = false;

        int pageIndex() const { return pages.index(); }

        // The face and its layers.
        pf::Sprite* background = nullptr;
        pf::Sprite* girl = nullptr;
        pf::Sprite* closedEyesGirl = nullptr;
        pf::Sprite* lips = nullptr;
        pf::Sprite* headTowel = nullptr;
        pf::Sprite* eyes = nullptr;
        pf::Sprite* dirtyFace = nullptr;
        pf::Sprite* eyebrow = nullptr;
        std::array<pf::Sprite*, kStrayHairs> strayHairs{};
        // Treatment masks, the brush and the canvas.
        pf::Sprite* soapMask = nullptr;
        std::array<pf::Sprite*, 4> lotionMask{};
        pf::Sprite* brush = nullptr;
        pf::Canvas* canvas = nullptr;
        // The panel, its page buttons and the washing tools.
        pf::Sprite* toolPanel = nullptr;
        pf::Sprite* nextButton = nullptr;
        pf::Sprite* prevButton = nullptr;
        pf::Sprite* soapDish = nullptr;
        pf::Sprite* soap = nullptr;
        pf::Sprite* showerHead = nullptr;
        std::array<pf::Sprite*, 4> lotionBottle{};
        std::array<pf::Sprite*, 4> lotionApplier{};
        std::array<pf::ParticleEmitter*, kWashPages + 1> waterEmitter{};
        std::array<pf::Sprite*, kWashPages + 1> shower{};
        std::array<pf::Sprite*, kWashPages + 1> towel{};
        std::array<pf::Sprite*, kWashPages + 1> usedTowel{};
        // Care tools, their probes and the watch.
        pf::Sprite* tweezers = nullptr;
        pf::Sprite* pimpleRemover = nullptr;
        pf::Sprite* cucumberTray = nullptr;
        std::array<pf::Sprite*, 3> cucumber{};
        pf::Sprite* steamer = nullptr;
        pf::ParticleEmitter* steam = nullptr;
        std::array<pf::Sprite*, 3> cucumberSlice{};
        pf::Sprite* removerTip = nullptr;
        pf::Sprite* tweezersTip = nullptr;
        std::array<pf::Sprite*, 3> eyeTarget{};
        pf::Sprite* watchFace = nullptr;
        pf::Sprite* watchHand = nullptr;
        std::array<pf::Sprite*, kPimples> pimples{};
        std::array<pf::Sprite*, kWaterDrops> waterDrops{};
        // The latest effect of each kind.
        pf::ParticleEmitter* cleanStars = nullptr;
        pf::ParticleEmitter* whiteStars = nullptr;
        pf::ParticleEmitter* cleanFace = nullptr;
        pf::Action* tweezersAnimate = nullptr;
    };
    const State& state() const { return n_; }

    struct WashPage;    // one washing page's tools and numbers (SpaWashing.cpp)
    struct Transition;  // one step of the tool panel (SpaPaging.cpp)

  private:
    // Construction (SpaScene.cpp).
    static game::NodeTable faceRows(State& n, bool everyGirl);
    static std::vector<std::string> imagesFor(bool everyGirl);
    static game::NodeTable toolRows(State& n);
    static game::NodeTable probeRows(State& n);
    static game::NodeTable dropRows(State& n);
    void buildEmitters(int page);
    void buildCanvas();
    void buildPager();
    void buildToolbar();
    pf::Vec2 place(double x, double y) const;
    pf::Vec2 place(game::DesignPoint p) const;
    pf::Vec2 offsetTouch(double dx, double dy) const;
    pf::Vec2 offsetTouch(game::DesignPoint offset) const;
    void showClosedEyes(bool shown);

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

    void releaseHeldTool();

    State n_;
    game::Toolbar toolbar_;
    game::WayOnHint* hint_ = nullptr;
};
