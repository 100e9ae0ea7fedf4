/*
 * Turns a nesting depth and a mode into GL stencil and colour-mask state. A mask's shape is drawn
 * after beginMask(), its content after beginClipped(), and a pass over the whole target between
 * beginEnd() and finishEnd() lowers the stencil before the level drops.
 */
#include "platform/render/gl/GlStencilClip.h"

#include <GLES2/gl2.h>

namespace pf {

namespace {

void colorWrites(bool on) {
    const GLboolean v = on ? GL_TRUE : GL_FALSE;
    glColorMask(v, v, v, v);
}

}  // namespace

void GlStencilClip::reset() {
    level_ = 0;
    mode_ = Mode::Off;
    apply();
}

void GlStencilClip::beginMask() {
    ++level_;
    mode_ = Mode::Mask;
    apply();
}

void GlStencilClip::beginClipped() {
    mode_ = level_ > 0 ? Mode::Clipped : Mode::Off;
    apply();
}

bool GlStencilClip::beginEnd() {
    if (level_ == 0) return false;
    glEnable(GL_STENCIL_TEST);
    colorWrites(false);
    glStencilMask(0xFF);
    // Passes where level - 1 < stencil, and writes level - 1 there.
    glStencilFunc(GL_LESS, level_ - 1, 0xFF);
    // With level_ at 2 the reference is 1: pixels holding 2 pass and become 1, while those holding
    // 0 or 1 stay.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    return true;
}

void GlStencilClip::finishEnd() {
    --level_;
    mode_ = level_ > 0 ? Mode::Clipped : Mode::Off;
    apply();
}

void GlStencilClip::apply() const {
    glStencilMask(0xFF);
    switch (mode_) {
        case Mode::Off:
            glDisable(GL_STENCIL_TEST);
            colorWrites(true);
            break;
        case Mode::Mask:
            // level_ was raised when the mask began: the enclosing level is level_ - 1.
            glEnable(GL_STENCIL_TEST);
            colorWrites(false);
            glStencilFunc(GL_EQUAL, level_ - 1, 0xFF);
            // Overlapping shapes of one mask raise a pixel once: it then holds level_, so the
            // equality test fails.
            glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
            break;
        case Mode::Clipped:
            glEnable(GL_STENCIL_TEST);
            colorWrites(true);
            glStencilFunc(GL_EQUAL, level_, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            break;
    }
}

}  // namespace pf
