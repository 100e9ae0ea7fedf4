#include "host/WindowGate.h"

#include "host/DotFont.h"
#include "host/GateLayout.h"
#include "host/SolidQuad.h"
#include "platform/core/Director.h"

namespace host {
namespace {

constexpr pf::Color4B kDimmed{0, 0, 0, 150};
constexpr pf::Color4B kPanel{255, 250, 242, 255};
constexpr pf::Color4B kInk{46, 40, 70, 255};
constexpr pf::Color4B kButton{72, 112, 200, 255};
constexpr pf::Color4B kCloseButton{200, 70, 80, 255};
constexpr pf::Color4B kLabel{255, 255, 255, 255};

// One character, centred on `box`.
void addLabel(pf::DrawList& list, const std::string& label, const pf::Rect& box, float dot) {
    const float width = dotfont::widthOf(label, dot);
    const float height = dot * dotfont::kRows;
    dotfont::addText(
        list, label,
        {box.minX() + (box.size.width - width) / 2, box.maxY() - (box.size.height - height) / 2},
        dot, kLabel);
}

}  // namespace

WindowGate::WindowGate(std::mt19937::result_type seed, GatePause::Clock clock)
    : gate_(*this, seed, std::move(clock)) {}

WindowGate::~WindowGate() {
    if (showing_) hide();
}

void WindowGate::ask(std::function<void(bool admitted)> answered) {
    gate_.ask(std::move(answered));
}

void WindowGate::show(const std::string& title, const std::string& text, bool digits) {
    title_ = title;
    text_ = text;
    digits_ = digits;
    if (!showing_) pressed_ = kNothing;
    showing_ = true;
    if (pf::hasDirector()) pf::director().showOverlay(this);
}

void WindowGate::hide() {
    showing_ = false;
    pressed_ = kNothing;
    if (pf::hasDirector() && pf::director().overlay() == this) pf::director().showOverlay(nullptr);
}

void WindowGate::draw(pf::DrawList& list, pf::Size visible) {
    drawnFor_ = visible;
    const GateLayout layout(visible);
    addSolidQuad(list, layout.whole, kDimmed);
    addSolidQuad(list, layout.panel, kPanel);
    const float titleDot = layout.titleDot(title_.size());
    dotfont::addText(list, title_, layout.titleAt(titleDot), titleDot, kInk);
    addSolidQuad(list, layout.close, kCloseButton);
    addLabel(list, "X", layout.close, GateLayout::kDigitDot);
    pf::Vec2 line{layout.text.minX(), layout.text.maxY()};
    for (const std::string& l : dotfont::wrap(text_, layout.textColumns())) {
        dotfont::addText(list, l, line, GateLayout::kTextDot, kInk);
        line.y -= GateLayout::kTextDot * dotfont::kLineAdvance;
    }
    if (!digits_) return;
    for (int d = 0; d < 10; ++d) {
        const pf::Rect& box = layout.digits[static_cast<std::size_t>(d)];
        addSolidQuad(list, box, kButton);
        addLabel(list, std::to_string(d), box, GateLayout::kDigitDot);
    }
}

int WindowGate::targetAt(pf::Vec2 location) const {
    const GateLayout layout(drawnFor_);
    if (layout.close.containsPoint(location)) return kClose;
    if (!digits_) return kNothing;
    const int digit = layout.digitAt(location);
    return digit >= 0 ? digit : kNothing;
}

void WindowGate::touch(TouchPhase phase, pf::Vec2 location) {
    switch (phase) {
        case TouchPhase::Began:
            pressed_ = targetAt(location);
            return;
        case TouchPhase::Moved:
            return;
        case TouchPhase::Cancelled:
            pressed_ = kNothing;
            return;
        case TouchPhase::Ended:
            break;
    }
    const int target = targetAt(location) == pressed_ ? pressed_ : kNothing;
    pressed_ = kNothing;
    if (target == kClose) {
        gate_.close();
    } else if (target != kNothing) {
        gate_.digit(target);
    }
}

void WindowGate::key(pf::KeyCode key, bool pressed) {
    if (key == pf::KeyCode::Back && !pressed) gate_.close();
}

}  // namespace host
