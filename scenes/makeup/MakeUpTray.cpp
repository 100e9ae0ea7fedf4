#include "scenes/makeup/MakeUpTray.h"

#include "platform/core/Actions.h"
#include "platform/core/Sprite.h"
#include "scenes/makeup/MakeUpPlacement.h"

namespace {

namespace place = game::makeup;

constexpr double kMoveSeconds = 0.2;
// Off its page a thumbnail waits off screen at the height of its place, with two
// exceptions: thumbnail 1 waits a little higher on page 2, and thumbnail 9 on pages 1 and 2
// takes the category's own waiting height (lipstick: 450).
constexpr double kPage2Thumb1WaitY = 720;
// Heights of places 1 and 2 after a send-away; place 0's is the category's own.
constexpr double kSendAwayY[3] = {0, 585, 450};
// The order the moves start in: the page brought in first. Send-away: 1 to 9.
constexpr int kStartOrder[4][MakeUpTray::kThumbs] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9},
    {1, 2, 3, 4, 5, 6, 7, 8, 9},
    {4, 5, 6, 7, 8, 9, 1, 2, 3},
    {7, 8, 9, 4, 5, 6, 1, 2, 3},
};

game::DesignPoint target(MakeUpTray::Move op, const MakeUpTray::Waits& waits, int k) {
    const int slot = (k - 1) % 3;
    if (op == MakeUpTray::Move::SendAway) {
        return {place::kOffScreenX, slot == 0 ? waits.sendAwayTopY : kSendAwayY[slot]};
    }
    const int page = static_cast<int>(op);
    if ((k - 1) / 3 + 1 == page) return {place::kSlotX, place::kSlotY[slot]};
    double waitY = place::kSlotY[slot];
    if (k == 1 && page == 2) waitY = kPage2Thumb1WaitY;
    if (k == MakeUpTray::kThumbs && page != 3) waitY = waits.thumb9WaitY;
    return {place::kOffScreenX, waitY};
}

}  // namespace

void MakeUpTray::addRows(game::NodeTable& rows, const game::Placement& thumbs) {
    for (int k = 1; k <= kThumbs; ++k) {
        rows.push_back(game::rowAt(thumbs_[static_cast<std::size_t>(k)], thumbs,
                                   game::DesignPoint{thumbs.at.x, place::kSlotY[(k - 1) % 3]}));
        rows.back().image = game::numbered(thumbs.image, k);
    }
}

void MakeUpTray::move(Move op, const Waits& waits, float sx, float sy) const {
    for (int k : kStartOrder[static_cast<int>(op)]) {
        const game::DesignPoint to = target(op, waits, k);
        thumb(k)->runAction(pf::moveTo(kMoveSeconds, game::placeAt(sx, sy, to.x, to.y)));
    }
}
