#include "scenes/makeup/MakeUpScene.h"

#include <algorithm>

#include "app/ParticleTextures.h"
#include "app/SharedState.h"
#include "scenes/makeup/MakeUpTables.h"

using makeup::kCategoryTable;
using makeup::S;
using Category = MakeUpScene::Category;

namespace place = game::makeup;

namespace {

// The girl's image by character flag, in the order the flags are tested.
const std::int32_t* const kGirlFlags[3] = {&BRIDGE_CHAR_1, &BRIDGE_CHAR_2, &BRIDGE_CHAR_3};

// Thumbnails and overlays are added in this order of groups (by `itemStep`; a negative
// number is that category's overlays).
constexpr int kGroupOrder[] = {1, 9, 10, -4, 2, 3, -3, 4, 5, -5, 6, -6, 7, -7, 8, -8};

const Category& categoryAt(int itemStep) {
    return kCategoryTable[static_cast<std::size_t>(itemStep - 1)];
}

// Thumbnails wait off screen to the right until a tray brings their page in, at the height
// of their place on the desk.
void addThumbs(game::NodeTable& rows, MakeUpScene::Trays& trays, const Category& c) {
    trays[static_cast<std::size_t>(c.itemStep - 1)].addRows(rows, *c.thumbs.placement);
}

void addOverlays(game::NodeTable& rows, S& n, const Category& c) {
    for (int k = 1; k <= MakeUpScene::kVariants; ++k) {
        rows.push_back(game::rowAt((n.*c.brush->overlays)[static_cast<std::size_t>(k)],
                                   *c.brush->placement, k));
    }
}

}  // namespace

const Category& MakeUpScene::category(int step) {
    return categoryAt(step);
}

// The girl: a sprite for every flag that is 1, the last one kept (for the list of images,
// every girl).
game::NodeTable MakeUpScene::girlRows(State& n, bool everyGirl) {
    game::NodeTable rows;
    for (int g = 0; g < 3; ++g) {
        if (*kGirlFlags[g] == 1 || everyGirl) rows.push_back(game::rowAt(n.girl, place::kGirls[g]));
    }
    return rows;
}

// Everything after the girl, in the order it is added.
game::NodeTable MakeUpScene::sceneRows(State& n, MakeUpDesk& desk, Trays& trays) {
    game::NodeTable rows = {
        // The face.
        game::rowAt(n.backEye, place::kBackEye),
        game::rowAt(n.eyes, place::kEyes, 1),
        game::rowAt(n.baseEyebrow, place::kBaseEyebrow),
        game::rowAt(n.teeth, place::kTeeth),
        game::rowAt(n.baseLips, place::kBaseLips),
        game::rowAt(n.hair, place::kHair, 1),
        game::rowAt(n.earrings, place::kEarrings, 1),
        game::rowAt(n.tattoo, place::kTattoo, place::kFirstTattooNumber),
        // The panel, and the side desk with its arrows off screen.
        game::rowAt(n.toolPanel, place::kToolPanel),
    };
    desk.addRows(rows);
    for (int group : kGroupOrder) {
        if (group > 0) {
            addThumbs(rows, trays, categoryAt(group));
        } else {
            addOverlays(rows, n, categoryAt(-group));
        }
    }
    const game::NodeTable panel = {
        // The phase buttons.
        game::rowAt(n.nextButton, place::kNextButton),
        game::rowAt(n.prevButton, place::kPrevButton).withOpacity(50),
        // The five tool sets: set 0 on the panel, the others waiting off screen.
        game::rowAt(n.hairIcon, place::kHairIcon.start),
        game::rowAt(n.lensIcon, place::kLensIcon.start),
        game::rowAt(n.eyelinerIcon, place::kEyelinerIcon.start),
        game::rowAt(n.eyelinerTool, place::kEyelinerTool.start),
        game::rowAt(n.eyeshadowIcon, place::kEyeshadowIcon.start),
        game::rowAt(n.eyeshadowBrush, place::kEyeshadowBrush.start),
        game::rowAt(n.eyelashIcon, place::kEyelashIcon.start),
        game::rowAt(n.eyelashBrush, place::kEyelashBrush.start),
        game::rowAt(n.eyebrowIcon, place::kEyebrowIcon.start),
        game::rowAt(n.eyebrowBrush, place::kEyebrowBrush.start),
        game::rowAt(n.blushIcon, place::kBlushIcon.start),
        game::rowAt(n.blushBrush, place::kBlushBrush.start),
        game::rowAt(n.lipsIcon, place::kLipsIcon.start),
        game::rowAt(n.earringIcon, place::kEarringIcon.start),
        // Above the visible area in every phase: the tattoo is never opened by touch.
        game::rowAt(n.tattooIcon, place::kTattooIcon.start),
    };
    for (const game::NodeRow& row : panel) rows.push_back(row);
    return rows;
}

MakeUpScene::~MakeUpScene() = default;

bool MakeUpScene::init() {
    if (!pf::Layer::init()) return false;
    listenForBackKey();
    n_ = State{};
    desk_ = MakeUpDesk{};
    phase_ = MakeUpPhase{};
    trays_ = Trays{};
    readVisibleArea();
    const pf::Vec2 middle = centre();
    game::buildNode(
        *this, sx, sy,
        game::rowAt(n_.background, place::kBackground, game::DesignPoint{middle.x, middle.y})
            .atRaw());
    game::buildNodes(*this, sx, sy, girlRows(n_, false));
    game::buildNodes(*this, sx, sy, sceneRows(n_, desk_, trays_));
    buildPagers();
    buildToolbar();
    listenForTouches();
    return true;
}

// The phases step between 0 and 4 with the phase buttons; each tray between its three
// pages with the desk's arrows, holding 0 while closed. Both kinds of button stay active at
// the ends, where only their opacity (100) tells that the end is reached.
void MakeUpScene::buildPagers() {
    phase_.pager() = game::Pager({.first = 0,
                                  .last = 4,
                                  .start = 0,
                                  .back = n_.prevButton,
                                  .forward = n_.nextButton,
                                  .dimmed = 100,
                                  .full = 255});
    for (const Category& c : kCategoryTable) {
        game::Pager& page = trayOf(c).page();
        page = game::Pager({.first = 1,
                            .last = 3,
                            .start = 0,
                            .back = desk_.upArrow(),
                            .forward = desk_.downArrow(),
                            .dimmed = 100,
                            .full = 255});
    }
}

std::vector<std::string> MakeUpScene::images() {
    State n;
    MakeUpDesk desk;
    Trays trays;
    std::vector<std::string> list;
    game::addImages(list, {place::kBackground.image});
    game::addImages(list, game::imagesOf(girlRows(n, true)));
    game::addImages(list, game::imagesOf(sceneRows(n, desk, trays)));
    for (const Category& c : kCategoryTable) {
        if (c.face == nullptr) continue;
        for (int k = 1; k <= kVariants; ++k) {
            game::addImages(list, {game::numbered(c.face->placement->image, c.imageNumber(k))});
        }
    }
    game::addImages(list, game::particleTextures({place::kEyeStarsParticles}));
    game::addImages(list, game::toolbarImages(game::kMakeUpToolbar));
    return list;
}

std::vector<std::string> MakeUpScene::openingImages() {
    State n;
    MakeUpDesk desk;
    Trays trays;
    std::vector<std::string> list = {place::kBackground.image};
    game::addImages(list, game::imagesOf(girlRows(n, false)));
    game::addImages(list, game::imagesOf(sceneRows(n, desk, trays)));
    game::addImages(list, game::toolbarImages(game::kMakeUpToolbar));
    return list;
}

namespace {
using A = game::ToolbarAction;
// clang-format off
constexpr game::ToolbarItem<MakeUpScene> kToolbarItems[] = {
    {A::Previous, &MakeUpScene::Prev_MakeUp},
    {A::Next, &MakeUpScene::Next_MakeUp},
};
// clang-format on
}  // namespace

void MakeUpScene::buildToolbar() {
    toolbar_.build(*this, game::kMakeUpToolbar, sx, sy, visibleSize,
                   game::Toolbar::callsOn(*this, kToolbarItems));
    hint_ = toolbar_.addWayOnHint(*this, [this] { return phase_.atLast(); });
}
