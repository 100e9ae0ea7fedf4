#include "scenes/makeup/MakeUpScene.h"

#include <algorithm>

#include "app/ParticleTextures.h"
#include "scenes/makeup/MakeUpTables.h"

using makeup::kCategoryTable;
using Category = MakeUpScene::Category;

namespace place = game::makeup;

namespace {

// Thumbnails and overlays are added in this order of groups (by `itemStep`; a negative
// number is that category's overlays).
constexpr int kGroupOrder[] = {1, 9, 10, -4, 2, 3, -3, 4, 5, -5, 6, -6, 7, -7, 8, -8};

const Category& categoryAt(int itemStep) {
    return kCategoryTable[static_cast<std::size_t>(itemStep - 1)];
}

}  // namespace

const Category& MakeUpScene::category(int step) {
    return categoryAt(step);
}

game::NodeTable MakeUpScene::girlRows(MakeUpFace& face, bool everyGirl) {
    game::NodeTable rows;
    face.addGirlRows(rows, everyGirl);
    return rows;
}

// The face, the panel, and the side desk with its arrows off screen; then the thumbnails,
// which wait off screen to the right until a tray brings their page in, and the overlays;
// then the phase buttons and the tool sets.
game::NodeTable MakeUpScene::sceneRows(MakeUpFace& face, MakeUpPanel& panel, MakeUpDesk& desk,
                                       Trays& trays) {
    game::NodeTable rows;
    face.addLayerRows(rows);
    panel.addPanelRow(rows);
    desk.addRows(rows);
    for (int group : kGroupOrder) {
        const Category& c = categoryAt(group > 0 ? group : -group);
        if (group > 0) {
            trays[static_cast<std::size_t>(c.itemStep - 1)].addRows(rows, *c.thumbs.placement);
        } else {
            face.addOverlayRows(rows, c.activeTool(), *c.brush->placement);
        }
    }
    panel.addToolRows(rows);
    return rows;
}

MakeUpScene::~MakeUpScene() = default;

bool MakeUpScene::init() {
    if (!pf::Layer::init()) return false;
    listenForBackKey();
    background_ = nullptr;
    face_ = MakeUpFace{};
    panel_ = MakeUpPanel{};
    desk_ = MakeUpDesk{};
    phase_ = MakeUpPhase{};
    trays_ = Trays{};
    readVisibleArea();
    const pf::Vec2 middle = centre();
    game::buildNode(
        *this, sx, sy,
        game::rowAt(background_, place::kBackground, game::DesignPoint{middle.x, middle.y})
            .atRaw());
    game::buildNodes(*this, sx, sy, girlRows(face_, false));
    game::buildNodes(*this, sx, sy, sceneRows(face_, panel_, desk_, trays_));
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
                                  .back = panel_.prevButton(),
                                  .forward = panel_.nextButton(),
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
    MakeUpFace face;  // throw-away slots
    MakeUpPanel panel;
    MakeUpDesk desk;
    Trays trays;
    std::vector<std::string> list;
    game::addImages(list, {place::kBackground.image});
    game::addImages(list, game::imagesOf(girlRows(face, true)));
    game::addImages(list, game::imagesOf(sceneRows(face, panel, desk, trays)));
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
    MakeUpFace face;  // throw-away slots
    MakeUpPanel panel;
    MakeUpDesk desk;
    Trays trays;
    std::vector<std::string> list = {place::kBackground.image};
    game::addImages(list, game::imagesOf(girlRows(face, false)));
    game::addImages(list, game::imagesOf(sceneRows(face, panel, desk, trays)));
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
