// Partial frames: the frame's list for the window drawn only where it changed the picture.
#include <GLES2/gl2.h>

#include "platform/render/Texture.h"
#include "platform/render/gl/GlBackend.h"
#include "platform/render/gl/GlWindowPixels.h"

namespace pf {

GlBackend::Partial GlBackend::partialFramesForWindow() const {
    switch (glWindowPixels(windowFramebuffer_)) {
        case GlWindowPixels::Kept:
            return Partial::InWindow;
        case GlWindowPixels::Lost:
            return Partial::InKeptPicture;
        case GlWindowPixels::Unlike:
            break;
    }
    return Partial::Off;
}

void GlBackend::setPartialFrames(Partial partial) {
    partial_ = partial;
    damage_.forget();
    keptValid_ = false;
    if (partial != Partial::InKeptPicture) kept_.reset();
}

void GlBackend::noteCanvasesDrawn(const DrawList& list) {
    bool window = false;
    for (const DrawCommand& c : list.commands()) {
        if (c.op != DrawOp::SetTarget) continue;
        window = c.target == nullptr;
        if (!window) canvasesDrawn_.insert(c.target->id());
    }
    // Drawn onto the window outside the frame's list: the picture is no frame's alone.
    if (window || list.commands().front().op != DrawOp::SetTarget) {
        damage_.forget();
        keptValid_ = false;
    }
}

OcclusionTarget GlBackend::windowTargetOf(const DrawList& list) const {
    const DrawCommand& window = list.commands().front();
    const auto width = static_cast<float>(windowArea_.width);
    const auto height = static_cast<float>(windowArea_.height);
    return {windowArea_.width, windowArea_.height,
            window.targetWidth > 0 ? width / window.targetWidth : 1.0f,
            window.targetHeight > 0 ? height / window.targetHeight : 1.0f};
}

void GlBackend::runFrame(const DrawList& list) {
    const FrameDamage::Result damage =
        damage_.next(list, windowTargetOf(list),
                     [this](const Texture& t) { return canvasesDrawn_.count(t.id()) > 0; });
    canvasesDrawn_.clear();
    if (partial_ == Partial::InKeptPicture) {
        runIntoKeptPicture(list, damage);
    } else if (partial_ == Partial::InWindow && !damage.whole) {
        runDamaged(list, damage.boxes);
    } else {
        runCommands(list, nullptr);
    }
}

// Each box is drawn as a frame of its own, the scissor keeping it to the box: its clear
// first, then every command that may touch it.
void GlBackend::runDamaged(const DrawList& list, const std::vector<PixelBox>& boxes) {
    partialPass_ = true;
    glEnable(GL_SCISSOR_TEST);
    for (const PixelBox& box : boxes) {
        glScissor(windowArea_.x + box.left, windowArea_.y + box.bottom, box.right - box.left,
                  box.top - box.bottom);
        windowClearPending_ = true;
        windowClearColour_ = {0, 0, 0, 1};
        windowFresh_ = true;
        runCommands(list, &box);
        clearPendingWindow();
    }
    glDisable(GL_SCISSOR_TEST);
    partialPass_ = false;
    // What lies outside the boxes is the last frame's: nothing more to clear.
    windowClearPending_ = false;
    damageBoxes_ += boxes.size();
}

// Where the window loses its pixels at every swap, the frame is drawn into the kept
// picture as it would be into the window, and the kept picture then shown whole. A frame
// drawn whole goes straight onto the window (the kept picture is then out of date).
void GlBackend::runIntoKeptPicture(const DrawList& list, const FrameDamage::Result& damage) {
    if (damage.whole) {
        keptValid_ = false;
        runCommands(list, nullptr);
        return;
    }
    const int width = windowArea_.width;
    const int height = windowArea_.height;
    if (!kept_ || kept_->width() != width || kept_->height() != height) {
        kept_ = Texture::renderTarget(width, height, "kept picture");
        keptValid_ = false;
    }
    const GlTarget* kept = textures_.targetFor(*kept_);
    if (kept == nullptr) {  // the driver made no framebuffer: drawn whole from now on
        partial_ = Partial::Off;
        runCommands(list, nullptr);
        return;
    }
    const GLuint window = windowFramebuffer_;
    const WindowArea area = windowArea_;
    windowFramebuffer_ = kept->framebuffer;
    windowArea_ = {0, 0, width, height};
    if (keptValid_) {
        runDamaged(list, damage.boxes);
    } else {
        runCommands(list, nullptr);
        clearPendingWindow();
    }
    keptValid_ = true;
    windowFramebuffer_ = window;
    windowArea_ = area;
    framebuffer_ = window;
    showKeptPicture();
}

// The kept picture onto the window, texel for pixel, replacing what is there (the letterbox
// around it is cleared). It is stored bottom-up, as canvases are.
void GlBackend::showKeptPicture() {
    DrawList show;
    const auto w = static_cast<float>(kept_->width());
    const auto h = static_cast<float>(kept_->height());
    show.setTarget(nullptr, w, h);
    const Vertex corners[4] = {{0, 0, 0, 0, 255, 255, 255, 255},
                               {w, 0, 1, 0, 255, 255, 255, 255},
                               {w, h, 1, 1, 255, 255, 255, 255},
                               {0, h, 0, 1, 255, 255, 255, 255}};
    show.addQuad(kept_, {BlendFunc::kOne, BlendFunc::kZero}, corners);
    windowClearPending_ = true;
    windowClearColour_ = {0, 0, 0, 1};
    windowFresh_ = true;
    applyFixedState();
    geometry_->upload(show);
    geometry_->bind();
    runCommands(show, nullptr);
}

}  // namespace pf
