#include "scenes/makeup/MakeUpPanel.h"

#include "scenes/makeup/MakeUpPlacement.h"

namespace {

namespace place = game::makeup;

// In `Tool` order.
const place::PanelPiece* const kPieces[MakeUpPanel::kTools] = {
    &place::kHairIcon,      &place::kLensIcon,       &place::kEyelinerIcon, &place::kEyelinerTool,
    &place::kEyeshadowIcon, &place::kEyeshadowBrush, &place::kEyelashIcon,  &place::kEyelashBrush,
    &place::kEyebrowIcon,   &place::kEyebrowBrush,   &place::kBlushIcon,    &place::kBlushBrush,
    &place::kLipsIcon,      &place::kEarringIcon,    &place::kTattooIcon,
};

// The previous button starts at the first phase, so it is built dimmed.
constexpr std::uint8_t kPrevButtonOpacity = 50;

}  // namespace

const place::PanelPiece& MakeUpPanel::piece(Tool t) {
    return *kPieces[static_cast<std::size_t>(t)];
}

void MakeUpPanel::addPanelRow(game::NodeTable& rows) {
    rows.push_back(game::rowAt(panelImage_, place::kToolPanel));
}

void MakeUpPanel::addToolRows(game::NodeTable& rows) {
    rows.push_back(game::rowAt(nextButton_, place::kNextButton));
    rows.push_back(game::rowAt(prevButton_, place::kPrevButton).withOpacity(kPrevButtonOpacity));
    for (std::size_t t = 0; t < tools_.size(); ++t) {
        rows.push_back(game::rowAt(tools_[t], kPieces[t]->start));
    }
}
