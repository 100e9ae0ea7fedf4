#include "platform/core/SolidRect.h"

#include "platform/core/Affine.h"
#include "platform/render/DrawList.h"

namespace pf {

std::unique_ptr<SolidRect> SolidRect::create(Size size, Color4B colour) {
    auto rect = std::make_unique<SolidRect>();
    rect->setContentSize(size);
    rect->setColor(colour);
    return rect;
}

// Colours are premultiplied by the opacity, as the sprites' are.
void SolidRect::draw(DrawList& out, const Affine& nodeToWorld) {
    const Size size = contentSize();
    const std::uint8_t a = opacity();
    if (size.width <= 0 || size.height <= 0 || a == 0) return;
    const Color4B c = color();
    const std::uint8_t r = premultiplied(c.r, a), g = premultiplied(c.g, a),
                       b = premultiplied(c.b, a);
    const auto corner = [&](float x, float y) {
        const Vec2 p = nodeToWorld.apply({x * size.width, y * size.height});
        return Vertex{p.x, p.y, x, 1.0f - y, r, g, b, a};
    };
    const Vertex quad[4] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    out.addQuad(nullptr, BlendFunc::normal(), quad);
}

}  // namespace pf
