#include "host/SolidQuad.h"

#include "platform/render/DrawList.h"

namespace host {

// The list's colours are premultiplied.
void addSolidQuad(pf::DrawList& list, const pf::Rect& rect, pf::Color4B colour) {
    const auto premultiplied = [&](std::uint8_t channel) {
        return static_cast<std::uint8_t>((channel * colour.a + 127) / 255);
    };
    const std::uint8_t r = premultiplied(colour.r);
    const std::uint8_t g = premultiplied(colour.g);
    const std::uint8_t b = premultiplied(colour.b);
    const pf::Vertex corners[4] = {
        {rect.minX(), rect.minY(), 0, 1, r, g, b, colour.a},
        {rect.maxX(), rect.minY(), 1, 1, r, g, b, colour.a},
        {rect.maxX(), rect.maxY(), 1, 0, r, g, b, colour.a},
        {rect.minX(), rect.maxY(), 0, 0, r, g, b, colour.a},
    };
    list.addQuad(nullptr, pf::BlendFunc::normal(), corners);
}

}  // namespace host
