#include "scenes/common/ToolbarLayout.h"

namespace game {

std::vector<std::string> toolbarImages(const ToolbarLayout& layout) {
    std::vector<std::string> images;
    for (std::size_t i = 0; i < layout.buttonCount(); ++i)
        images.emplace_back(layout.buttons[i].image);
    images.emplace_back("music_off.png");
    return images;
}

using A = ToolbarAction;

const ToolbarLayout kDressUpToolbar{
    {{{A::Settings, "setting.png", 1001, {-309, 319}},
      {A::Home, "home.png", 1002, {-310, 225}},
      {A::Sound, "music_on.png", 1003, {-310, 135}},
      {A::Restart, "Refresh.png", 1004, {-310, 40}},
      {A::Camera, "camera.png", 1005, {-310, -45}}}},
    {A::Camera, A::Restart, A::Sound, A::Home, A::Settings},
    {A::Home, A::Sound, A::Restart, A::Camera},
    {-310, 315},
    "Button.mp3",
    false,
    A::Camera,
    ScreenId::DressUp,
};

const ToolbarLayout kMakeUpToolbar{
    {{{A::Settings, "setting.png", 1001, {-310, 319}},
      {A::Home, "home.png", 1002, {-310, 195}},
      {A::Sound, "music_on.png", 1003, {-310, 75}},
      {A::Restart, "Refresh.png", 1004, {-310, -45}},
      {A::Previous, "back.png", 1005, {-310, -165}},
      {A::Next, "next.png", 1006, {-310, -285}}}},
    {A::Restart, A::Sound, A::Home, A::Previous, A::Next, A::Settings},
    {A::Home, A::Sound, A::Restart, A::Previous, A::Next},
    {-310, 315},
    "Button.mp3",
    false,
    A::Next,
    ScreenId::MakeUp,
};

const ToolbarLayout kSpaToolbar{
    {{{A::Settings, "setting.png", 1001, {-309, 304}},
      {A::Home, "home.png", 1002, {-310, 180}},
      {A::Sound, "music_on.png", 1003, {-310, 60}},
      {A::Restart, "Refresh.png", 1004, {-310, -60}},
      {A::Next, "next.png", 1005, {-310, -180}}}},
    {A::Restart, A::Sound, A::Home, A::Next, A::Settings},
    {A::Home, A::Sound, A::Restart, A::Next},
    {-310, 300},
    "Tap_Sound.mp3",
    true,
    A::Next,
    ScreenId::Spa,
};

}  // namespace game
