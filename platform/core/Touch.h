#pragma once

#include "platform/base/Vec2.h"

namespace pf {

// One touch (or mouse press). viewLocation is in window pixels with y downward;
// location is the same point in drawing coordinates (design units, y upward).
struct Touch {
    int id = 0;
    Vec2 viewLocation;
    Vec2 location;
    Vec2 startLocation;  // drawing coordinates where the touch began
};

}  // namespace pf
