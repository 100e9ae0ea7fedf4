/*
 * Tells where a placed image lies and which pixel it shows at a design point. pictureOf decodes
 * and caches the files; boxOf scales the picture's size around its centre, and pixelAt goes the
 * other way, from design point to pixel.
 */
#include "assets/Placement.h"

#include <cmath>
#include <map>
#include <memory>

#include "assets/AssetCatalog.h"

namespace assets_test {

// A failed decode is cached as null and not tried again. The cache owns the pictures, so callers
// must not delete them.
const Picture* pictureOf(const std::string& file) {
    static std::map<std::string, std::unique_ptr<Picture>> cache;
    auto it = cache.find(file);
    if (it == cache.end()) {
        auto decoded = decodePng(resourcePath(file));
        it = cache.emplace(file, decoded ? std::make_unique<Picture>(std::move(*decoded)) : nullptr)
                 .first;
    }
    return it->second.get();
}

bool boxOf(const Placed& p, Box& box) {
    const Picture* picture = pictureOf(p.file);
    if (!picture) return false;
    const double w = picture->width * p.sx, h = picture->height * p.sy;
    box = {p.x - w / 2, p.y - h / 2, p.x + w / 2, p.y + h / 2};
    return true;
}

bool meet(const Box& a, const Box& b) {
    return a.right >= b.left && b.right >= a.left && a.top >= b.bottom && b.top >= a.bottom;
}

int alphaAt(const Placed& p, const Picture& picture, double designX, double designY) {
    return pixelAt(p, picture, designX, designY).a;
}

Pixel pixelAt(const Placed& p, const Picture& picture, double designX, double designY) {
    // floor, not a plain cast: -0.3 must become -1 and fall outside, where a cast would give
    // column 0.
    const int px = static_cast<int>(std::floor((designX - p.x) / p.sx + picture.width / 2.0));
    const int py = static_cast<int>(std::floor((p.y - designY) / p.sy + picture.height / 2.0));
    if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) return {};
    const size_t index =
        static_cast<size_t>(py) * static_cast<size_t>(picture.width) + static_cast<size_t>(px);
    const std::uint8_t* at = &picture.rgba[index * 4];
    return {at[0], at[1], at[2], at[3]};
}

}  // namespace assets_test
