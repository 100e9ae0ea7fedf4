/*
 * Turns one seeded random stream into game events. next() rolls a kind by its share, then draws
 * the points and frame counts that kind needs; somewhere() aims half its points at nodes on the
 * screen and leaves the rest to anywhere(). Every choice uses the same generator, so adding,
 * removing or reordering a draw changes all later events of a seed.
 */
#include "MonkeyEvents.h"

#include <vector>

#include "platform/core/Node.h"

namespace monkey {
namespace {

// Shares of the events, in percent, in Event::Kind order.
constexpr int kShare[] = {55, 15, 5, 20, 5};

// The centres, in world (drawing) units, of the visible nodes under `node`.
void collectCentres(const pf::Node& node, std::vector<pf::Vec2>& out) {
    // A hidden node hides its whole subtree. A node without size adds no centre, but its children
    // are still searched.
    if (!node.isVisible()) return;
    const pf::Size size = node.contentSize();
    if (size.width > 0 && size.height > 0) {
        out.push_back(node.nodeToWorldTransform().apply({size.width / 2, size.height / 2}));
    }
    for (const auto& child : node.children()) collectCentres(*child, out);
}

}  // namespace

// The names follow the order of Kind; Count has none and must not be passed.
const char* nameOf(Event::Kind kind) {
    static constexpr const char* kNames[] = {"tap", "drag", "back", "wait", "background"};
    return kNames[static_cast<int>(kind)];
}

int EventSource::between(int lowest, int highest) {
    return std::uniform_int_distribution<int>(lowest, highest)(random_);
}

pf::Vec2 EventSource::anywhere(const pf::Rect& visible) {
    std::uniform_real_distribution<float> x(visible.origin.x - 20,
                                            visible.origin.x + visible.size.width + 20);
    std::uniform_real_distribution<float> y(visible.origin.y - 20,
                                            visible.origin.y + visible.size.height + 20);
    // The braces fix the order, x before y, which replays rely on.
    return {x(random_), y(random_)};
}

pf::Vec2 EventSource::somewhere(const pf::Rect& visible, const pf::Node* screen) {
    if (screen != nullptr && between(0, 1) == 0) {
        std::vector<pf::Vec2> centres;
        collectCentres(*screen, centres);
        if (!centres.empty()) {
            return centres[static_cast<std::size_t>(between(0, int(centres.size()) - 1))];
        }
    }
    return anywhere(visible);
}

Event EventSource::next(const pf::Rect& visible, const pf::Node* screen) {
    // Walks the shares until the roll fits. A roll of 72 loses 55, then 15, and the 2 left is
    // under 5, so it means Back. The shares must add up to 100, or the walk could leave the table.
    int roll = between(0, 99);
    int kind = 0;
    while (roll >= kShare[kind]) roll -= kShare[kind++];
    Event e;
    e.kind = static_cast<Event::Kind>(kind);
    switch (e.kind) {
        case Event::Kind::Tap:
            e.from = e.to = somewhere(visible, screen);
            break;
        case Event::Kind::Drag:
            e.from = somewhere(visible, screen);
            e.to = anywhere(visible);
            e.frames = between(1, 60);
            break;
        case Event::Kind::Wait:
            e.frames = between(1, 180);
            break;
        case Event::Kind::Background:
            e.frames = between(1, 30);
            break;
        case Event::Kind::Back:
        case Event::Kind::Count:
            break;
    }
    return e;
}

}  // namespace monkey
