#include "scenes/common/NodeTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/core/Node.h"
#include "platform/core/ParticleEmitter.h"
#include "platform/core/Sprite.h"

namespace game {

NodeRow NodeRow::hidden() const {
    // `slot` is a reference, so the copy still fills the same pointer as the original row. That
    // pointer must exist until the row is built.
    NodeRow r = *this;
    r.shown = false;
    return r;
}

NodeRow NodeRow::withOpacity(std::uint8_t o) const {
    NodeRow r = *this;
    r.opacity = o;
    return r;
}

NodeRow NodeRow::withScale(double factor) const {
    NodeRow r = *this;
    r.scale = factor;
    return r;
}

NodeRow NodeRow::withAnchor(float ax, float ay) const {
    NodeRow r = *this;
    r.anchor = {ax, ay};
    return r;
}

NodeRow NodeRow::atRaw() const {
    NodeRow r = *this;
    r.raw = true;
    return r;
}

NodeRow NodeRow::named(const char* n) const {
    NodeRow r = *this;
    r.name = n;
    return r;
}

namespace {

// The image of a placement named by its table: the first of a numbered family.
std::string firstImageOf(const Placement& place) {
    const bool family = std::strchr(place.image, '%') != nullptr;
    return family ? numbered(place.image, 1) : std::string(place.image);
}

NodeRow rowWith(pf::Sprite*& slot, const Placement& place, std::string image, DesignPoint at) {
    NodeRow row{slot, std::move(image), at.x, at.y, place.z};
    row.shown = place.shown;
    return row;
}

}  // namespace

NodeRow rowAt(pf::Sprite*& slot, const Placement& place) {
    return rowWith(slot, place, firstImageOf(place), place.at);
}

NodeRow rowAt(pf::Sprite*& slot, const Placement& place, std::string image) {
    return rowWith(slot, place, std::move(image), place.at);
}

NodeRow rowAt(pf::Sprite*& slot, const Placement& place, int number) {
    return rowWith(slot, place, numbered(place.image, number), place.at);
}

NodeRow rowAt(pf::Sprite*& slot, const Placement& place, DesignPoint at) {
    return rowWith(slot, place, firstImageOf(place), at);
}

pf::Vec2 placeAt(float sx, float sy, double x, double y) {
    return {static_cast<float>(static_cast<double>(sx) * x),
            static_cast<float>(static_cast<double>(sy) * y)};
}

pf::Sprite* buildNode(pf::Node& layer, float sx, float sy, const NodeRow& row) {
    std::unique_ptr<pf::Sprite> sprite = pf::Sprite::create(row.image);
    sprite->setAnchorPoint(row.anchor);
    sprite->setPosition(row.raw ? pf::Vec2(static_cast<float>(row.x), static_cast<float>(row.y))
                                : placeAt(sx, sy, row.x, row.y));
    // A factor of 1.0 passes sx and sy on unchanged. Any other is multiplied in double precision
    // first: 0.5 with an sx of 1.5 gives 0.75.
    if (row.scale == 1.0) {
        sprite->setScale(sx, sy);
    } else {
        sprite->setScale(static_cast<float>(row.scale * sx), static_cast<float>(row.scale * sy));
    }
    sprite->setVisible(row.shown);
    sprite->setOpacity(row.opacity);
    if (row.name != nullptr) sprite->setName(row.name);
    // The layer takes ownership and the slot keeps a plain pointer. Writing it through a const row
    // works because the reference is const, not the pointer it refers to.
    row.slot = layer.add(std::move(sprite), row.z);
    return row.slot;
}

void buildNodes(pf::Node& layer, float sx, float sy, const NodeTable& rows) {
    for (const NodeRow& row : rows) buildNode(layer, sx, sy, row);
}

pf::ParticleEmitter* addBurst(pf::Node& layer, const char* definition, pf::Vec2 position,
                              float scale, int z) {
    std::unique_ptr<pf::ParticleEmitter> emitter = pf::ParticleEmitter::create(definition);
    emitter->setPosition(position);
    emitter->setScale(scale);
    return layer.add(std::move(emitter), z);
}

void addImages(std::vector<std::string>& list, const std::vector<std::string>& more) {
    for (const std::string& image : more) {
        // The search includes names added earlier in this call, so repeats within `more` are
        // dropped too.
        if (std::find(list.begin(), list.end(), image) == list.end()) list.push_back(image);
    }
}

std::vector<std::string> imagesOf(const NodeTable& rows) {
    std::vector<std::string> images;
    for (const NodeRow& row : rows) addImages(images, {row.image});
    return images;
}

std::string numbered(const char* pattern, int number) {
    char name[96];
    // `pattern` must hold one int conversion: "page_%02d.png" with 7 gives "page_07.png". Results
    // longer than 95 characters are cut.
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

}  // namespace game
