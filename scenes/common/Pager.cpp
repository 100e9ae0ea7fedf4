#include "scenes/common/Pager.h"

#include "platform/core/Node.h"

namespace game {

Pager::Pager(const Config& config) : config_(config), index_(config.start) {}

Pager::Step Pager::step(int delta) {
    const int from = index_;
    const int attempted = from + delta;
    if (inRange(from) && inRange(attempted)) {
        index_ = attempted;
        return {from, attempted, attempted, true};
    }
    index_ = delta > 0 ? config_.last : config_.first;
    return {from, attempted, index_, false};
}

pf::Node* Pager::button(Side side) const {
    return side == Side::Back ? config_.back : config_.forward;
}

void Pager::dim(Side side) const {
    if (pf::Node* b = button(side)) b->setOpacity(config_.dimmed);
}

void Pager::light(Side side) const {
    if (pf::Node* b = button(side)) b->setOpacity(config_.full);
}

void Pager::showEnds() const {
    if (index_ == config_.first) {
        dim(Side::Back);
    } else {
        light(Side::Back);
    }
    if (index_ == config_.last) {
        dim(Side::Forward);
    } else {
        light(Side::Forward);
    }
}

}  // namespace game
