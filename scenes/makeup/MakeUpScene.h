#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Screen.h"
#include "scenes/common/NodeTable.h"
#include "scenes/common/Pager.h"
#include "scenes/common/Toolbar.h"
#include "scenes/makeup/MakeUpDesk.h"
#include "scenes/makeup/MakeUpPhase.h"
#include "scenes/makeup/MakeUpTray.h"

namespace game {
class WayOnHint;
}

namespace pf {
class ParticleEmitter;
}

// The makeup table: the chosen girl in the middle, a tool panel along the bottom that shows
// one of five tool sets (phases 0 to 4, stepped with a next and a previous button), and a
// side desk that slides in from the right with a tray of nine thumbnails of the category
// whose icon was tapped, three at a time. A choice changes one face layer and is recorded
// in the shared state, from which the wardrobe dresses the girl later.
class MakeUpScene final : public game::Screen<MakeUpScene> {
  public:
    ~MakeUpScene() override;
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
    void Prev_MakeUp(pf::Node* sender);
    void Next_MakeUp(pf::Node* sender);

    // The tray operations, one family per category (MakeUpTrays.cpp).
    void Show_Hair1();
    void Show_Hair2();
    void Show_Hair3();
    void remove_Hair();
    void Show_Eyelance1();
    void Show_Eyelance2();
    void Show_Eyelance3();
    void remove_Eyelance();
    void Show_EyeLine1();
    void Show_EyeLine2();
    void Show_EyeLine3();
    void remove_EyeLine();
    void Show_EyeShadow1();
    void Show_EyeShadow2();
    void Show_EyeShadow3();
    void remove_eyeshadow();
    void Show_EyeLash1();
    void Show_EyeLash2();
    void Show_EyeLash3();
    void remove_eyelesh();
    void Show_EyeBrow1();
    void Show_EyeBrow2();
    void Show_EyeBrow3();
    void remove_Eyebrow();
    void Show_Blush1();
    void Show_Blush2();
    void Show_Blush3();
    void remove_blush();
    void Show_Lips1();
    void Show_Lips2();
    void Show_Lips3();
    void remove_lips();
    void Show_Earings1();
    void Show_Earings2();
    void Show_Earings3();
    void remove_Earings();
    void Show_Tattoo1();
    void Show_Tattoo2();
    void Show_Tattoo3();
    void remove_Tattoo();

    // The side desk, the phase changes and the star bursts (MakeUpPhases.cpp).
    void SideDeskIn();
    void SideDeskOut();
    void Remove_Phase_1();
    void Remove_Phase_2();
    void Remove_Phase_3();
    void Remove_Phase_4();
    void Return_Phase_1();
    void Return_Phase_2();
    void Return_Phase_3();
    void Return_Phase_4();
    void Particaleyes();

    const game::Toolbar& toolbar() const { return toolbar_; }
    const game::WayOnHint* wayOnHint() const { return hint_; }

    // Every image the scene loads: its tables, the images a choice sets, the star texture
    // and the toolbar.
    static std::vector<std::string> images();
    // The images the scene shows as it opens, for the chosen girl and her choices so far:
    // the screen before it has these decoded ahead.
    static std::vector<std::string> openingImages();

    static constexpr int kVariants = 9;
    static constexpr int kCategories = 10;
    // Indexed 1 to 9 by variant; [0] is unused.
    using Row = std::array<pf::Sprite*, kVariants + 1>;

    struct Category;   // one row of the category table (MakeUpCategories.cpp)
    struct PhaseMove;  // one row of the phase-change table (MakeUpPhases.cpp)
    using Tray = MakeUpTray::Move;
    using Trays = std::array<MakeUpTray, kCategories>;

    // The scene's nodes (the scene graph owns them) and counters that no part owns yet: the
    // face and its layers and the panel's tools. The side desk, the trays and the phase are
    // parts of their own (`desk()`, `tray()`, `phase()`).
    struct State {
        pf::Sprite* background = nullptr;
        pf::Sprite* toolPanel = nullptr;
        pf::Sprite* girl = nullptr;
        pf::Sprite* teeth = nullptr;
        pf::Sprite* baseLips = nullptr;
        pf::Sprite* baseEyebrow = nullptr;
        pf::Sprite* eyes = nullptr;
        pf::Sprite* backEye = nullptr;
        pf::Sprite* hair = nullptr;
        pf::Sprite* earrings = nullptr;
        pf::Sprite* tattoo = nullptr;
        pf::Sprite* nextButton = nullptr;
        pf::Sprite* prevButton = nullptr;
        Row eyelinerLayers{};
        std::int32_t eyelinerChoice = 0;
        Row eyeshadowLayers{};
        std::int32_t eyeshadowChoice = 0;
        Row eyelashLayers{};
        std::int32_t eyelashChoice = 0;
        Row eyebrowLayers{};
        std::int32_t eyebrowChoice = 0;
        Row blushLayers{};
        std::int32_t blushChoice = 0;
        Row lipsLayers{};
        std::int32_t lipsChoice = 0;
        std::int32_t activeTool = 0;
        std::int32_t itemStep = 0;
        pf::Sprite* hairIcon = nullptr;
        pf::Sprite* lensIcon = nullptr;
        pf::Sprite* eyelinerIcon = nullptr;
        pf::Sprite* eyelinerTool = nullptr;
        pf::Sprite* eyeshadowIcon = nullptr;
        pf::Sprite* eyeshadowBrush = nullptr;
        pf::Sprite* eyelashIcon = nullptr;
        pf::Sprite* eyelashBrush = nullptr;
        pf::Sprite* eyebrowIcon = nullptr;
        pf::Sprite* eyebrowBrush = nullptr;
        pf::Sprite* blushIcon = nullptr;
        pf::Sprite* blushBrush = nullptr;
        pf::Sprite* lipsIcon = nullptr;
        pf::Sprite* earringIcon = nullptr;
        pf::Sprite* tattooIcon = nullptr;
        pf::ParticleEmitter* leftEyeStars = nullptr;
        pf::ParticleEmitter* rightEyeStars = nullptr;
    };
    const State& state() const { return n_; }
    const MakeUpDesk& desk() const { return desk_; }
    const MakeUpPhase& phase() const { return phase_; }
    // The tray of the category whose `itemStep` is `step` (1 to 10).
    const MakeUpTray& tray(int step) const { return trays_[static_cast<std::size_t>(step - 1)]; }
    // The category whose `itemStep` is `step` (1 to 10), for tests and tools.
    static const Category& category(int step);

  private:
    // Construction (MakeUpScene.cpp).
    static game::NodeTable girlRows(State& n, bool everyGirl);
    static game::NodeTable sceneRows(State& n, MakeUpDesk& desk, Trays& trays);
    void buildPagers();
    void buildToolbar();

    // Interaction (MakeUpTouches.cpp).
    void pressNext();
    void pressPrevious();
    void openCategory(const Category& c);
    void brushBlock(const Category& c);
    void pageForward();
    void pageBack();
    void chooseAtTouchEnd(const Category& c);
    void putToolBack();
    void resetPages();
    void setToolFlags(int phase);
    void clearDesk(const int (&sendsAway)[2]);  // two trays, then the desk, go away
    void buttonPulse(pf::Node* button) const;
    void hop(const Category& c);

    // Trays (MakeUpTrays.cpp).
    void moveTray(const Category& c, Tray op);
    MakeUpTray& trayOf(const Category& c);

    // Phases and desk (MakeUpPhases.cpp).
    void changePhase(const PhaseMove& move);

    State n_;
    MakeUpDesk desk_;
    MakeUpPhase phase_;
    Trays trays_;
    game::Toolbar toolbar_;
    game::WayOnHint* hint_ = nullptr;
};
