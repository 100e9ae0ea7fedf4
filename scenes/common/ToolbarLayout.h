#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "app/ScreenId.h"
#include "platform/base/Vec2.h"

namespace game {

// What a toolbar button does; each play scene binds these to its member operations.
enum class ToolbarAction { Settings, Home, Sound, Restart, Camera, Previous, Next };

struct ToolbarButtonLayout {
    ToolbarAction action;
    const char* image;
    int tag;
    pf::Vec2 open;  // menu-relative design position when unfolded (settings: its only place)
};

// One play scene's toolbar: its buttons, the order they are added to the menu (later ones
// drawn on top: settings last, so it covers the folded column), the order the column
// moves in, and the scene's own details of the settings button.
struct ToolbarLayout {
    static constexpr std::size_t kMaxButtons = 7;
    std::array<ToolbarButtonLayout, kMaxButtons> buttons;  // [0] is the settings button;
                                                           // unused entries have no image
    std::array<ToolbarAction, kMaxButtons> menuOrder;
    std::array<ToolbarAction, kMaxButtons - 1> foldOutOrder;  // column buttons only
    pf::Vec2 folded;          // menu-relative design position of the folded column
    const char* clickEffect;  // played by the settings button
    bool logsSettingsTag;     // "tag=%d" logs the settings tag (spa) or the fold state
    ToolbarAction wayOn;      // the column's button that leads on to what comes next
    ScreenId scene;           // the play scene that restart builds afresh

    constexpr std::size_t buttonCount() const {
        std::size_t n = 0;
        while (n < kMaxButtons && buttons[n].image != nullptr) ++n;
        return n;
    }
};

// Every image a scene's toolbar shows: its buttons and the sound button's other face.
std::vector<std::string> toolbarImages(const ToolbarLayout& layout);

extern const ToolbarLayout kDressUpToolbar;
extern const ToolbarLayout kMakeUpToolbar;
extern const ToolbarLayout kSpaToolbar;

}  // namespace game
