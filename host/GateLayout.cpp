#include "host/GateLayout.h"

#include <algorithm>
#include <string>

#include "host/DotFont.h"

namespace host {

GateLayout::GateLayout(pf::Size visible)
    : whole(0, 0, visible.width, visible.height),
      panel(kMargin, kMargin, visible.width - 2 * kMargin, visible.height - 2 * kMargin) {
    close = {panel.maxX() - kPadding - kCloseSide, panel.maxY() - kPadding - kCloseSide, kCloseSide,
             kCloseSide};
    titleWidth = close.minX() - kPadding - (panel.minX() + kPadding);
    const float inner = panel.size.width - 2 * kPadding;
    const float width = (inner - kGap * (kDigitsPerRow - 1)) / kDigitsPerRow;
    for (int d = 0; d < 10; ++d) {
        const int row = d / kDigitsPerRow;  // 0 to 4 on the upper row
        const int column = d % kDigitsPerRow;
        const float x = panel.minX() + kPadding + static_cast<float>(column) * (width + kGap);
        const float y =
            panel.minY() + kPadding + static_cast<float>(1 - row) * (kButtonHeight + kGap);
        digits[static_cast<std::size_t>(d)] = {x, y, width, kButtonHeight};
    }
    const float textBottom = digits[0].maxY() + kPadding;
    const float textTop = close.minY() - kPadding;
    text = {panel.minX() + kPadding, textBottom, inner, textTop - textBottom};
}

int GateLayout::digitAt(pf::Vec2 point) const {
    for (int d = 0; d < 10; ++d) {
        if (digits[static_cast<std::size_t>(d)].containsPoint(point)) return d;
    }
    return -1;
}

float GateLayout::titleDot(std::size_t characters) const {
    const float width = dotfont::widthOf(std::string(characters, ' '), 1.0f);
    return width > 0 ? std::min(kTitleDot, titleWidth / width) : kTitleDot;
}

pf::Vec2 GateLayout::titleAt(float dot) const {
    return {panel.minX() + kPadding, close.maxY() - (kCloseSide - dot * dotfont::kRows) / 2};
}

int GateLayout::textColumns() const {
    return static_cast<int>((text.size.width + kTextDot) / (kTextDot * dotfont::kAdvance));
}

}  // namespace host
