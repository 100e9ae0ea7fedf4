/*
 * Turns the time elapsed since start into the opacity of a black quad, which peaks at the midpoint
 * of the fade.
 */
#include "platform/core/Fade.h"

#include <algorithm>
#include <cmath>

#include "platform/render/DrawList.h"

namespace pf {

void Fade::start(double seconds) {
    duration_ = seconds;
    elapsed_ = 0.0;
    active_ = true;
}

bool Fade::finished() const {
    // The tolerance absorbs rounding in the summed steps, which could otherwise cost one more
    // frame.
    return elapsed_ + 1e-6 >= duration_;
}

float Fade::curtainAlpha() const {
    if (duration_ <= 0.0) return 0.0f;
    const double half = duration_ * 0.5;
    // With a duration of 2, half is 1: at 0.5 elapsed alpha is 0.5 / 1 = 0.5, and at 1.5 it is (2
    // - 1.5) / 1 = 0.5 again.
    const double alpha = showsOldScene() ? elapsed_ / half : (duration_ - elapsed_) / half;
    return static_cast<float>(std::clamp(alpha, 0.0, 1.0));
}

void Fade::drawCurtain(DrawList& out, Size visible) const {
    const auto a = static_cast<std::uint8_t>(std::lround(curtainAlpha() * 255.0f));
    if (a == 0) return;
    const float w = visible.width;
    const float h = visible.height;
    const Vertex corners[4] = {{0, 0, 0, 1, 0, 0, 0, a},
                               {w, 0, 1, 1, 0, 0, 0, a},
                               {w, h, 1, 0, 0, 0, 0, a},
                               {0, h, 0, 0, 0, 0, 0, a}};
    out.addQuad(nullptr, BlendFunc::normal(), corners);
}

}  // namespace pf
