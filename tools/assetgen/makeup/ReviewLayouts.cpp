#include "makeup/ReviewLayouts.h"

#include <cstdio>

#include "scenes/makeup/MakeUpPlacement.h"

namespace assetgen::makeup {
namespace {

namespace place = game::makeup;
using game::DesignPoint;
using game::Placement;

// Where the toolbar's settings button stands on the makeup table (the toolbar's own layout,
// scenes/common/ToolbarLayout.cpp, which depends on the platform).
constexpr Placement kSettings{"setting.png", {74, 831}, 1000, {}};
// An icon that hops down when its category opens is left this far below its rest.
constexpr double kHopDrop = 10;

// One moment of play: 0 in a choice means the base sprite or nothing.
struct Moment {
    const char* name;
    int girl;  // 0 dolly, 1 pinky, 2 sweety
    int eyes, hair, earrings;
    bool tattoo;
    int shadow, liner, lash, brow, blush, lips;
    const Placement* tray;  // the open tray's thumbnails
    int page;
    const place::PanelPiece* const* tools;  // the phase's tool set, null-ended
    const place::PanelPiece* hopped;        // the icon left where its hop ended; may be null
};

const place::PanelPiece* const kPhase0[] = {&place::kHairIcon, &place::kLensIcon, nullptr};
const place::PanelPiece* const kPhase1[] = {&place::kEyelinerIcon, &place::kEyelinerTool,
                                            &place::kEyeshadowIcon, &place::kEyeshadowBrush,
                                            nullptr};
const place::PanelPiece* const kPhase2[] = {&place::kEyelashIcon, &place::kEyelashBrush,
                                            &place::kEyebrowIcon, &place::kEyebrowBrush, nullptr};
const place::PanelPiece* const kPhase3[] = {&place::kBlushIcon, &place::kBlushBrush,
                                            &place::kLipsIcon, nullptr};
const place::PanelPiece* const kPhase4[] = {&place::kEarringIcon, nullptr};

// clang-format off
const Moment kMoments[] = {
    // Dolly in phase 3: lipstick tray open on its first page, bubblegum lipstick 3 chosen
    // (base lips hidden), pink eye shadow, black winged liner, curled lashes, pink blusher.
    {"makeup_dolly", 0, 1, 1, 0, false, 1, 2, 2, 0, 1, 3, &place::kLipsThumbs, 1, kPhase3, nullptr},
    // Pinky in phase 0: hair tray open on its first page, her own pink pigtails (hair 2) and
    // green lenses chosen; lavender shadow, doll lashes, pink brows, heart blusher, bubblegum
    // lips, heart earrings and the heart sticker on.
    {"makeup_pinky", 1, 2, 2, 3, true, 2, 0, 4, 7, 5, 3, &place::kHairThumbs, 1, kPhase0, &place::kHairIcon},
    // Sweety in phase 4: earring tray open on its second page, daisy earrings (6) chosen; her
    // own curly puffs (hair 3), brown lenses, gold shimmer shadow, navy cat-eye liner, volume
    // lashes, bold brows, star blusher and cherry gloss on.
    {"makeup_sweety", 2, 3, 3, 6, false, 5, 4, 3, 5, 9, 8, &place::kEarringThumbs, 2, kPhase4, nullptr},
    // Pinky in phase 1: eyeliner tray open on its third page, gold glitter liner (8) chosen,
    // the eyeliner icon left below its place by its hop; pink pigtails (hair 2), violet lenses
    // and sky-blue shadow on.
    {"makeup_phase1", 1, 4, 2, 0, false, 3, 8, 0, 0, 0, 0, &place::kEyelinerThumbs, 3, kPhase1, &place::kEyelinerIcon},
    // Sweety in phase 2: eyebrow tray open on its first page, thin arched brows (2) chosen;
    // her curly puffs (hair 3), brown lenses, gold shadow and navy cat-eye liner on.
    {"makeup_phase2", 2, 3, 3, 0, false, 5, 4, 0, 2, 0, 0, &place::kEyebrowThumbs, 1, kPhase2, nullptr},
};
// clang-format on

std::string numbered(const char* pattern, int number) {
    char name[96];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

// Layers in the order the scene adds its nodes, which breaks ties of z.
class Composer {
  public:
    void add(std::string file, DesignPoint at, int z) {
        review::Layer layer;
        layer.file = std::move(file);
        layer.x = at.x;
        layer.y = at.y;
        layer.z = z;
        layer.line = static_cast<int>(layers_.size()) + 1;
        layers_.push_back(layer);
    }
    void add(const Placement& p) { add(p.image, p.at, p.z); }
    void add(const Placement& p, int number) {
        if (number > 0) add(numbered(p.image, number), p.at, p.z);
    }
    std::vector<review::Layer> take() { return std::move(layers_); }

  private:
    std::vector<review::Layer> layers_;
};

void addTray(Composer& c, const Moment& m, const Placement& thumbs) {
    if (m.tray != &thumbs) return;
    for (int slot = 0; slot < 3; ++slot) {
        c.add(numbered(thumbs.image, (m.page - 1) * 3 + slot + 1),
              {place::kSlotX, place::kSlotY[slot]}, thumbs.z);
    }
}

std::vector<review::Layer> compose(const Moment& m) {
    Composer c;
    c.add(place::kBackground);
    c.add(place::kGirls[m.girl]);
    c.add(place::kBackEye);
    c.add(place::kEyes, m.eyes);
    if (m.brow == 0) c.add(place::kBaseEyebrow);
    c.add(place::kTeeth);
    if (m.lips == 0) c.add(place::kBaseLips);
    c.add(place::kHair, m.hair);
    c.add(place::kEarrings, m.earrings);
    if (m.tattoo) c.add(place::kTattoo, place::kFirstTattooNumber);
    c.add(place::kToolPanel);
    for (const place::DeskPiece* d : {&place::kSideDesk, &place::kUpArrow, &place::kDownArrow})
        c.add(d->start.image, d->in, d->start.z);
    // Thumbnails and overlays in the scene's order of groups.
    addTray(c, m, place::kHairThumbs);
    addTray(c, m, place::kEarringThumbs);
    addTray(c, m, place::kTattooThumbs);
    c.add(place::kEyeShadowLayers, m.shadow);
    addTray(c, m, place::kLensThumbs);
    addTray(c, m, place::kEyelinerThumbs);
    c.add(place::kEyelinerLayers, m.liner);
    addTray(c, m, place::kEyeShadowThumbs);
    addTray(c, m, place::kEyelashThumbs);
    c.add(place::kEyelashLayers, m.lash);
    addTray(c, m, place::kEyebrowThumbs);
    c.add(place::kEyebrowLayers, m.brow);
    addTray(c, m, place::kBlushThumbs);
    c.add(place::kBlushLayers, m.blush);
    addTray(c, m, place::kLipsThumbs);
    c.add(place::kLipsLayers, m.lips);
    c.add(place::kNextButton);
    c.add(place::kPrevButton);
    for (const place::PanelPiece* const* t = m.tools; *t != nullptr; ++t) {
        DesignPoint at = (*t)->rest;
        if (*t == m.hopped) at.y -= kHopDrop;
        c.add((*t)->start.image, at, (*t)->start.z);
    }
    c.add(kSettings);
    return c.take();
}

}  // namespace

std::vector<review::NamedLayout> reviewLayouts() {
    std::vector<review::NamedLayout> list;
    for (const Moment& m : kMoments) list.push_back({m.name, compose(m)});
    return list;
}

}  // namespace assetgen::makeup
