#include <gtest/gtest.h>

#include "platform/core/Rect.h"

namespace {

using pf::Rect;
using pf::Vec2;

struct PointCase {
    Vec2 point;
    bool inside;
};

// The rectangle (10, 20) to (110, 70).
TEST(RectTest, ContainsPointIncludesEdgesAndCorners) {
    const Rect rect(10, 20, 100, 50);
    const PointCase cases[] = {
        {{10, 45}, true},      {{110, 45}, true},     {{60, 20}, true},       {{60, 70}, true},
        {{10, 20}, true},      {{110, 70}, true},     {{10, 70}, true},       {{110, 20}, true},
        {{60, 45}, true},      {{9.999f, 45}, false}, {{110.01f, 45}, false}, {{60, 19.99f}, false},
        {{60, 70.01f}, false}, {{111, 71}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rect.containsPoint(c.point), c.inside) << c.point.x << ", " << c.point.y;
    }
}

struct BoxCase {
    Rect other;
    bool meets;
};

TEST(RectTest, IntersectsCountsBoxesThatOnlyTouch) {
    const Rect rect(0, 0, 10, 10);
    const BoxCase cases[] = {
        {{10, 0, 5, 5}, true},      // touches the right edge
        {{-5, 0, 5, 5}, true},      // touches the left edge
        {{0, 10, 5, 5}, true},      // touches the top edge
        {{10, 10, 5, 5}, true},     // touches a corner only
        {{2, 2, 2, 2}, true},       // inside
        {{-5, -5, 20, 20}, true},   // around
        {{10.5f, 0, 5, 5}, false},  // just right of it
        {{0, -5.5f, 5, 5}, false},  // just below it
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rect.intersectsRect(c.other), c.meets)
            << c.other.origin.x << ", " << c.other.origin.y;
        EXPECT_EQ(c.other.intersectsRect(rect), c.meets) << "symmetric";
    }
}

}  // namespace
