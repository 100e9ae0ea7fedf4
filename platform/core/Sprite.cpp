#include "platform/core/Sprite.h"

#include "platform/core/Director.h"
#include "platform/io/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/TextureCache.h"

namespace pf {

namespace {

std::uint8_t times(std::uint8_t channel, std::uint8_t opacity) {
    return static_cast<std::uint8_t>((unsigned(channel) * opacity + 127u) / 255u);
}

}  // namespace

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
}

// One quad over the content rectangle. Texture v runs down the image, so the bottom edge
// takes v = 1 (or 0 when flipped). The colour is the tint times the opacity, premultiplied.
void Sprite::draw(DrawList& out, const Affine& nodeToWorld) {
    const Size size = contentSize();
    if (!texture_ || size.width <= 0 || size.height <= 0) return;
    const float bottom = flippedY_ ? 0.0f : 1.0f;
    const float top = 1.0f - bottom;
    const std::uint8_t a = opacity();
    const Color4B tint = color();
    const std::uint8_t r = times(tint.r, a), g = times(tint.g, a), b = times(tint.b, a);
    const Vec2 p0 = nodeToWorld.apply({0, 0});
    const Vec2 p1 = nodeToWorld.apply({size.width, 0});
    const Vec2 p2 = nodeToWorld.apply({size.width, size.height});
    const Vec2 p3 = nodeToWorld.apply({0, size.height});
    const Vertex corners[4] = {{p0.x, p0.y, 0, bottom, r, g, b, a},
                               {p1.x, p1.y, 1, bottom, r, g, b, a},
                               {p2.x, p2.y, 1, top, r, g, b, a},
                               {p3.x, p3.y, 0, top, r, g, b, a}};
    out.addQuad(texture_, blend_, corners);
}

}  // namespace pf
