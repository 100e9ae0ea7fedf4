#include "scenes/makeup/MakeUpScene.h"

#include <algorithm>

#include "app/SharedState.h"
#include "scenes/makeup/MakeUpTables.h"

using makeup::kCategoryTable;
using makeup::S;
using Category = MakeUpScene::Category;

namespace {

constexpr double kGirlX = 393.587366;
constexpr double kGirlY = 430.136383;

struct GirlArt {
    const std::int32_t* flag;
    const char* image;
};
const GirlArt kGirls[] = {
    {&BRIDGE_CHAR_1, "makeup_dolly.png"},
    {&BRIDGE_CHAR_2, "makeup_pinky.png"},
    {&BRIDGE_CHAR_3, "makeup_sweety.png"},
};

// Thumbnails wait off screen to the right until a tray brings their page in, at the height
// of their place on the desk.
constexpr double kOffScreenX = 1200;
constexpr double kPlaceY[3] = {700, 525, 340};
constexpr int kThumbZ = 9;
constexpr int kRaisedThumbZ = 10;  // earrings and tattoo
constexpr int kOverlayZ = 2;       // over the girl, who is added before them

// Where each category's nine overlays lie, all nine at one point.
struct OverlayPlace {
    int itemStep;
    double x;
    double y;
};

// Thumbnails and overlays are added in this order of groups (by `itemStep`; a negative
// number is that category's overlays).
constexpr int kGroupOrder[] = {1, 9, 10, -4, 2, 3, -3, 4, 5, -5, 6, -6, 7, -7, 8, -8};
// clang-format off
constexpr OverlayPlace kOverlayPlaces[] = {
    {4, 386.08316, 561.873352},   {3, 386.016083, 555.931702}, {5, 386.512695, 561.919678},
    {6, 386.084839, 605.827332},  {7, 387.416083, 440.055817}, {8, 390.003876, 395.694458},
};
// clang-format on

const Category& categoryAt(int itemStep) {
    return kCategoryTable[static_cast<std::size_t>(itemStep - 1)];
}

void addThumbs(game::NodeTable& rows, S& n, const Category& c) {
    const int z = c.toolSet == 4 ? kRaisedThumbZ : kThumbZ;
    for (int k = 1; k <= MakeUpScene::kVariants; ++k) {
        rows.push_back({(n.*c.thumbs)[static_cast<std::size_t>(k)], game::numbered(c.thumbImage, k),
                        kOffScreenX, kPlaceY[(k - 1) % 3], z});
    }
}

void addOverlays(game::NodeTable& rows, S& n, const Category& c) {
    const auto place =
        std::find_if(std::begin(kOverlayPlaces), std::end(kOverlayPlaces),
                     [&c](const OverlayPlace& p) { return p.itemStep == c.itemStep; });
    for (int k = 1; k <= MakeUpScene::kVariants; ++k) {
        rows.push_back(game::NodeRow{(n.*c.overlays)[static_cast<std::size_t>(k)],
                                     game::numbered(c.overlayImage, k), place->x, place->y,
                                     kOverlayZ}
                           .hidden());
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
    for (const GirlArt& art : kGirls) {
        if (*art.flag == 1 || everyGirl) rows.push_back({n.girl, art.image, kGirlX, kGirlY, 2});
    }
    return rows;
}

// Everything after the girl, in the order it is added.
game::NodeTable MakeUpScene::sceneRows(State& n) {
    // clang-format off
    game::NodeTable rows = {
        // The face.
        {n.backEye, "back_eye.png", 386.012695, 549.337683, 0},
        {n.eyes, "makeup_eyes_01.png", 386.512695, 549.236035, 0},
        {n.baseEyebrow, "makeup_eyebrow_01.png", 386.084839, 605.827332, 9},
        {n.teeth, "teeth_MakeUP.png", 390.002869, 395.694458, 9},
        {n.baseLips, "makeup_lips_01.png", 390.003876, 395.694458, 9},
        {n.hair, "makeup_hair_01.png", 384.997955, 559.921265, 9},
        game::NodeRow{n.earrings, "makeup_earings_01.png", 387.014099, 393.210968, 9}.hidden(),
        game::NodeRow{n.tattoo, "makeup_tatto_10.png", 370.022369, 471.068054, 9}.hidden(),
        // The panel, and the side desk with its arrows off screen.
        {n.toolPanel, "spasection_toolpanel.png", 383, 90, 10},
        {n.sideDesk, "side panel.png", 1200, 531.883484, 9},
        game::NodeRow{n.upArrow, "dressup_up.png", 1200, 808, 10}.withOpacity(100),
        {n.downArrow, "dressup_down.png", 1200, 255, 10},
    };
    // clang-format on
    for (int group : kGroupOrder) {
        if (group > 0) {
            addThumbs(rows, n, categoryAt(group));
        } else {
            addOverlays(rows, n, categoryAt(-group));
        }
    }
    // clang-format off
    const game::NodeTable panel = {
        // The phase buttons.
        {n.nextButton, "next_btn.png", 714, 90, 1000},
        game::NodeRow{n.prevButton, "prev_btn.png", 55, 90, 1000}.withOpacity(50),
        // The five tool sets: set 0 on the panel, the others waiting off screen.
        {n.hairIcon, "makeup_hair-icon.png", 235, 90, 10},
        {n.lensIcon, "makeup_eye-icon.png", 525, 130, 10},
        {n.eyelinerIcon, "makeup_eye-liner1.png", 1200, 180, 10},
        {n.eyelinerTool, "makeup_eye-liner.png", 1200, 145, 10},
        {n.eyeshadowIcon, "makeup_eyeshadow-icon.png", 1200, 155, 10},
        {n.eyeshadowBrush, "makeup_eyeshadow-brush_icon.png", 1200, 125, 10},
        {n.eyelashIcon, "makeup_eyelash-icon.png", 1200, 150, 10},
        {n.eyelashBrush, "makeup_eyelash-brush_icon.png", 1200, 134, 10},
        {n.eyebrowIcon, "makeup_eyeBrow-icon.png", 1200, 150, 10},
        {n.eyebrowBrush, "makeup_eyeBrow-brush_01.png", 1200, 115, 10},
        {n.blushIcon, "makeup_blusher-icon..png", 1200, 75, 10},
        {n.blushBrush, "makeup_blusher-brush_icone.png", 1200, 135, 10},
        {n.lipsIcon, "makeup_lips-icon.png", 1200, 145, 10},
        {n.earringIcon, "makeup_earring-icon.png", 1200, 120, 10},
        // Above the visible area in every phase: the tattoo is never opened by touch.
        {n.tattooIcon, "makeup_tattoo-icon.png", 1200, 1500, 10},
    };
    // clang-format on
    for (const game::NodeRow& row : panel) rows.push_back(row);
    return rows;
}

MakeUpScene::~MakeUpScene() = default;

bool MakeUpScene::init() {
    if (!pf::Layer::init()) return false;
    listenForBackKey();
    n_ = State{};
    readVisibleArea();
    const pf::Vec2 middle = centre();
    game::buildNode(*this, sx, sy,
                    game::NodeRow{n_.background, "makeup_bg.png", middle.x, middle.y, 0}.atRaw());
    game::buildNodes(*this, sx, sy, girlRows(n_, false));
    game::buildNodes(*this, sx, sy, sceneRows(n_));
    buildPagers();
    buildToolbar();
    listenForTouches();
    return true;
}

// The phases step between 0 and 4 with the phase buttons; each tray between its three
// pages with the desk's arrows, holding 0 while closed. Both kinds of button stay active at
// the ends, where only their opacity (100) tells that the end is reached.
void MakeUpScene::buildPagers() {
    n_.phase = game::Pager({.first = 0,
                            .last = 4,
                            .start = 0,
                            .back = n_.prevButton,
                            .forward = n_.nextButton,
                            .dimmed = 100,
                            .full = 255});
    for (const Category& c : kCategoryTable) {
        game::Pager& page = n_.*c.page;
        page = game::Pager({.first = 1,
                            .last = 3,
                            .start = 0,
                            .back = n_.upArrow,
                            .forward = n_.downArrow,
                            .dimmed = 100,
                            .full = 255});
    }
}

std::vector<std::string> MakeUpScene::images() {
    State n;
    std::vector<std::string> list;
    game::addImages(list, {"makeup_bg.png"});
    game::addImages(list, game::imagesOf(girlRows(n, true)));
    game::addImages(list, game::imagesOf(sceneRows(n)));
    for (const Category& c : kCategoryTable) {
        if (c.kind != Category::Kind::TouchEnd) continue;
        for (int k = 1; k <= kVariants; ++k) {
            game::addImages(list,
                            {k == 1 && c.firstImage != nullptr ? std::string(c.firstImage)
                                                               : game::numbered(c.faceImage, k)});
        }
    }
    game::addImages(list, {"particle_sparkle.png"});  // the texture of star_earring.plist
    game::addImages(list, game::toolbarImages(game::kMakeUpToolbar));
    return list;
}

std::vector<std::string> MakeUpScene::openingImages() {
    State n;
    std::vector<std::string> list = {"makeup_bg.png"};
    game::addImages(list, game::imagesOf(girlRows(n, false)));
    game::addImages(list, game::imagesOf(sceneRows(n)));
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
    hint_ = toolbar_.addWayOnHint(*this, [this] { return n_.phase.index() >= n_.phase.last(); });
}
