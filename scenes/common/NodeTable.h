#pragma once

// Node tables: how a play scene declares the sprites it builds.
//
// A scene keeps its nodes as plain, non-owning pointers in a private struct, and writes one
// row per sprite: the slot that receives the pointer, the image, the design position and z,
// and the first state. Any `pf::Sprite*` is a slot, an element of an array included, so a
// family numbered by page is declared like a single node. The spa's four showers, page 1 on
// the panel and pages 2 to 4 parked to the right:
//
//     NodeTable rows;
//     rows.push_back({n.shower[1], "spasection_shower.png", 380, 110, 10});
//     for (int p = 2; p <= 4; ++p)
//         rows.push_back({n.shower[p], "spasection_shower.png", 1524, 90, 10});
//     rows.push_back(NodeRow{n.brush, "dott_sprite.png", 100000, 100000, -1}.atRaw());
//     buildNodes(*this, sx, sy, rows);
//
// The same function that writes the rows also tells which images the scene needs: called on
// a throw-away set of slots, `imagesOf(rows)` lists them, so the preload reads the scene's own
// table and no second list of its file names exists anywhere (see app/ScreenRegistry.h).
//
// The scene lists its images with a static function over the same rows:
//
//     std::vector<std::string> SpaScene::images() {
//         State unused;  // throw-away slots
//         return imagesOf(constructionRows(unused));
//     }
//
// and names it beside its createScene in the registry (app/launch/ScreenClasses.cpp).
//
// Pages (a tool panel, a tray of thumbnails, a side panel) are stepped with a `Pager`
// (scenes/common/Pager.h); the scene acts on the step it returns.

#include <cstdint>
#include <string>
#include <vector>

#include "app/Placement.h"
#include "platform/base/Vec2.h"

namespace pf {
class Node;
class ParticleEmitter;
class Sprite;
}  // namespace pf

namespace game {

// One sprite of a scene's construction table.
struct NodeRow {
    pf::Sprite*& slot;  // receives the node; the scene graph owns it
    std::string image;
    double x = 0;  // design position, placed at (sx * x, sy * y) in double precision
    double y = 0;
    int z = 0;
    bool shown = true;
    std::uint8_t opacity = 255;
    double scale = 1.0;           // times (sx, sy)
    pf::Vec2 anchor{0.5f, 0.5f};  // the platform's default: the centre
    bool raw = false;             // (x, y) used as it is, unscaled
    const char* name = nullptr;   // lets tests and tools find the node

    NodeRow hidden() const;
    NodeRow withOpacity(std::uint8_t o) const;
    NodeRow withScale(double factor) const;
    NodeRow withAnchor(float ax, float ay) const;
    NodeRow atRaw() const;
    NodeRow named(const char* n) const;
};

using NodeTable = std::vector<NodeRow>;

// A row at one of the scene's placements (its placement header, app/Placement.h): position,
// z and first visibility from there, and its image, the first of a numbered family
// ("dressup_hair_%02d.png" gives "dressup_hair_01.png"). The other forms put there `image`,
// for a placement whose image the game chooses (the chosen girl's), or the family's image
// `number`, or place the row at `at` instead of the table's own position.
NodeRow rowAt(pf::Sprite*& slot, const Placement& place);
NodeRow rowAt(pf::Sprite*& slot, const Placement& place, std::string image);
NodeRow rowAt(pf::Sprite*& slot, const Placement& place, int number);
NodeRow rowAt(pf::Sprite*& slot, const Placement& place, DesignPoint at);

// Where a design point lands with the scene's scale factors: the double product, rounded
// to single precision.
pf::Vec2 placeAt(float sx, float sy, double x, double y);

// Adds one sprite per row to `layer`, in row order, and fills each row's slot.
void buildNodes(pf::Node& layer, float sx, float sy, const NodeTable& rows);
// Adds one row's sprite; for nodes that must go in between other kinds of node.
pf::Sprite* buildNode(pf::Node& layer, float sx, float sy, const NodeRow& row);

// A particle burst from `definition` at `position` with the uniform scale `scale`, added to
// `layer` at `z`. The scenes' reward effects all take this shape; the emitter stays in the
// layer once its definition has ended it.
pf::ParticleEmitter* addBurst(pf::Node& layer, const char* definition, pf::Vec2 position,
                              float scale, int z);

// The images of the rows, in row order, each once.
std::vector<std::string> imagesOf(const NodeTable& rows);
// Appends those of `more` that `list` does not hold yet, in their order.
void addImages(std::vector<std::string>& list, const std::vector<std::string>& more);

// "name_%02d.png"-style file names of a numbered family.
std::string numbered(const char* pattern, int number);

}  // namespace game
