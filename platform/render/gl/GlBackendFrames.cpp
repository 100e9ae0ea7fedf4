// Partial frames: the frame's list for the window drawn only where it changed the picture.
#include <GLES2/gl2.h>

#include "platform/render/Texture.h"
#include "platform/render/gl/GlBackend.h"
#include "platform/render/gl/GlWindowPixels.h"

namespace pf {

GlBackend::Partial GlBackend::partialFramesForWindow() const {
    switch (glWindowPixels()) {
        case GlWindowPixels::Kept:
            return Partial::InWindow;
        case GlWindowPixels::Lost:
            break;
    }
    return Partial::Off;
}

void GlBackend::setPartialFrames(Partial partial) {
    partial_ = partial;
    damage_.forget();
}

void GlBackend::noteCanvasesDrawn(const DrawList& list) {
    bool window = false;
    for (const DrawCommand& c : list.commands()) {
        if (c.op != DrawOp::SetTarget) continue;
        window = window || c.target == nullptr;
        if (c.target != nullptr) canvasesDrawn_.insert(c.target->id());
    }
    // Drawn onto the window outside the frame's list: the picture is no frame's alone.
    if (window || list.commands().front().op != DrawOp::SetTarget) {
        damage_.forget();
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
    if (partial_ == Partial::InWindow && !damage.whole) {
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

}  // namespace pf
