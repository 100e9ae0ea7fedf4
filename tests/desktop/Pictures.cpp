/*
 * Measures how much of a sprite a window picture shows, and how far two pictures differ on a
 * sprite or away from all of them. Design points have y up while pixel rows count down, so y is
 * turned round before a pixel is read. Where two pictures are compared, the second is read at the
 * first one's coordinates, so both need the same size.
 */
#include "Pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace desktop_test {

namespace {

// The picture's column and row of the sprite's top-left pixel.
void corner(const pf::Image& picture, Placed s, int& left, int& top) {
    // Half the size is taken off the centre: a width of 100 at x 384 gives left 334. In a picture
    // 1024 high, a height of 200 at y 512 gives top 1024 - 612 = 412.
    left = static_cast<int>(std::lround(s.x - static_cast<float>(s.image->width) / 2));
    top = picture.height -
          static_cast<int>(std::lround(s.y + static_cast<float>(s.image->height) / 2));
}

// Calls `visit(spriteX, spriteY, pictureX, pictureY)` for each opaque sprite pixel that lies
// on the picture; returns how many there were.
long forOpaquePixels(const pf::Image& picture, Placed s,
                     const std::function<void(int, int, int, int)>& visit) {
    int left = 0;
    int top = 0;
    corner(picture, s, left, top);
    long visited = 0;
    for (int j = 0; j < s.image->height; ++j) {
        for (int i = 0; i < s.image->width; ++i) {
            const int px = left + i;
            const int py = top + j;
            // Pixels beyond the picture's edge are left out of the total too, so a sprite that is
            // partly outside can still reach a share of 1.
            if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) continue;
            if (s.image->pixel(i, j).a != 255) continue;
            ++visited;
            visit(i, j, px, py);
        }
    }
    return visited;
}

// With nothing to count the share is 0. For a sprite wholly off the picture that reads as "not
// shown" in one comparison but as "no difference" in another.
double share(long part, long whole) {
    return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

}  // namespace

bool near(pf::Color4B a, pf::Color4B b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

pf::Color4B pixelAt(const pf::Image& picture, float x, float y) {
    const int px = static_cast<int>(std::floor(x));
    // Row 0 is the top: at height 1024, y 0.5 is row 1023 and y 1023.5 is row 0. The point must
    // have y from 0 to below the height, and x likewise within the width.
    const int py = picture.height - 1 - static_cast<int>(std::floor(y));
    return picture.pixel(px, py);
}

double shownShare(const pf::Image& picture, Placed sprite, int tolerance) {
    long shown = 0;
    const long all = forOpaquePixels(picture, sprite, [&](int i, int j, int px, int py) {
        if (near(picture.pixel(px, py), sprite.image->pixel(i, j), tolerance)) ++shown;
    });
    return share(shown, all);
}

double differingShare(const pf::Image& picture, const pf::Image& reference, Placed sprite,
                      int tolerance) {
    long differing = 0;
    const long all = forOpaquePixels(picture, sprite, [&](int, int, int px, int py) {
        if (!near(picture.pixel(px, py), reference.pixel(px, py), tolerance)) ++differing;
    });
    return share(differing, all);
}

double differingShareOutside(const pf::Image& a, const pf::Image& b,
                             const std::vector<Placed>& sprites, int tolerance) {
    std::vector<bool> covered(static_cast<std::size_t>(a.width) * a.height, false);
    for (const Placed& s : sprites) {
        int left = 0;
        int top = 0;
        corner(a, s, left, top);
        for (int py = std::max(top, 0); py < std::min(top + s.image->height, a.height); ++py) {
            for (int px = std::max(left, 0); px < std::min(left + s.image->width, a.width); ++px) {
                // The whole rectangle is marked, transparent pixels included. Overlapping sprites
                // set the same flag, so no pixel is left out twice.
                covered[static_cast<std::size_t>(py) * a.width + px] = true;
            }
        }
    }
    long differing = 0;
    long all = 0;
    for (int py = 0; py < a.height; ++py) {
        for (int px = 0; px < a.width; ++px) {
            if (covered[static_cast<std::size_t>(py) * a.width + px]) continue;
            ++all;
            if (!near(a.pixel(px, py), b.pixel(px, py), tolerance)) ++differing;
        }
    }
    return share(differing, all);
}

}  // namespace desktop_test
