#include "scenes/common/Toolbar.h"

#include <memory>
#include <vector>

#include "app/Screen.h"
#include "app/SharedState.h"
#include "app/Sound.h"
#include "app/WayOnHint.h"
#include "platform/core/Actions.h"
#include "platform/core/Director.h"
#include "platform/core/ImageButton.h"
#include "platform/core/Menu.h"
#include "platform/core/Node.h"
#include "platform/core/Sprite.h"
#include "platform/io/Log.h"
#include "scenes/common/ToolbarPlacement.h"

namespace game {

namespace {

constexpr int kSettingsTag = 1001;
constexpr double kFoldSeconds = 0.5;

constexpr const char* kTapSound = "Tap_Sound.mp3";

const char* soundImage() {
    return MUSIC == 1 ? toolbar::kSoundOnImage : toolbar::kSoundOffImage;
}

}  // namespace

void Toolbar::build(pf::Node& scene, const ToolbarLayout& layout, float sx, float sy,
                    pf::Size visible, Dispatch dispatch) {
    layout_ = &layout;
    sx_ = sx;
    sy_ = sy;

    // Buttons in layout order, then handed to the menu in the scene's menu order.
    std::array<std::unique_ptr<pf::ImageButton>, ToolbarLayout::kMaxButtons> made;
    for (std::size_t i = 0; i < layout.buttonCount(); ++i) {
        const ToolbarButtonLayout& b = layout.buttons[i];
        made[i] = pf::ImageButton::create(
            b.image, b.image,
            [dispatch, action = b.action](pf::Node* sender) { dispatch(action, sender); });
        made[i]->setPosition(sx * b.open.x, sy * b.open.y);
        made[i]->setTag(b.tag);
        made[i]->setScale(sx, sy);
        buttons_[i] = made[i].get();
    }
    std::vector<std::unique_ptr<pf::ImageButton>> ordered;
    for (std::size_t k = 0; k < layout.buttonCount(); ++k) {
        for (std::size_t i = 0; i < layout.buttonCount(); ++i) {
            if (made[i] && layout.buttons[i].action == layout.menuOrder[k]) {
                ordered.push_back(std::move(made[i]));
            }
        }
    }
    auto menu = pf::Menu::create(std::move(ordered));
    menu->setPosition(visible.width / 2, visible.height / 2);
    menu_ = scene.add(std::move(menu), toolbar::kMenuZ);

    moveColumn(false);
    folded_ = 1;

    game::applySoundState();
    button(ToolbarAction::Sound)->setNormalImage(pf::Sprite::create(soundImage()));
}

const ToolbarButtonLayout* Toolbar::layoutOf(ToolbarAction action) const {
    for (std::size_t i = 0; layout_ != nullptr && i < layout_->buttonCount(); ++i) {
        if (layout_->buttons[i].action == action) return &layout_->buttons[i];
    }
    return nullptr;
}

pf::ImageButton* Toolbar::button(ToolbarAction action) const {
    const ToolbarButtonLayout* b = layoutOf(action);
    // buttons_ shares the layout's order, so the entry's offset in the layout is its index: Sound
    // in the dress-up layout gives 2. The result is null before build or for an action the layout
    // lacks.
    return b != nullptr ? buttons_[static_cast<std::size_t>(b - layout_->buttons.data())] : nullptr;
}

// Column buttons in fold-out order: to their open places and enabled, or disabled and to
// the folded place.
void Toolbar::moveColumn(bool open) {
    // One fewer than the buttons, since settings stays put: five buttons give four moves.
    for (std::size_t k = 0; k + 1 < layout_->buttonCount(); ++k) {
        const ToolbarAction action = layout_->foldOutOrder[k];
        pf::ImageButton* b = button(action);
        const pf::Vec2 target = open ? layoutOf(action)->open : layout_->folded;
        if (!open) b->setEnabled(false);
        b->runAction(pf::moveTo(kFoldSeconds, {sx_ * target.x, sy_ * target.y}));
        // Enabled as the slide starts, not once it ends.
        if (open) b->setEnabled(true);
    }
}

void Toolbar::settingsAction() {
    pf::ImageButton* settings = button(ToolbarAction::Settings);
    // Logged before the tag test and the flip, so a logged fold state is the one before this
    // press.
    pf::log("tag=%d", layout_->logsSettingsTag ? settings->tag() : folded_);
    if (settings->tag() != kSettingsTag) return;
    game::playEffect(layout_->clickEffect);
    if (folded_ == 1) {
        moveColumn(true);
        folded_ = 0;
    } else {
        moveColumn(false);
        folded_ = 1;
        settings->setTag(kSettingsTag);
    }
}

void Toolbar::foldIn() {
    moveColumn(false);
    folded_ = 1;
    button(ToolbarAction::Settings)->setTag(kSettingsTag);
}

WayOnHint* Toolbar::addWayOnHint(pf::Node& scene, std::function<bool()> atEnd) const {
    WayOnHint::Source source;
    source.target = [this]() -> pf::Node* {
        return button(isFolded() ? ToolbarAction::Settings : layout_->wayOn);
    };
    source.atEnd = [this, atEnd = std::move(atEnd)] { return !isFolded() || atEnd(); };
    return scene.add(WayOnHint::create(std::move(source)), WayOnHint::kZ);
}

void Toolbar::toggleSound() {
    if (MUSIC == 1) game::playEffect(kTapSound);
    pf::ImageButton* sound = button(ToolbarAction::Sound);
    if (MUSIC != 0) {
        sound->setNormalImage(pf::Sprite::create(toolbar::kSoundOffImage));
        game::switchSoundOff();
    } else {
        sound->setNormalImage(pf::Sprite::create(toolbar::kSoundOnImage));
        game::switchSoundOn();
    }
}

void Toolbar::goHome() const {
    game::playEffect(kTapSound);
    game::openScreen(ScreenId::MainMenu, kFadeSeconds);
}

void Toolbar::restart() const {
    game::playEffect(kTapSound);
    pf::director().resume();
    game::openScreen(layout_->scene, kFadeSeconds);
}

}  // namespace game
