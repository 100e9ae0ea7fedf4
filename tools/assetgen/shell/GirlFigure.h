#pragma once

#include <cairo.h>

#include "common/Girls.h"

namespace assetgen::shell {

enum class Pose { Relaxed, Waving };

// A standing girl, head to toe, in the 240 x 600 box whose top-left corner is the user
// space origin (y down). The caller scales and places the box.
inline constexpr double kFigureWidth = 240;
inline constexpr double kFigureHeight = 600;

void drawStandingGirl(cairo_t* cr, const Girl& girl, Pose pose);

}  // namespace assetgen::shell
