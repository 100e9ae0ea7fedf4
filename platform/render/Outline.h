#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/io/Image.h"

namespace pf {

// A point of an image in texture coordinates: (0, 0) is its top-left corner, (1, 1) its
// bottom-right.
struct TexturePoint {
    float u = 0;
    float v = 0;
};

// The convex polygon (at most eight corners) a sprite of an image is drawn as in place of
// its full quad, so that the transparent margins around the picture cost no pixels.
//
// It encloses every texel with alpha above zero grown by kReach texels on each side: a
// bilinear sample sees texels up to one texel centre away (half a texel beyond the texel's
// own edge), so any point of the image outside the polygon samples only alpha-0 texels,
// which premultiplied are (0, 0, 0, 0). The extra texel is slack for the rounding of
// interpolated texture coordinates. Leaving such a point out changes no pixel under a blend
// that keeps the target where the source is clear (see BlendFunc::keepsTargetUnderClear).
//
// Corners run around the polygon in order and lie inside the image; corners on the image's
// edges are exactly 0 or 1, so that the polygon's edges there rasterize as the quad's do.
// An empty outline means "draw the quad": for images too small or too full for the polygon
// to save what its extra triangles cost, and for images with no visible texel at all.
class Outline {
  public:
    static constexpr int kMaxCorners = 8;
    static constexpr double kReach = 1.5;
    // A polygon is kept when it leaves out at least this many texels for each triangle it
    // has beyond the quad's two (and at least this many in all). Measured with Mesa's
    // llvmpipe: 300 sprites of a 128 x 128 disc drawn as octagons (17 % fewer texels, six
    // triangles each) take as long as their quads, so a triangle costs the rasterizer about
    // as much as 700 texels filled.
    static constexpr double kTexelsPerExtraTriangle = 1024;

    // Reads the alpha of premultiplied (or straight) RGBA pixels: one pass over the rows.
    static Outline of(const Image& image);

    bool empty() const { return count_ == 0; }
    std::span<const TexturePoint> corners() const { return {corners_.data(), count_}; }
    // Area in units of the whole image (1 = the quad).
    double area() const;

  private:
    std::array<TexturePoint, kMaxCorners> corners_{};
    std::size_t count_ = 0;
};

}  // namespace pf
