#pragma once

#include "platform/render/BlendFunc.h"

namespace pf {

// The blend actually handed to glBlendFunc for the factors a command asks for.
//
// Factors that are not GL blend factors never reach GL (they would raise
// GL_INVALID_ENUM and leave the previous blend in place, so what shows would depend on
// whatever was drawn before). Such a pair is drawn with the normal premultiplied blend
// ONE / ONE_MINUS_SRC_ALPHA. This is what the spa's face canvas needs: its display sprite
// asks for ZERO / 0x88F0 (0x88F0 is a renderbuffer format, not a blend factor), and the
// normal blend shows the canvas where it was not erased (alpha 1 covers what lies below)
// and lets the layers below show through where the brush erased it (alpha 0 adds nothing).
BlendFunc drawableBlend(BlendFunc asked);

bool isBlendFactor(std::uint32_t factor, bool asSource);

}  // namespace pf
