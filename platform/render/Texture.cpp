#include "platform/render/Texture.h"

#include <utility>

#include "platform/base/Color.h"

namespace pf {

namespace {

// Ids are handed out once per process and never reused; released ones wait here until the
// backend asks for them. The renderer runs on the frame thread only, so no lock.
std::uint64_t nextTextureId = 1;

// Never destroyed, so that textures outliving static destruction can still report.
std::vector<std::uint64_t>& releasedIds() {
    static auto* ids = new std::vector<std::uint64_t>();
    return *ids;
}

}  // namespace

std::shared_ptr<Texture> Texture::fromImage(const Image& straightAlpha, std::string name) {
    Image copy = straightAlpha;
    premultiply(copy);
    // Must come before the move below, which takes the pixels out of the copy.
    const Outline outline = Outline::of(copy);
    return fromPremultiplied(std::move(copy), std::move(name), outline);
}

std::shared_ptr<Texture> Texture::fromPremultiplied(Image&& premultiplied, std::string name,
                                                    Outline outline) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->outline_ = outline;
    texture->id_ = nextTextureId++;
    texture->name_ = std::move(name);
    // An empty image still yields a texture with an id and name, but its size stays 0 by 0, so
    // restorePixels refuses it.
    if (premultiplied.empty()) return texture;
    texture->width_ = premultiplied.width;
    texture->height_ = premultiplied.height;
    texture->pixels_ = std::move(premultiplied.rgba);
    return texture;
}

void Texture::premultiply(Image& image) {
    std::uint8_t* p = image.rgba.data();
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        const std::uint8_t a = p[i + 3];
        if (a == 255) continue;
        p[i] = premultiplied(p[i], a);
        p[i + 1] = premultiplied(p[i + 1], a);
        p[i + 2] = premultiplied(p[i + 2], a);
    }
}

std::shared_ptr<Texture> Texture::renderTarget(int width, int height, std::string name) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->id_ = nextTextureId++;
    texture->name_ = std::move(name);
    texture->width_ = width > 0 ? width : 0;
    texture->height_ = height > 0 ? height : 0;
    texture->renderTarget_ = true;
    return texture;
}

bool Texture::restorePixels(std::vector<std::uint8_t>&& premultiplied) {
    // Widened before multiplying so that the product is not computed in int; a 2 by 3 image
    // expects 24 bytes.
    const size_t expected = static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4;
    if (renderTarget_ || expected == 0 || premultiplied.size() != expected) return false;
    pixels_ = std::move(premultiplied);
    return true;
}

Texture::~Texture() {
    releasedIds().push_back(id_);
}

std::vector<std::uint64_t> Texture::takeReleasedIds() {
    std::vector<std::uint64_t> ids;
    // The swap leaves the shared list empty, so each id is handed over once.
    ids.swap(releasedIds());
    return ids;
}

}  // namespace pf
