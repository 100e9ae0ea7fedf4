/*
 * Draws nothing, but discards released texture ids each frame and answers target reads with zeroed
 * pixels of matching size.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Texture.h"

namespace pf {

void NullRenderer::beginFrame(int, int) {
    Texture::takeReleasedIds();
}

Image NullRenderer::readTarget(const Texture& target) {
    return {target.width(), target.height(),
            std::vector<std::uint8_t>(Image::byteCount(target.width(), target.height()), 0)};
}

}  // namespace pf
