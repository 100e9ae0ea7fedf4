#include <string>

#include "app/Sound.h"
#include "app/WayOnHint.h"
#include "host/AdCall_Jni.h"
#include "platform/core/Actions.h"
#include "platform/core/Canvas.h"
#include "platform/core/ImageButton.h"
#include "platform/core/SolidRect.h"
#include "platform/io/FileSystem.h"
#include "platform/io/Png.h"
#include "platform/render/TextureCache.h"
#include "scenes/dressup/DressUpScene.h"

namespace {

using Field = pf::Sprite* DressUpScene::State::*;
using S = DressUpScene::State;

// The panel's controls, hidden for the photo after the toolbar's buttons.
const Field kPanelControls[] = {
    &S::sidePanel,    &S::downArrow, &S::upArrow,        &S::hairButton,     &S::dressButton,
    &S::coatButton,   &S::topButton, &S::bottomButton,   &S::necklaceButton, &S::shoesButton,
    &S::glovesButton, &S::bagButton, &S::braceletButton,
};

// The flash that tells a child the photo was taken: white over everything, fading out.
constexpr double kFlashSeconds = 0.3;
constexpr int kFlashZ = 1000;  // over the toolbar and the bursts
constexpr const char* kShutterSound = "shutter.mp3";

const game::ToolbarAction kToolbarControls[] = {
    game::ToolbarAction::Settings, game::ToolbarAction::Home,   game::ToolbarAction::Sound,
    game::ToolbarAction::Restart,  game::ToolbarAction::Camera,
};

}  // namespace

void DressUpScene::setControlsVisible(bool visible) {
    for (game::ToolbarAction action : kToolbarControls) {
        if (pf::ImageButton* b = toolbar_.button(action)) b->setVisible(visible);
    }
    for (Field f : kPanelControls) (n_.*f)->setVisible(visible);
    if (hint_ != nullptr) hint_->setVisible(visible);  // glints still in the air
}

// The whole scene without its controls, drawn into a canvas of the window's size and
// written as a PNG without alpha. All of it happens inside the camera button's callback,
// before the next frame is drawn, so the player never sees the controls disappear.
// Returns "" once saved, else why it could not be.
std::string DressUpScene::savePhoto(const std::string& path) {
    pf::Director& d = pf::director();
    d.textureCache().removeAll();
    const pf::Size win = d.winSize();
    auto canvas = pf::Canvas::create(static_cast<int>(win.width), static_cast<int>(win.height));
    canvas->setPosition(win.width / 2, win.height / 2);
    canvas->begin();
    canvas->visitInto(*parent());
    canvas->end();
    d.flushRenderer();
    const pf::Image picture = canvas->readImage();
    if (picture.empty()) return "the picture could not be drawn";
    std::string why;
    return pf::savePngRgb(picture, path, &why) ? std::string() : why;
}

// The photo is shared only once it is safely on disk: a failed save must not hand the host
// an older photo, or none. Without a writable folder (no usable home) nothing is written.
// A failure says why in its line (a full disk, a read-only one, a folder that is missing).
void DressUpScene::ScreenShot(pf::Node*) {
    if (n_.flash != nullptr) n_.flash->setVisible(false);  // a flash still fading stays out
    setControlsVisible(false);
    const std::string folder = pf::director().files().writableDirectory();
    const std::string path = folder.empty() ? "Image_Save.png" : folder + "/Image_Save.png";
    const std::string why = folder.empty()        ? "no writable folder"
                            : parent() == nullptr ? "the scene is not on the screen"
                                                  : savePhoto(path);
    setControlsVisible(true);
    if (why.empty()) {
        flashAfterPhoto();
        AdCall_Jni::ShareImageToJNI(true);
    } else {
        pf::logTagged(pf::LogLevel::Warning, "photo", "could not save %s: %s; nothing to share",
                      path.c_str(), why.c_str());
    }
}

// Shown only after the picture is on disk, so that the picture never holds it.
void DressUpScene::flashAfterPhoto() {
    if (n_.flash == nullptr) {
        auto flash = pf::SolidRect::create(visibleSize, pf::Color4B{});
        flash->setAnchorPoint({0, 0});
        n_.flash = flash.get();
        addChild(std::move(flash), kFlashZ);
    }
    n_.flash->stopAllActions();
    n_.flash->setVisible(true);
    n_.flash->setOpacity(255);
    n_.flash->runAction(pf::fadeTo(kFlashSeconds, 0));
    game::playEffect(kShutterSound);
}
