#include "scenes/dressup/DressUpPanel.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

#include "app/Sound.h"
#include "platform/core/Sprite.h"
#include "scenes/dressup/DressUpPlacement.h"

namespace {

using N = DressUpPanel::Nodes;

// The buttons of each page, top slot first (their images in the placement).
const DressUpPanel::Button kPage1[] = {&N::hairButton, &N::dressButton, &N::glovesButton,
                                       &N::bagButton, &N::braceletButton};
const DressUpPanel::Button kPage2[] = {&N::topButton, &N::bottomButton, &N::coatButton,
                                       &N::necklaceButton, &N::shoesButton};
static_assert(std::size(kPage1) == std::size(wardrobe::kSlotY) &&
              std::size(kPage2) == std::size(wardrobe::kSlotY));

constexpr std::uint8_t kDimmed = 100;
constexpr std::uint8_t kFull = 255;
constexpr const char* kArrowSound = "Button.mp3";

}  // namespace

game::NodeTable DressUpPanel::rows(Nodes& n) {
    using wardrobe::kButtonZ;
    using wardrobe::kSlotX;
    using wardrobe::kSlotY;
    game::NodeTable rows = {
        game::rowAt(n.sidePanel, wardrobe::kSidePanel),
        game::rowAt(n.downArrow, wardrobe::kDownArrow),
        game::rowAt(n.upArrow, wardrobe::kUpArrow),
    };
    for (std::size_t i = 0; i < std::size(kSlotY); ++i)
        rows.push_back({n.*kPage1[i], wardrobe::kPage1Buttons[i], kSlotX, kSlotY[i], kButtonZ});
    for (std::size_t i = 0; i < std::size(kSlotY); ++i)
        rows.push_back({n.*kPage2[i], wardrobe::kPage2Buttons[i], kSlotX, -kSlotY[i], kButtonZ});
    return rows;
}

void DressUpPanel::start(float sx, float sy, std::function<void(pf::Node*)> pulse) {
    sx_ = sx;
    sy_ = sy;
    pulse_ = std::move(pulse);
    pager_ = game::Pager({.first = 1,
                          .last = 2,
                          .start = 1,
                          .back = n_.upArrow,
                          .forward = n_.downArrow,
                          .dimmed = kDimmed,
                          .full = kFull});
}

void DressUpPanel::pressDown() {
    using Side = game::Pager::Side;
    game::playEffect(kArrowSound);
    pager_.light(Side::Back);
    pulse_(n_.downArrow);
    const game::Pager::Step step = pager_.forward();
    if (step.moved) {
        showPage(step.to);
    } else {
        pager_.dim(Side::Forward);
    }
}

void DressUpPanel::pressUp() {
    using Side = game::Pager::Side;
    game::playEffect(kArrowSound);
    pulse_(n_.upArrow);
    pager_.light(Side::Forward);
    const game::Pager::Step step = pager_.back();
    if (step.moved) {
        showPage(step.to);
    } else {
        pager_.dim(Side::Back);
    }
}

// Page 2 comes up from below and sends page 1 down; page 1 comes back and sends page 2
// above the screen.
void DressUpPanel::showPage(int page) const {
    using wardrobe::kSlotX;
    using wardrobe::kSlotY;
    const auto slot = [this](float y) { return pf::Vec2(sx_ * kSlotX, sy_ * y); };
    for (std::size_t i = 0; i < std::size(kSlotY); ++i) {
        pf::Sprite* one = n_.*kPage1[i];
        pf::Sprite* two = n_.*kPage2[i];
        if (page == 2) {
            one->setPosition(slot(-kSlotY[i]));
            two->setPosition(slot(kSlotY[i]));
        } else {
            one->setPosition(slot(kSlotY[i]));
            two->setPosition(slot(wardrobe::kAboveScreenY));
        }
    }
}

// In the order the photo hides them: frame, arrows, then the buttons in the order of the
// category list (hair, dress, coat, top, bottom, necklace, shoes, gloves, bag, bracelet).
void DressUpPanel::setVisible(bool visible) const {
    const Button order[] = {&N::sidePanel,      &N::downArrow,   &N::upArrow,      &N::hairButton,
                            &N::dressButton,    &N::coatButton,  &N::topButton,    &N::bottomButton,
                            &N::necklaceButton, &N::shoesButton, &N::glovesButton, &N::bagButton,
                            &N::braceletButton};
    for (Button b : order) (n_.*b)->setVisible(visible);
}
