#pragma once

#include <string>

#include "support/Harness.h"

// A harness that also finds the small images of tests/fixtures/core: box_40x20.png,
// button_100x60.png, pressed_100x60.png, frame_1.png (10 x 10), frame_2.png (12 x 8) and
// broken.png (a PNG signature and nothing after it).
inline test::HarnessOptions coreFixtures(int frameWidth = 768, int frameHeight = 1024) {
    return {frameWidth, frameHeight, {std::string(MAKEOVER_FIXTURE_DIR) + "/core"}, nullptr};
}
