/*
 * Tests whether a girl's own hair would peep out beside the hair styles and prints what it finds
 * to stderr. Her hair is located by rendering her with and without it and comparing pixels, which
 * works only because all renders share one centre and size. It reports and returns nothing, so a
 * caller cannot act on the result.
 */
#include "dressup/OwnHairCheck.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "dressup/Body.h"
#include "dressup/Canvas.h"
#include "dressup/Face.h"

namespace dressup {

namespace {

// Head and shoulders, where all the hair is.
constexpr Point kAround{kFaceX, 770};
constexpr int kWidth = 300, kHeight = 380;
// Just under the full 255, so nearly opaque pixels count as covering.
constexpr std::uint32_t kSolid = 250;

std::vector<std::uint32_t> pixels(const Drawing& draw) {
    Image image = renderFixed(kAround, kWidth, kHeight, draw);
    cairo_surface_flush(image.surface);
    std::vector<std::uint32_t> words;
    const unsigned char* data = cairo_image_surface_get_data(image.surface);
    const int stride = cairo_image_surface_get_stride(image.surface);
    for (int y = 0; y < kHeight; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        // Copied row by row because the stride may be wider than the pixels, and because the
        // surface is destroyed below.
        words.insert(words.end(), row, row + kWidth);
    }
    cairo_surface_destroy(image.surface);
    return words;
}

std::uint32_t alpha(std::uint32_t w) {
    return w >> 24;
}

bool differs(std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 32; shift += 8) {
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) -
                     static_cast<int>((b >> shift) & 0xFF)) > 6)
            return true;
    }
    return false;
}

}  // namespace

void reportOwnHairShowing() {
    std::vector<std::vector<std::uint32_t>> styles;
    // Starts at variant 2, hence the s + 2 in the message.
    for (int v = 2; v <= kFaceVariants; ++v)
        styles.push_back(pixels([v](cairo_t* cr) { drawHair(cr, v); }));
    for (const assetgen::Girl* g : assetgen::kGirls) {
        const auto with = pixels([g](cairo_t* cr) { drawGirl(cr, *g); });
        const auto without = pixels([g](cairo_t* cr) { drawGirl(cr, *g, OwnHairShown::No); });
        // Her arm layer lies over her body image: what it covers does not show.
        const auto arms = pixels([g](cairo_t* cr) { drawGirlArms(cr, *g); });
        for (size_t s = 0; s < styles.size(); ++s) {
            int count = 0;
            size_t first = 0;
            for (size_t i = 0; i < with.size(); ++i) {
                const bool ownHair = alpha(with[i]) >= kSolid && alpha(arms[i]) < kSolid &&
                                     differs(with[i], without[i]);
                // The increment runs only for uncovered pixels, and the first of them sets the
                // position.
                if (ownHair && alpha(styles[s][i]) < kSolid && count++ == 0) first = i;
            }
            if (count == 0) continue;
            // Turns the index into figure coordinates at the pixel's centre, with rows counting
            // down from the top: index 0 gives y = 770 + 190 - 0.5 = 959.5.
            const double x = kAround.x - kWidth / 2.0 + static_cast<double>(first % kWidth) + 0.5;
            const double y = kAround.y + kHeight / 2.0 - static_cast<double>(first / kWidth) - 0.5;
            std::fprintf(stderr,
                         "assetgen: dressup: %s's own hair shows beside hair style %zu at %d "
                         "pixels, first at (%.1f, %.1f)\n",
                         g->name, s + 2, count, x, y);
        }
    }
}

}  // namespace dressup
