#include "scenes/dressup/DressUpPhoto.h"

#include <memory>

#include "app/Sound.h"
#include "host/AdCall_Jni.h"
#include "platform/core/Actions.h"
#include "platform/core/Canvas.h"
#include "platform/core/Director.h"
#include "platform/core/SolidRect.h"
#include "platform/io/FileSystem.h"
#include "platform/io/Log.h"
#include "platform/io/Png.h"
#include "platform/render/TextureCache.h"

namespace {

// The flash that tells a child the photo was taken: white over everything, fading out.
constexpr double kFlashSeconds = 0.3;
constexpr int kFlashZ = 1000;  // over the toolbar and the bursts
constexpr const char* kShutterSound = "shutter.mp3";

}  // namespace

// Returns "" once saved, else why it could not be.
std::string DressUpPhoto::save(pf::Node& scene, const std::string& path) {
    pf::Director& d = pf::director();
    d.textureCache().removeAll();
    const pf::Size win = d.winSize();
    auto canvas = pf::Canvas::create(static_cast<int>(win.width), static_cast<int>(win.height));
    canvas->setPosition(win.width / 2, win.height / 2);
    canvas->begin();
    canvas->visitInto(scene);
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
void DressUpPhoto::take(pf::Node& layer, pf::Size visible,
                        const std::function<void(bool)>& showControls) {
    if (flash_ != nullptr) flash_->setVisible(false);  // a flash still fading stays out
    showControls(false);
    const std::string folder = pf::director().files().writableDirectory();
    const std::string path = folder.empty() ? "Image_Save.png" : folder + "/Image_Save.png";
    const std::string why = folder.empty()              ? "no writable folder"
                            : layer.parent() == nullptr ? "the scene is not on the screen"
                                                        : save(*layer.parent(), path);
    showControls(true);
    if (why.empty()) {
        flashOver(layer, visible);
        AdCall_Jni::ShareImageToJNI(true);
    } else {
        pf::logTagged(pf::LogLevel::Warning, "photo", "could not save %s: %s; nothing to share",
                      path.c_str(), why.c_str());
    }
}

// Shown only after the picture is on disk, so that the picture never holds it.
void DressUpPhoto::flashOver(pf::Node& layer, pf::Size visible) {
    if (flash_ == nullptr) {
        auto flash = pf::SolidRect::create(visible, pf::Color4B{});
        flash->setAnchorPoint({0, 0});
        flash_ = flash.get();
        layer.addChild(std::move(flash), kFlashZ);
    }
    flash_->stopAllActions();
    flash_->setVisible(true);
    flash_->setOpacity(255);
    flash_->runAction(pf::fadeTo(kFlashSeconds, 0));
    game::playEffect(kShutterSound);
}
