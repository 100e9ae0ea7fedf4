#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/base/Color.h"
#include "platform/core/Rect.h"
#include "platform/io/Image.h"
#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"

namespace render_test {

inline constexpr pf::Color4B kRed{255, 0, 0, 255};
inline constexpr pf::Color4B kGreen{0, 255, 0, 255};
inline constexpr pf::Color4B kBlue{0, 0, 255, 255};
inline constexpr pf::Color4B kWhite{255, 255, 255, 255};
inline constexpr pf::Color4B kBlack{0, 0, 0, 255};
inline constexpr pf::Color4B kClear{0, 0, 0, 0};

inline std::shared_ptr<pf::Texture> solidTexture(int w, int h, pf::Color4B c,
                                                 const char* name = "solid") {
    return pf::Texture::fromImage(pf::Image::filled(w, h, c), name);
}

// An image whose top `topRows` rows are `top` and the rest `bottom`.
inline pf::Image twoBands(int w, int h, int topRows, pf::Color4B top, pf::Color4B bottom) {
    pf::Image image = pf::Image::filled(w, h, bottom);
    for (int y = 0; y < topRows; ++y) {
        for (int x = 0; x < w; ++x) image.setPixel(x, y, top);
    }
    return image;
}

// A quad over `r` (units, y up) showing the whole texture (upside down with flipV).
inline void addRect(pf::DrawList& list, const std::shared_ptr<pf::Texture>& texture,
                    pf::BlendFunc blend, pf::Rect r, bool flipV = false) {
    const float top = flipV ? 1.0f : 0.0f;
    const float bottom = 1.0f - top;
    const pf::Vertex corners[4] = {{r.minX(), r.minY(), 0, bottom, 255, 255, 255, 255},
                                   {r.maxX(), r.minY(), 1, bottom, 255, 255, 255, 255},
                                   {r.maxX(), r.maxY(), 1, top, 255, 255, 255, 255},
                                   {r.minX(), r.maxY(), 0, top, 255, 255, 255, 255}};
    list.addQuad(texture, blend, corners);
}

inline bool near(pf::Color4B a, pf::Color4B b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

inline std::string describe(pf::Color4B c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ", " + std::to_string(c.a) + ")";
}

// Every pixel of the w x h block at column x, row y (rows counted from the top) is `expected`.
inline ::testing::AssertionResult regionIs(const pf::Image& image, int x, int y, int w, int h,
                                           pf::Color4B expected, int tolerance = 2) {
    if (image.empty() || x < 0 || y < 0 || x + w > image.width || y + h > image.height) {
        return ::testing::AssertionFailure()
               << "region outside the " << image.width << " x " << image.height << " image";
    }
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) {
            if (!near(image.pixel(col, row), expected, tolerance)) {
                return ::testing::AssertionFailure()
                       << "pixel (" << col << ", " << row << ") is "
                       << describe(image.pixel(col, row)) << ", expected " << describe(expected);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Names parameterised cases by their `name` field (letters and digits only).
struct CaseName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return info.param.name;
    }
};

inline ::testing::AssertionResult pixelIs(const pf::Image& image, int x, int y,
                                          pf::Color4B expected, int tolerance = 2) {
    return regionIs(image, x, y, 1, 1, expected, tolerance);
}

// Two pictures of the same size, pixel for pixel the same; the first three differences are
// reported with what each way (`wayA` drew `a`, `wayB` drew `b`) gave there.
inline void expectSamePixels(const pf::Image& a, const pf::Image& b, const std::string& what,
                             const char* wayA, const char* wayB) {
    ASSERT_FALSE(a.empty()) << what;
    ASSERT_EQ(a.rgba.size(), b.rgba.size()) << what;
    int differing = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            if (++differing <= 3) {
                ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") is "
                              << describe(b.pixel(x, y)) << " " << wayB << ", "
                              << describe(a.pixel(x, y)) << " " << wayA;
            }
        }
    }
    EXPECT_EQ(differing, 0) << what;
}

}  // namespace render_test
