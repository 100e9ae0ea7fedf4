#pragma once

#include <array>
#include <cstddef>
#include <functional>

#include "platform/core/Size.h"
#include "scenes/common/ToolbarLayout.h"

namespace pf {
class ImageButton;
class Menu;
class Node;
}  // namespace pf

namespace game {

class WayOnHint;

// The settings button of a play scene and the column it folds out: home, sound, restart
// and the scene's own items. One menu at the centre of the window, above everything the
// scene builds; the scene binds each button to one of its member operations.
//
// Fold state: 1 = folded (the column under the settings button, its buttons disabled),
// 0 = unfolded. Folded once built; the column starts at its open positions and slides up.
//
// Each button calls one member operation of the scene. The four that every play scene has
// (settings_Action, HomeMethod, IsSound, restartgame) are bound here once and carry out the
// toolbar's own operations below, so a scene's bodies are one call each; the scene binds
// only its own items (camera, previous, next):
//
//     constexpr ToolbarItem<DressUpScene> kOwnItems[] = {
//         {ToolbarAction::Camera, &DressUpScene::ScreenShot}};
//     toolbar_.build(*this, kDressUpToolbar, sx, sy, visibleSize,
//                    Toolbar::callsOn(*this, kOwnItems));
//     void DressUpScene::HomeMethod(pf::Node*) { toolbar_.goHome(); }

// One toolbar button bound to the scene's member operation that it calls.
template <class Scene>
struct ToolbarItem {
    ToolbarAction action;
    void (Scene::*operation)(pf::Node* sender);
};

// The buttons every play scene has, bound to the operations every play scene has.
template <class Scene>
inline constexpr ToolbarItem<Scene> kCommonToolbarItems[] = {
    {ToolbarAction::Settings, &Scene::settings_Action},
    {ToolbarAction::Home, &Scene::HomeMethod},
    {ToolbarAction::Sound, &Scene::IsSound},
    {ToolbarAction::Restart, &Scene::restartgame},
};

class Toolbar {
  public:
    using Dispatch = std::function<void(ToolbarAction, pf::Node* sender)>;

    void build(pf::Node& scene, const ToolbarLayout& layout, float sx, float sy, pf::Size visible,
               Dispatch dispatch);

    // A dispatch that calls `scene`'s operation bound to the action pressed: the common
    // four, then the scene's own items. The items must outlive the toolbar (a table with
    // static storage).
    template <class Scene, std::size_t N>
    static Dispatch callsOn(Scene& scene, const ToolbarItem<Scene> (&own)[N]) {
        return [&scene, &own](ToolbarAction action, pf::Node* sender) {
            for (const ToolbarItem<Scene>& item : kCommonToolbarItems<Scene>) {
                if (item.action == action) (scene.*item.operation)(sender);
            }
            for (const ToolbarItem<Scene>& item : own) {
                if (item.action == action) (scene.*item.operation)(sender);
            }
        };
    }

    // settings_Action: log, click, fold out or in.
    void settingsAction();
    // Folds an open column in without the log line and the click (a touch on the scene).
    void foldIn();
    // IsSound: the click (only when sound is on), the image swap, the sound switch.
    void toggleSound();
    // HomeMethod: the click, then a fade to the main menu.
    void goHome() const;
    // restartgame: the click, the scene runner resumed, a fade to a fresh copy of the scene.
    // The shared state stays as it is.
    void restart() const;

    // Adds to `scene` the hint that shows the way on: the settings button while the column
    // is folded, the column's way-on button once it is open. `atEnd` says when the scene has
    // nothing new to offer; an open column is waiting for its button too.
    game::WayOnHint* addWayOnHint(pf::Node& scene, std::function<bool()> atEnd) const;

    bool isFolded() const { return folded_ == 1; }
    int foldState() const { return folded_; }
    pf::ImageButton* button(ToolbarAction action) const;
    pf::Menu* menu() const { return menu_; }

  private:
    void moveColumn(bool open);
    const ToolbarButtonLayout* layoutOf(ToolbarAction action) const;

    const ToolbarLayout* layout_ = nullptr;
    pf::Menu* menu_ = nullptr;
    std::array<pf::ImageButton*, ToolbarLayout::kMaxButtons> buttons_{};  // layout order
    float sx_ = 1.0f;
    float sy_ = 1.0f;
    int folded_ = 0;
};

}  // namespace game
