#include "scenes/dressup/DressUpScene.h"

#include <algorithm>
#include <cstdio>

#include "app/SharedState.h"
#include "platform/core/Menu.h"
#include "scenes/common/NodeTable.h"

namespace {

using State = DressUpScene::State;

constexpr double kGirlX = 356.045471;
constexpr double kGirlY = 452.098389;

// The girl's face: each built with variant 1, then set from the makeup choices.
struct FaceLayer {
    pf::Sprite* State::*field;
    const char* family;          // "dressup_<family>_NN.png"
    const std::int32_t* choice;  // the shared makeup value shown
};

// clang-format off
const FaceLayer kFaceLayers[] = {
    {&State::eyes, "eyes", &BRIDGE_EYES},
    {&State::eyeshadowLayer, "eyeshad", &BRIDGE_EYESHADOW},
    {&State::eyelashLayer, "eyelash", &BRIDGE_EYELESH},
    {&State::lipsLayer, "lips", &BRIDGE_LIPS},
    {&State::eyebrowLayer, "eyebro", &BRIDGE_EYEBROW},
    {&State::hair, "hair", &BRIDGE_HAIR},
    {&State::earrings, "earings", &BRIDGE_EARINGS},
    {&State::blushLayer, "bluser", &BRIDGE_BLUZER},
};
// clang-format on
constexpr int kMakeupVariants = 9;

std::string faceImage(const char* family, int variant) {
    return game::numbered((std::string("dressup_") + family + "_%02d.png").c_str(), variant);
}

// The order in which the makeup choices are applied.
// clang-format off
pf::Sprite* State::* const kMakeupOrder[] = {
    &State::hair,         &State::earrings,     &State::blushLayer,
    &State::eyes,         &State::eyebrowLayer, &State::eyelashLayer,
    &State::eyeshadowLayer, &State::lipsLayer,
};
// clang-format on

struct GirlArt {
    const std::int32_t* flag;
    const char* body;
    const char* onHand;
};

// clang-format off
const GirlArt kGirls[] = {
    {&BRIDGE_CHAR_1, "dressup_dolly.png", "dressup_dolly_on_hand.png"},
    {&BRIDGE_CHAR_2, "dressup_pinky.png", "dressup_pinky_on_hand.png"},
    {&BRIDGE_CHAR_3, "dressup_sweety.png", "dressup_sweety_on_hand.png"},
};
// clang-format on

// The girl: each flag has its own test, so she is the one whose flag is 1 (or, for the list
// of images, every one of them).
game::NodeTable girlRows(State& n, bool everyGirl) {
    game::NodeTable rows;
    for (const GirlArt& art : kGirls) {
        if (*art.flag == 1 || everyGirl) {
            rows.push_back({n.girl, art.body, kGirlX, kGirlY, 2});
            rows.push_back({n.girlOnHand, art.onHand, kGirlX, kGirlY, 3});
        }
    }
    return rows;
}

}  // namespace

// Everything built after the girl, in the order it is added.
game::NodeTable DressUpScene::sceneRows(State& n) {
    // clang-format off
    game::NodeTable rows = {
        {n.backEye, "dressup_eyeback.png", kGirlX, kGirlY, 2},
        // The face.
        {n.eyes, "dressup_eyes_01.png", 335.079926, 812.506409, 2},
        game::NodeRow{n.eyeshadowLayer, "dressup_eyeshad_01.png", 335.079926, 815.501465, 2}.hidden(),
        game::NodeRow{n.eyelashLayer, "dressup_eyelash_01.png", 335.079926, 815.501465, 2}.hidden(),
        {n.lipsLayer, "dressup_lips_01.png", 336.078308, 771.573669, 2},
        {n.eyebrowLayer, "dressup_eyebro_01.png", 335.079926, 829.478577, 2},
        {n.hair, "dressup_hair_01.png", 331.086487, 773.570374, 9},
        {n.earrings, "dressup_earings_01.png", 335.079926, 772.572021, 10},
        game::NodeRow{n.blushLayer, "dressup_bluser_01.png", 334.081573, 782.555603, 7}.hidden(),
        // The clothes.
        game::NodeRow{n.stocks, "dressup_stocks_01.png", 399.973328, 231.460785, 3}.hidden(),
        game::NodeRow{n.dress, "dressup_dress_01.png", 348.553711, 391.19516, 7}.hidden(),
        game::NodeRow{n.coat, "dressup_coat_01.png", 321.102905, 570.903259, 8}.hidden(),
        {n.top, "dressup_top_01.png", 312.117676, 634.79834, 7},
        {n.bottom, "dressup_bottom_01.png", 336.078308, 359.250885, 5},
        game::NodeRow{n.shoes, "dressup_shoes_01.png", 396.978241, 157.582153, 4}.hidden(),
        game::NodeRow{n.gloves, "dressup_gloves_01.png", 345.063538, 602.85083, 3}.hidden(),
        game::NodeRow{n.bracelet, "dressup_baslet_01.png", 335.079926, 772.572021, 8}.hidden(),
        game::NodeRow{n.bag, "dressup_bag_01.png", 489.825775, 701.688416, 8}.hidden(),
        // The side panel and its arrows.
        {n.sidePanel, "dressup_side_panel.png", 671, 465, 0},
        {n.downArrow, "down.png", 695, 110, 0},
        {n.upArrow, "up.png", 695, 820, 0},
    };
    // clang-format on
    for (const game::NodeRow& button : panelButtonRows(n)) rows.push_back(button);
    return rows;
}

DressUpScene::~DressUpScene() = default;

bool DressUpScene::init() {
    if (!pf::Layer::init()) return false;
    listenForBackKey();
    initState();
    readVisibleArea();
    buildGirl();
    game::buildNodes(*this, sx, sy, sceneRows(n_));
    buildPanelPager();
    showMakeupChoices();
    buildToolbar();
    listenForTouches();
    return true;
}

void DressUpScene::initState() {
    n_.hairIndex = 1;
    n_.coatIndex = 0;
    n_.topIndex = 0;
    n_.dressIndex = 1;
    n_.stocksIndex = 1;
    n_.bottomIndex = 1;
    n_.braceletIndex = 1;
    n_.shoesIndex = 1;
    n_.glovesIndex = 1;
    n_.bagIndex = 1;
    n_.burst = nullptr;
    n_.firstBurst = nullptr;
    n_.secondBurst = nullptr;
}

// Layout constants with a fractional part are doubles: the placed coordinate is the double
// product with the scale factor, rounded to float.
pf::Vec2 DressUpScene::place(double x, double y) const {
    return game::placeAt(sx, sy, x, y);
}

void DressUpScene::buildGirl() {
    const pf::Vec2 middle = centre();
    game::buildNode(*this, sx, sy,
                    game::NodeRow{n_.background, "dressup_bg.png", middle.x, middle.y, 0}.atRaw());
    game::buildNodes(*this, sx, sy, girlRows(n_, false));
}

// A value from 1 to 9 shows that variant; anything else leaves the layer as it was built.
void DressUpScene::showMakeupChoices() {
    for (pf::Sprite* State::*field : kMakeupOrder) {
        for (const FaceLayer& f : kFaceLayers) {
            if (f.field != field) continue;
            const std::int32_t v = *f.choice;
            if (v < 1 || v > kMakeupVariants) continue;
            pf::Sprite* layer = n_.*field;
            layer->setVisible(true);
            layer->setTexture(faceImage(f.family, v));
        }
    }
}

std::vector<std::string> DressUpScene::images() {
    State n;
    std::vector<std::string> list;
    game::addImages(list, {"dressup_bg.png"});
    game::addImages(list, game::imagesOf(girlRows(n, true)));
    game::addImages(list, game::imagesOf(sceneRows(n)));
    for (const FaceLayer& f : kFaceLayers) {
        for (int v = 1; v <= kMakeupVariants; ++v) game::addImages(list, {faceImage(f.family, v)});
    }
    game::addImages(list, itemImages());
    game::addImages(list,
                    {"particle_star.png"});  // the texture of star_blue.plist, the item sparkles
    game::addImages(list, game::toolbarImages(game::kDressUpToolbar));
    return list;
}

std::vector<std::string> DressUpScene::openingImages() {
    State n;
    std::vector<std::string> list = {"dressup_bg.png"};
    game::addImages(list, game::imagesOf(girlRows(n, false)));
    game::addImages(list, game::imagesOf(sceneRows(n)));
    for (const FaceLayer& f : kFaceLayers) {
        if (*f.choice >= 1 && *f.choice <= kMakeupVariants) {
            game::addImages(list, {faceImage(f.family, *f.choice)});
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
    hint_ = toolbar_.addWayOnHint(*this, [this] { return n_.panel.index() >= n_.panel.last(); });
}
