#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/Occlusion.h"

namespace pf {

class Texture;

// A canvas texture's GL storage: the colour texture, the framebuffer drawing into it and
// the stencil buffer clipping uses there.
struct GlTarget {
    GLuint texture = 0;
    GLuint framebuffer = 0;
    GLuint stencil = 0;
    int width = 0;
    int height = 0;
    OpaqueArea opaque;  // what of it holds only opaque pixels (cleared: nothing)
};

// A texture as drawn: its GL name (0 = nothing to show) and whether every texel is opaque
// (a canvas's: as far as what was drawn into it tells, see OpaqueArea).
struct GlImage {
    GLuint texture = 0;
    bool opaque = false;
};

// GL objects of textures, keyed by Texture::id(). Images are uploaded on first use (their
// pixels are then dropped from memory); canvas targets are created on first use, cleared
// to transparent. Objects of destroyed textures are freed when release() hears of them.
class GlTextureStore {
  public:
    GlTextureStore() = default;
    ~GlTextureStore();
    GlTextureStore(const GlTextureStore&) = delete;
    GlTextureStore& operator=(const GlTextureStore&) = delete;

    // The GL texture that shows `texture`.
    GlImage textureFor(Texture& texture);
    // The storage of a render-target texture; null when GL cannot make it (logged once).
    GlTarget* targetFor(const Texture& texture);
    // The storage made for the render target of id `id`; null when there is none.
    GlTarget* madeTarget(std::uint64_t id);
    // A 1 x 1 opaque white texture, for untextured (solid colour) triangles.
    GlImage white();

    // Filtering of the bound texture `texture`: nearest or linear, set only when it changes.
    void filterBound(GLuint texture, bool nearest);

    // Opaque images uploaded from now on are stored blue first (GL_BGRA_EXT) when `bgra`
    // (the window's own order, so that a copy onto it is a plain memory copy), else RGBA.
    void storeOpaqueImagesAsBgra(bool bgra) { opaqueAsBgra_ = bgra; }
    // A framebuffer reading the image texture `texture`, made on first use; 0 where GL
    // cannot read it so (then never asked of GL again).
    GLuint copySourceFor(GLuint texture);

    void release(const std::vector<std::uint64_t>& ids);
    void releaseAll();

  private:
    GlImage upload(Texture& texture);
    bool createTarget(const Texture& texture, GlTarget& target);
    void forgetCopySource(GLuint texture);
    GLuint white_ = 0;
    std::unordered_map<std::uint64_t, GlImage> images_;
    std::unordered_map<std::uint64_t, GlTarget> targets_;
    std::unordered_map<GLuint, bool> nearest_;        // textures now filtered nearest
    std::unordered_map<GLuint, GLuint> copySources_;  // texture -> framebuffer (0: refused)
    bool opaqueAsBgra_ = false;
    std::unordered_set<std::uint64_t> failed_;  // targets GL refused; logged once
};

}  // namespace pf
