#include "scenes/common/ToolbarLayout.h"

#include "scenes/common/ToolbarPlacement.h"

namespace game {

std::vector<std::string> toolbarImages(const ToolbarLayout& layout) {
    std::vector<std::string> images;
    for (std::size_t i = 0; i < layout.buttonCount(); ++i)
        images.emplace_back(layout.buttons[i].image);
    images.emplace_back(toolbar::kSoundOffImage);
    return images;
}

namespace {

using A = ToolbarAction;

// A button of a toolbar at its place in the toolbar's placement table.
constexpr ToolbarButtonLayout at(A action, const Placement& placed, int tag) {
    return {action,
            placed.image,
            tag,
            {static_cast<float>(placed.at.x), static_cast<float>(placed.at.y)}};
}

constexpr pf::Vec2 folded(DesignPoint at) {
    return {static_cast<float>(at.x), static_cast<float>(at.y)};
}

}  // namespace

const ToolbarLayout kDressUpToolbar{
    {{at(A::Settings, toolbar::kDressUpSettings, 1001), at(A::Home, toolbar::kDressUpHome, 1002),
      at(A::Sound, toolbar::kDressUpSound, 1003), at(A::Restart, toolbar::kDressUpRestart, 1004),
      at(A::Camera, toolbar::kDressUpCamera, 1005)}},
    {A::Camera, A::Restart, A::Sound, A::Home, A::Settings},
    {A::Home, A::Sound, A::Restart, A::Camera},
    folded(toolbar::kDressUpFolded),
    "Button.mp3",
    false,
    A::Camera,
    ScreenId::DressUp,
};

const ToolbarLayout kMakeUpToolbar{
    {{at(A::Settings, toolbar::kMakeUpSettings, 1001), at(A::Home, toolbar::kMakeUpHome, 1002),
      at(A::Sound, toolbar::kMakeUpSound, 1003), at(A::Restart, toolbar::kMakeUpRestart, 1004),
      at(A::Previous, toolbar::kMakeUpPrevious, 1005), at(A::Next, toolbar::kMakeUpNext, 1006)}},
    {A::Restart, A::Sound, A::Home, A::Previous, A::Next, A::Settings},
    {A::Home, A::Sound, A::Restart, A::Previous, A::Next},
    folded(toolbar::kMakeUpFolded),
    "Button.mp3",
    false,
    A::Next,
    ScreenId::MakeUp,
};

const ToolbarLayout kSpaToolbar{
    {{at(A::Settings, toolbar::kSpaSettings, 1001), at(A::Home, toolbar::kSpaHome, 1002),
      at(A::Sound, toolbar::kSpaSound, 1003), at(A::Restart, toolbar::kSpaRestart, 1004),
      at(A::Next, toolbar::kSpaNext, 1005)}},
    {A::Restart, A::Sound, A::Home, A::Next, A::Settings},
    {A::Home, A::Sound, A::Restart, A::Next},
    folded(toolbar::kSpaFolded),
    "Tap_Sound.mp3",
    true,
    A::Next,
    ScreenId::Spa,
};

}  // namespace game
