/*
 * Checks a command's two blend factors against those GLES2 accepts and replaces the whole pair
 * with the normal blend if either one fails.
 */
#include "platform/render/gl/GlBlend.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>

namespace pf {

namespace {

constexpr std::array<std::uint32_t, 14> kFactors = {
    GL_ZERO,           GL_ONE,
    GL_SRC_COLOR,      GL_ONE_MINUS_SRC_COLOR,
    GL_DST_COLOR,      GL_ONE_MINUS_DST_COLOR,
    GL_SRC_ALPHA,      GL_ONE_MINUS_SRC_ALPHA,
    GL_DST_ALPHA,      GL_ONE_MINUS_DST_ALPHA,
    GL_CONSTANT_COLOR, GL_ONE_MINUS_CONSTANT_COLOR,
    GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA,
};

}  // namespace

bool isBlendFactor(std::uint32_t factor, bool asSource) {
    // GLES2 takes GL_SRC_ALPHA_SATURATE as a source factor only, so it is kept out of the table
    // both sides share.
    if (asSource && factor == GL_SRC_ALPHA_SATURATE) return true;
    return std::find(kFactors.begin(), kFactors.end(), factor) != kFactors.end();
}

BlendFunc drawableBlend(BlendFunc asked) {
    if (isBlendFactor(asked.src, true) && isBlendFactor(asked.dst, false)) return asked;
    return BlendFunc::normal();
}

}  // namespace pf
