#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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

    // The GL texture that shows `texture`; 0 when it has nothing to show.
    GLuint textureFor(Texture& texture);
    // The storage of a render-target texture; null when GL cannot make it (logged once).
    const GlTarget* targetFor(const Texture& texture);
    // A 1 x 1 opaque white texture, for untextured (solid colour) triangles.
    GLuint white();

    void release(const std::vector<std::uint64_t>& ids);
    void releaseAll();

  private:
    GLuint upload(Texture& texture);
    bool createTarget(const Texture& texture, GlTarget& target);
    GLuint white_ = 0;
    std::unordered_map<std::uint64_t, GLuint> images_;
    std::unordered_map<std::uint64_t, GlTarget> targets_;
    std::unordered_set<std::uint64_t> failed_;  // targets GL refused; logged once
};

}  // namespace pf
