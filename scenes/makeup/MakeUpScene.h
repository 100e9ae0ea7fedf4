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
#include "scenes/makeup/MakeUpFace.h"
#include "scenes/makeup/MakeUpPanel.h"
#include "scenes/makeup/MakeUpPhase.h"
#include "scenes/makeup/MakeUpTray.h"

namespace game {
class WayOnHint;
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

    static constexpr int kVariants = MakeUpFace::kVariants;
    static constexpr int kCategories = 10;

    struct Category;   // one row of the category table (MakeUpCategories.cpp)
    struct PhaseMove;  // one row of the phase-change table (MakeUpPhases.cpp)
    using Tray = MakeUpTray::Move;
    using Trays = std::array<MakeUpTray, kCategories>;

    // The scene's parts, read-only: each owns its nodes (the scene graph owns the nodes) and
    // counters, and the scene changes them through their operations.
    const MakeUpFace& face() const { return face_; }
    const MakeUpPanel& panel() const { return panel_; }
    const MakeUpDesk& desk() const { return desk_; }
    const MakeUpPhase& phase() const { return phase_; }
    // The tray of the category whose `itemStep` is `step` (1 to 10).
    const MakeUpTray& tray(int step) const { return trays_[static_cast<std::size_t>(step - 1)]; }
    // The category whose `itemStep` is `step` (1 to 10), for tests and tools.
    static const Category& category(int step);

  private:
    // Construction (MakeUpScene.cpp).
    static game::NodeTable girlRows(MakeUpFace& face, bool everyGirl);
    // Everything after the girl, in the order it is added.
    static game::NodeTable sceneRows(MakeUpFace& face, MakeUpPanel& panel, MakeUpDesk& desk,
                                     Trays& trays);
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

    pf::Sprite* background_ = nullptr;
    MakeUpFace face_;
    MakeUpPanel panel_;
    MakeUpDesk desk_;
    MakeUpPhase phase_;
    Trays trays_;
    game::Toolbar toolbar_;
    game::WayOnHint* hint_ = nullptr;
};
