#include "scenes/dressup/DressUpScene.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "app/ParticleTextures.h"
#include "app/SharedState.h"
#include "platform/core/Menu.h"
#include "scenes/common/NodeTable.h"
#include "scenes/dressup/DressUpPlacement.h"

namespace {

using Figure = DressUpScene::Figure;

// The girl's face: each built with variant 1, then set from the makeup choices.
struct FaceLayer {
    pf::Sprite* Figure::*field;
    const game::Placement* place;  // its node and its numbered family of images
    const std::int32_t* choice;    // the shared makeup value shown
};

// clang-format off
const FaceLayer kFaceLayers[] = {
    {&Figure::eyes, &wardrobe::kEyes, &BRIDGE_EYES},
    {&Figure::eyeshadowLayer, &wardrobe::kEyeshadow, &BRIDGE_EYESHADOW},
    {&Figure::eyelashLayer, &wardrobe::kEyelash, &BRIDGE_EYELESH},
    {&Figure::lipsLayer, &wardrobe::kLips, &BRIDGE_LIPS},
    {&Figure::eyebrowLayer, &wardrobe::kEyebrow, &BRIDGE_EYEBROW},
    {&Figure::hair, &wardrobe::kHair, &BRIDGE_HAIR},
    {&Figure::earrings, &wardrobe::kEarrings, &BRIDGE_EARINGS},
    {&Figure::blushLayer, &wardrobe::kBlush, &BRIDGE_BLUZER},
};
// clang-format on
constexpr int kMakeupVariants = 9;

std::string faceImage(const FaceLayer& f, int variant) {
    return game::numbered(f.place->image, variant);
}

// The order in which the makeup choices are applied.
// clang-format off
pf::Sprite* Figure::* const kMakeupOrder[] = {
    &Figure::hair,         &Figure::earrings,     &Figure::blushLayer,
    &Figure::eyes,         &Figure::eyebrowLayer, &Figure::eyelashLayer,
    &Figure::eyeshadowLayer, &Figure::lipsLayer,
};
// clang-format on

struct GirlArt {
    const std::int32_t* flag;
    const char* name;  // in the girl's image names
};

// clang-format off
const GirlArt kGirls[] = {
    {&BRIDGE_CHAR_1, "dolly"},
    {&BRIDGE_CHAR_2, "pinky"},
    {&BRIDGE_CHAR_3, "sweety"},
};
// clang-format on

std::string girlImage(const game::Placement& p, const GirlArt& art) {
    char name[96];
    std::snprintf(name, sizeof name, p.image, art.name);
    return name;
}

// The girl: each flag has its own test, so she is the one whose flag is 1 (or, for the list
// of images, every one of them).
game::NodeTable girlRows(Figure& n, bool everyGirl) {
    game::NodeTable rows;
    for (const GirlArt& art : kGirls) {
        if (*art.flag == 1 || everyGirl) {
            rows.push_back(game::rowAt(n.girl, wardrobe::kGirl, girlImage(wardrobe::kGirl, art)));
            rows.push_back(game::rowAt(n.girlOnHand, wardrobe::kGirlOnHand,
                                       girlImage(wardrobe::kGirlOnHand, art)));
        }
    }
    return rows;
}

}  // namespace

// Everything built after the girl, in the order it is added.
game::NodeTable DressUpScene::sceneRows(Figure& n, DressUpPanel::Nodes& panel) {
    using game::rowAt;
    game::NodeTable rows = {
        rowAt(n.backEye, wardrobe::kBackEye),
        // The face.
        rowAt(n.eyes, wardrobe::kEyes),
        rowAt(n.eyeshadowLayer, wardrobe::kEyeshadow),
        rowAt(n.eyelashLayer, wardrobe::kEyelash),
        rowAt(n.lipsLayer, wardrobe::kLips),
        rowAt(n.eyebrowLayer, wardrobe::kEyebrow),
        rowAt(n.hair, wardrobe::kHair),
        rowAt(n.earrings, wardrobe::kEarrings),
        rowAt(n.blushLayer, wardrobe::kBlush),
        // The clothes.
        rowAt(n.stocks, wardrobe::kStocks),
        rowAt(n.dress, wardrobe::kDress),
        rowAt(n.coat, wardrobe::kCoat),
        rowAt(n.top, wardrobe::kTop),
        rowAt(n.bottom, wardrobe::kBottom),
        rowAt(n.shoes, wardrobe::kShoes),
        rowAt(n.gloves, wardrobe::kGloves),
        rowAt(n.bracelet, wardrobe::kBracelet),
        rowAt(n.bag, wardrobe::kBag),
    };
    // The side panel, its arrows and its buttons.
    for (const game::NodeRow& row : DressUpPanel::rows(panel)) rows.push_back(row);
    return rows;
}

DressUpScene::~DressUpScene() = default;

bool DressUpScene::init() {
    if (!pf::Layer::init()) return false;
    listenForBackKey();
    startItemCycles();
    readVisibleArea();
    buildGirl();
    game::buildNodes(*this, sx, sy, sceneRows(figure_, panel_.slots()));
    startPanel();
    showMakeupChoices();
    buildToolbar();
    listenForTouches();
    return true;
}

// Layout constants with a fractional part are doubles: the placed coordinate is the double
// product with the scale factor, rounded to float.
pf::Vec2 DressUpScene::place(double x, double y) const {
    return game::placeAt(sx, sy, x, y);
}

void DressUpScene::startPanel() {
    panel_.start(sx, sy, [this](pf::Node* arrow) { arrowPulse(arrow); });
}

void DressUpScene::buildGirl() {
    const pf::Vec2 middle = centre();
    game::NodeRow background = game::rowAt(figure_.background, wardrobe::kBackground);
    background.x = middle.x;  // the visible area's centre, whatever its shape
    background.y = middle.y;
    game::buildNode(*this, sx, sy, background.atRaw());
    game::buildNodes(*this, sx, sy, girlRows(figure_, false));
}

// A value from 1 to 9 shows that variant; anything else leaves the layer as it was built.
void DressUpScene::showMakeupChoices() {
    for (pf::Sprite* Figure::*field : kMakeupOrder) {
        for (const FaceLayer& f : kFaceLayers) {
            if (f.field != field) continue;
            const std::int32_t v = *f.choice;
            if (v < 1 || v > kMakeupVariants) continue;
            pf::Sprite* layer = figure_.*field;
            layer->setVisible(true);
            layer->setTexture(faceImage(f, v));
        }
    }
}

std::vector<std::string> DressUpScene::images() {
    Figure n;
    DressUpPanel::Nodes panel;
    std::vector<std::string> list;
    game::addImages(list, {wardrobe::kBackground.image});
    game::addImages(list, game::imagesOf(girlRows(n, true)));
    game::addImages(list, game::imagesOf(sceneRows(n, panel)));
    for (const FaceLayer& f : kFaceLayers) {
        for (int v = 1; v <= kMakeupVariants; ++v) game::addImages(list, {faceImage(f, v)});
    }
    game::addImages(list, itemImages());
    game::addImages(list, game::particleTextures({std::begin(wardrobe::kSparkleDefinitions),
                                                  std::end(wardrobe::kSparkleDefinitions)}));
    game::addImages(list, game::toolbarImages(game::kDressUpToolbar));
    return list;
}

std::vector<std::string> DressUpScene::openingImages() {
    Figure n;
    DressUpPanel::Nodes panel;
    std::vector<std::string> list = {wardrobe::kBackground.image};
    game::addImages(list, game::imagesOf(girlRows(n, false)));
    game::addImages(list, game::imagesOf(sceneRows(n, panel)));
    for (const FaceLayer& f : kFaceLayers) {
        if (*f.choice >= 1 && *f.choice <= kMakeupVariants) {
            game::addImages(list, {faceImage(f, *f.choice)});
        }
    }
    game::addImages(list, game::toolbarImages(game::kDressUpToolbar));
    return list;
}

namespace {
using A = game::ToolbarAction;
// clang-format off
constexpr game::ToolbarItem<DressUpScene> kToolbarItems[] = {
    {A::Camera, &DressUpScene::ScreenShot},
};
// clang-format on
}  // namespace

void DressUpScene::buildToolbar() {
    toolbar_.build(*this, game::kDressUpToolbar, sx, sy, visibleSize,
                   game::Toolbar::callsOn(*this, kToolbarItems));
    hint_ = toolbar_.addWayOnHint(*this, [this] { return panel_.atLastPage(); });
}
