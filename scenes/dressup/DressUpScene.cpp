#include "scenes/dressup/DressUpScene.h"

#include <cstdio>

#include "app/SharedState.h"
#include "platform/core/Menu.h"

namespace {

struct LayerSpec {
    pf::Sprite* DressUpScene::*field;
    const char* file;
    double x, y;
    int z;
    bool visible;
};

// The girl's face: each built with variant 1, then set from the makeup choices.
struct FaceLayer {
    LayerSpec layer;
    const char* family;          // "dressup_<family>_NN.png"
    const std::int32_t* choice;  // the shared makeup value shown
};

constexpr double kGirlX = 356.045471;
constexpr double kGirlY = 452.098389;

// clang-format off
const FaceLayer kFaceLayers[] = {
    {{&DressUpScene::eyes, "dressup_eyes_01.png", 335.079926, 812.506409, 2, true}, "eyes", &BRIDGE_EYES},
    {{&DressUpScene::eyeshadowLayer, "dressup_eyeshad_01.png", 335.079926, 815.501465, 2, false}, "eyeshad", &BRIDGE_EYESHADOW},
    {{&DressUpScene::eyelashLayer, "dressup_eyelash_01.png", 335.079926, 815.501465, 2, false}, "eyelash", &BRIDGE_EYELESH},
    {{&DressUpScene::lipsLayer, "dressup_lips_01.png", 336.078308, 771.573669, 2, true}, "lips", &BRIDGE_LIPS},
    {{&DressUpScene::eyebrowLayer, "dressup_eyebro_01.png", 335.079926, 829.478577, 2, true}, "eyebro", &BRIDGE_EYEBROW},
    {{&DressUpScene::hair, "dressup_hair_01.png", 331.086487, 773.570374, 9, true}, "hair", &BRIDGE_HAIR},
    {{&DressUpScene::earrings, "dressup_earings_01.png", 335.079926, 772.572021, 10, true}, "earings", &BRIDGE_EARINGS},
    {{&DressUpScene::blushLayer, "dressup_bluser_01.png", 334.081573, 782.555603, 7, false}, "bluser", &BRIDGE_BLUZER},
};
// clang-format on

// The order in which the makeup choices are applied.
// clang-format off
pf::Sprite* DressUpScene::* const kMakeupOrder[] = {
    &DressUpScene::hair,         &DressUpScene::earrings,     &DressUpScene::blushLayer,
    &DressUpScene::eyes,         &DressUpScene::eyebrowLayer, &DressUpScene::eyelashLayer,
    &DressUpScene::eyeshadowLayer, &DressUpScene::lipsLayer,
};
// clang-format on

// clang-format off
const LayerSpec kClothes[] = {
    {&DressUpScene::stocks, "dressup_stocks_01.png", 399.973328, 231.460785, 3, false},
    {&DressUpScene::dress, "dressup_dress_01.png", 348.553711, 391.19516, 7, false},
    {&DressUpScene::coat, "dressup_coat_01.png", 321.102905, 570.903259, 8, false},
    {&DressUpScene::top, "dressup_top_01.png", 312.117676, 634.79834, 7, true},
    {&DressUpScene::bottom, "dressup_bottom_01.png", 336.078308, 359.250885, 5, true},
    {&DressUpScene::shoes, "dressup_shoes_01.png", 396.978241, 157.582153, 4, false},
    {&DressUpScene::gloves, "dressup_gloves_01.png", 345.063538, 602.85083, 3, false},
    {&DressUpScene::bracelet, "dressup_baslet_01.png", 335.079926, 772.572021, 8, false},
    {&DressUpScene::bag, "dressup_bag_01.png", 489.825775, 701.688416, 8, false},
};
// clang-format on

// clang-format off
const LayerSpec kPanel[] = {
    {&DressUpScene::sidePanel, "dressup_side_panel.png", 671, 465, 0, true},
    {&DressUpScene::downArrow, "down.png", 695, 110, 0, true},
    {&DressUpScene::upArrow, "up.png", 695, 820, 0, true},
};
// clang-format on

// Page 1 at the slots, page 2 waiting below the screen at the negated slot heights.
// clang-format off
const LayerSpec kCategoryButtons[] = {
    {&DressUpScene::hairButton, "dressup_hairstyles_btn.png", 700, 710, 50, true},
    {&DressUpScene::dressButton, "dressup_dress_btn.png", 700, 587, 50, true},
    {&DressUpScene::glovesButton, "gloves_btn.png", 700, 464, 50, true},
    {&DressUpScene::bagButton, "bag_btn.png", 700, 342, 50, true},
    {&DressUpScene::braceletButton, "dressup_Braclate_btn.png", 700, 220, 50, true},
    {&DressUpScene::topButton, "dressup_top_btn.png", 700, -710, 50, true},
    {&DressUpScene::bottomButton, "dressup_bottom_btn.png", 700, -587, 50, true},
    {&DressUpScene::coatButton, "coat_btn.png", 700, -464, 50, true},
    {&DressUpScene::necklaceButton, "dressup_necklace_btn.png", 700, -342, 50, true},
    {&DressUpScene::shoesButton, "dressup_shoes_btn.png", 700, -220, 50, true},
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

}  // namespace

DressUpScene::~DressUpScene() = default;

bool DressUpScene::init() {
    if (!pf::Layer::init()) return false;
    listenForBackKey();
    initState();
    readVisibleArea();
    buildGirl();
    buildFaceLayers();
    buildClothes();
    buildPanel();
    buildCategoryButtons();
    showMakeupChoices();
    buildToolbar();
    listenForTouches();
    return true;
}

void DressUpScene::initState() {
    hairIndex = 1;
    coatIndex = 0;
    topIndex = 0;
    dressIndex = 1;
    stocksIndex = 1;
    bottomIndex = 1;
    braceletIndex = 1;
    shoesIndex = 1;
    glovesIndex = 1;
    bagIndex = 1;
    panelPage = 1;
    burst = nullptr;
    firstBurst = nullptr;
    secondBurst = nullptr;
}

// Layout constants with a fractional part are doubles: the placed coordinate is the double
// product with the scale factor, rounded to float.
pf::Vec2 DressUpScene::place(double x, double y) const {
    return {static_cast<float>(static_cast<double>(sx) * x),
            static_cast<float>(static_cast<double>(sy) * y)};
}

pf::Sprite* DressUpScene::addLayer(const char* file, double x, double y, int z, bool visible) {
    pf::Sprite* sprite = addSprite(file, place(x, y), z);
    sprite->setVisible(visible);
    return sprite;
}

void DressUpScene::buildGirl() {
    background = addSprite("dressup_bg.png", centre(), 0);
    // Each flag has its own test: the girl is the one whose flag is 1.
    for (const GirlArt& art : kGirls) {
        if (*art.flag == 1) {
            girl = addLayer(art.body, kGirlX, kGirlY, 2, true);
            girlOnHand = addLayer(art.onHand, kGirlX, kGirlY, 3, true);
        }
    }
    backEye = addLayer("dressup_eyeback.png", kGirlX, kGirlY, 2, true);
}

void DressUpScene::buildFaceLayers() {
    for (const FaceLayer& f : kFaceLayers) {
        const LayerSpec& l = f.layer;
        this->*l.field = addLayer(l.file, l.x, l.y, l.z, l.visible);
    }
}

void DressUpScene::buildClothes() {
    for (const LayerSpec& l : kClothes) this->*l.field = addLayer(l.file, l.x, l.y, l.z, l.visible);
}

void DressUpScene::buildPanel() {
    for (const LayerSpec& l : kPanel) this->*l.field = addLayer(l.file, l.x, l.y, l.z, l.visible);
}

void DressUpScene::buildCategoryButtons() {
    for (const LayerSpec& l : kCategoryButtons) {
        this->*l.field = addLayer(l.file, l.x, l.y, l.z, l.visible);
    }
}

// A value from 1 to 9 shows that variant; anything else leaves the layer as it was built.
void DressUpScene::showMakeupChoices() {
    for (pf::Sprite* DressUpScene::*field : kMakeupOrder) {
        for (const FaceLayer& f : kFaceLayers) {
            if (f.layer.field != field) continue;
            const std::int32_t v = *f.choice;
            if (v < 1 || v > 9) continue;
            char file[64];
            std::snprintf(file, sizeof file, "dressup_%s_%02d.png", f.family, static_cast<int>(v));
            pf::Sprite* layer = this->*field;
            layer->setVisible(true);
            layer->setTexture(file);
        }
    }
}

void DressUpScene::buildToolbar() {
    toolbar_.build(*this, game::kDressUpToolbar, sx, sy, visibleSize,
                   [this](game::ToolbarAction action, pf::Node* sender) {
                       switch (action) {
                           case game::ToolbarAction::Settings:
                               settings_Action(sender);
                               break;
                           case game::ToolbarAction::Home:
                               HomeMethod(sender);
                               break;
                           case game::ToolbarAction::Sound:
                               IsSound(sender);
                               break;
                           case game::ToolbarAction::Restart:
                               restartgame(sender);
                               break;
                           case game::ToolbarAction::Camera:
                               ScreenShot(sender);
                               break;
                           default:
                               break;
                       }
                   });
}
