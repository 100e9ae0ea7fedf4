#pragma once

namespace pf::glsl {

// Positions arrive in target units; u_projection maps them to clip space.
inline constexpr const char* kVertex = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

// Texture coordinates of a large image need more than mediump where the GPU has it.
#define PF_GLSL_FRAGMENT_PRECISION        \
    "#ifdef GL_FRAGMENT_PRECISION_HIGH\n" \
    "precision highp float;\n"            \
    "#else\n"                             \
    "precision mediump float;\n"          \
    "#endif\n"

// Premultiplied texel times premultiplied vertex colour.
inline constexpr const char* kFragment = PF_GLSL_FRAGMENT_PRECISION R"(
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// The common case of a sprite at full opacity and no tint: the texel as it is.
inline constexpr const char* kFragmentUntinted = PF_GLSL_FRAGMENT_PRECISION R"(
uniform sampler2D u_texture;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

// For clip masks: fragments not above the threshold write nothing (not even stencil).
inline constexpr const char* kFragmentAlphaTest = PF_GLSL_FRAGMENT_PRECISION R"(
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    if (color.a <= u_alphaThreshold) discard;
    gl_FragColor = color;
}
)";

#undef PF_GLSL_FRAGMENT_PRECISION

}  // namespace pf::glsl
