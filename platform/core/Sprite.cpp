#include "platform/core/Sprite.h"

#include <array>

#include "platform/core/Director.h"
#include "platform/io/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"

namespace pf {

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

std::unique_ptr<Sprite> Sprite::create(const std::string& file) {
    auto sprite = std::make_unique<Sprite>();
    sprite->setTexture(file);
    if (!sprite->init()) return nullptr;
    return sprite;
}

std::unique_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<Texture> texture) {
    auto sprite = std::make_unique<Sprite>();
    sprite->setTexture(std::move(texture));
    if (!sprite->init()) return nullptr;
    return sprite;
}

void Sprite::setTexture(const std::string& file) {
    std::shared_ptr<Texture> texture;
    if (hasDirector()) {
        texture = director().textureCache().load(file);
    } else {
        logTagged(LogLevel::Warning, "texture", "cannot load '%s': no director", file.c_str());
    }
    setTexture(std::move(texture));
    file_ = file;
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    if (texture) {
        file_ = texture->name();
        setContentSize({float(texture->width()), float(texture->height())});
    } else {
        file_.clear();
        setContentSize({});
    }
    texture_ = std::move(texture);
    drawingChanged();
}

// One quad over the content rectangle, or the image's outline inside it. Texture v runs
// down the image, so the bottom edge takes v = 1 (or 0 when flipped). The colour is the
// tint times the opacity, premultiplied. The outline's corners go through the same
// transform as the quad's, from the same local points where they lie on its edges.
void Sprite::draw(DrawList& out, const Affine& nodeToWorld) {
    const Size size = contentSize();
    if (!texture_ || size.width <= 0 || size.height <= 0) return;
    const float bottom = flippedY_ ? 0.0f : 1.0f;
    const float top = 1.0f - bottom;
    const std::uint8_t a = opacity();
    const Color4B tint = color();
    const std::uint8_t r = premultiplied(tint.r, a), g = premultiplied(tint.g, a),
                       b = premultiplied(tint.b, a);
    const auto corner = [&](float u, float v) {
        const float up = flippedY_ ? v : 1.0f - v;  // share of the height above the bottom
        const Vec2 p = nodeToWorld.apply({u * size.width, up * size.height});
        return Vertex{p.x, p.y, u, v, r, g, b, a};
    };
    const Vertex quad[4] = {corner(0, bottom), corner(1, bottom), corner(1, top), corner(0, top)};
    std::array<Vertex, Outline::kMaxCorners> tight;
    const auto outline = texture_->outline().corners();
    for (size_t i = 0; i < outline.size(); ++i) tight[i] = corner(outline[i].u, outline[i].v);
    out.addSprite(texture_, blend_, quad, {tight.data(), outline.size()});
}

}  // namespace pf
