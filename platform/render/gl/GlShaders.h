#pragma once

namespace pf::glsl {

// Each shader is written once, in words the two dialects below define: PF_ATTRIBUTE,
// PF_VARYING, PF_TEXTURE and PF_FRAG_COLOR.
struct Dialect {
    const char* vertexPreamble;
    const char* fragmentPreamble;
};

// OpenGL ES 2 and WebGL 1.
inline constexpr Dialect kEssl100{
    "#define PF_ATTRIBUTE attribute\n"
    "#define PF_VARYING varying\n",
    "#define PF_VARYING varying\n"
    "#define PF_TEXTURE texture2D\n"
    "#define PF_FRAG_COLOR gl_FragColor\n"};

// OpenGL ES 3 with GL_NV_shader_noperspective_interpolation. Everything is flat (w is 1 at
// every vertex), so interpolating without the perspective divide gives the same values but
// for its rounding, and a software rasterizer shades each pixel about a tenth faster. The
// game's shots and photos come out byte for byte the same; in a frame of 300 turned
// sprites one pixel in 25,000 moves by one level.
inline constexpr Dialect kEssl300Linear{
    "#version 300 es\n"
    "#extension GL_NV_shader_noperspective_interpolation : require\n"
    "#define PF_ATTRIBUTE in\n"
    "#define PF_VARYING noperspective out\n",
    "#version 300 es\n"
    "#extension GL_NV_shader_noperspective_interpolation : require\n"
    "#define PF_VARYING noperspective in\n"
    "#define PF_TEXTURE texture\n"
    "#define PF_FRAG_COLOR pf_fragColor\n"
    "out mediump vec4 pf_fragColor;\n"};

// Positions arrive in target units; u_projection maps them to clip space.
inline constexpr const char* kVertex = R"(
PF_ATTRIBUTE vec2 a_position;
PF_ATTRIBUTE vec2 a_texCoord;
PF_ATTRIBUTE vec4 a_color;
uniform vec4 u_projection;
PF_VARYING vec2 v_texCoord;
PF_VARYING vec4 v_color;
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
PF_VARYING vec2 v_texCoord;
PF_VARYING vec4 v_color;
void main() {
    PF_FRAG_COLOR = PF_TEXTURE(u_texture, v_texCoord) * v_color;
}
)";

// The common case of a sprite at full opacity and no tint: the texel as it is.
inline constexpr const char* kFragmentUntinted = PF_GLSL_FRAGMENT_PRECISION R"(
uniform sampler2D u_texture;
PF_VARYING vec2 v_texCoord;
void main() {
    PF_FRAG_COLOR = PF_TEXTURE(u_texture, v_texCoord);
}
)";

// For clip masks: fragments not above the threshold write nothing (not even stencil).
inline constexpr const char* kFragmentAlphaTest = PF_GLSL_FRAGMENT_PRECISION R"(
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
PF_VARYING vec2 v_texCoord;
PF_VARYING vec4 v_color;
void main() {
    vec4 color = PF_TEXTURE(u_texture, v_texCoord) * v_color;
    if (color.a <= u_alphaThreshold) discard;
    PF_FRAG_COLOR = color;
}
)";

#undef PF_GLSL_FRAGMENT_PRECISION

}  // namespace pf::glsl
