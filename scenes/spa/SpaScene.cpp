#include "scenes/spa/SpaScene.h"

#include <algorithm>

#include "app/SharedState.h"
#include "platform/core/Canvas.h"
#include "platform/core/Director.h"
#include "platform/core/ParticleEmitter.h"

namespace {

using State = SpaScene::State;
using game::NodeRow;
using game::NodeTable;

struct GirlArt {
    const std::int32_t* flag;
    const char* face;
    const char* closedEyes;
    pf::Color4B hair;  // the stray hairs are one white image, tinted with her hair's shade
};

// Tested in this order; a later flag that is 1 replaces an earlier one's girl.
// clang-format off
const GirlArt kGirls[] = {
    {&BRIDGE_CHAR_1, "spa_dolly.png", "spasection_close-eyes_dolly.png", {0xD9, 0xA2, 0x2E, 255}},
    {&BRIDGE_CHAR_2, "spa_pinky.png", "spasection_close-eyes_pinky.png", {0xD0, 0x55, 0x8F, 255}},
    {&BRIDGE_CHAR_3, "spa_sweety.png", "spasection_close-eyes_sweety.png", {0x22, 0x14, 0x0C, 255}},
};
// clang-format on

const GirlArt* chosenGirl() {
    const GirlArt* chosen = nullptr;
    for (const GirlArt& art : kGirls) {
        if (*art.flag == 1) chosen = &art;
    }
    return chosen;
}

// Off-screen parking places, unscaled.
constexpr double kBrushParkX = 100000;
constexpr double kProbeParkX = 10000;
constexpr double kEmitterPark = 2000;
// Tools of later pages wait to the right of the screen.
constexpr double kWaitingX = 1524;
constexpr int kToolZ = 10;
constexpr int kButtonZ = 1000;
constexpr int kProbeZ = -1;
constexpr int kCanvasZ = 3;
constexpr int kSteamZ = 50;
constexpr std::uint8_t kPrevButtonStart = 50;

// The lotion of page p: bottle, applier and mask images.
struct LotionArt {
    const char* bottle;
    const char* applier;
    const char* mask;
};
// clang-format off
const LotionArt kLotions[] = {
    {"spasection_lotion.png", "spasection_lotion_aaply.png", "spasection_lotion_mask.png"},
    {"spasection_lotion-2.png", "spasection_lotion-2_applier.png", "spasection_lostion-2_mask.png"},
    {"spasection_lotion_3.png", "spasection_lotion-3_applier.png", "spasection_lotion-3_mask.png"},
};
// clang-format on

constexpr double kPimplePlaces[][2] = {
    {401.019836, 571.002136}, {441.00296, 607.743347},  {353.148163, 605.798218},
    {293.173492, 460.994507}, {327.105103, 387.295898}, {396.048981, 355.309418},
    {466.937958, 396.157043}, {488.874634, 462.075134}, {391.078094, 497.087372},
};
constexpr double kDropPlaces[][2] = {
    {399.074707, 612.930359}, {374.112274, 559.979736}, {392.050659, 521.077271},
    {295.226685, 487.14563},  {441.975525, 476.987762}, {310.139313, 423.172638},
    {366.115662, 368.276917}, {433.978882, 379.299286}, {482.82312, 427.062897},
    {497.843811, 494.061615}, {395.076416, 459.049377}, {350.122406, 476.12326},
};

struct HairPlace {
    const char* image;
    double x, y;
};
// clang-format off
const HairPlace kHairs[SpaScene::kStrayHairs] = {
    {"cut_1.png", 344.178986, 587.859863}, {"cut_3.png", 324.187408, 581.80835},
    {"cut_1.png", 301.170105, 608.823975}, {"cut_3.png", 277.2883, 586.779236},
    {"cut_4.png", 434.951447, 571.866638}, {"cut_1.png", 441.00296, 598.882202},
    {"cut_4.png", 488.874634, 602.772461}, {"cut_1.png", 469.855621, 588.940491},
};
// clang-format on

}  // namespace

// The girl of the flag set (every girl, for the list of images), the layers of her face,
// the masks under the canvas, the brush and the panel.
NodeTable SpaScene::faceRows(State& n, bool everyGirl) {
    NodeTable rows = {{n.background, "spasection_bg.png", 384, 512, 0}};
    for (const GirlArt& art : kGirls) {
        if (*art.flag != 1 && !everyGirl) continue;
        rows.push_back({n.girl, art.face, 396.048981, 345.367676, 0});
        rows.push_back(
            NodeRow{n.closedEyesGirl, art.closedEyes, 385.999573, 540.549158, 6}.hidden());
    }
    // clang-format off
    const NodeTable face = {
        {n.lips, "spasection_lips.png", 392.050659, 401.127899, 5},
        {n.headTowel, "spasection_head towel.png", 388.978241, 690.791748, 9},
        {n.eyes, "spasection_eyes_041.png", 391.024902, 538.85437, 5},
        {n.dirtyFace, "spasection_dirty-face.png", 389.997467, 499.032501, 9},
        {n.eyebrow, "spasection_eyebrow.png", 379.08316, 581.80835, 8},
    };
    // clang-format on
    for (const NodeRow& row : face) rows.push_back(row);
    for (int i = 0; i < kStrayHairs; ++i)
        rows.push_back({n.strayHairs[i], kHairs[i].image, kHairs[i].x, kHairs[i].y, kToolZ});
    rows.push_back(
        NodeRow{n.soapMask, "spasection_shop_mask.png", 393.979919, 506.008209, 0}.hidden());
    for (int k = 1; k <= 3; ++k) {
        rows.push_back(
            NodeRow{n.lotionMask[k], kLotions[k - 1].mask, 395.984833, 507.003296, 0}.hidden());
    }
    rows.push_back(NodeRow{n.brush, "dott_sprite.png", kBrushParkX, kBrushParkX, kProbeZ}.atRaw());
    rows.push_back({n.toolPanel, "spasection_toolpanel.png", 383, 82.705139, kToolZ});
    return rows;
}

// The washing tools: page 1 on the panel, pages 2 to 4 waiting to the right.
NodeTable SpaScene::toolRows(State& n) {
    // clang-format off
    NodeTable rows = {
        {n.soapDish, "shop_tray.png", 135, 110, kToolZ},
        {n.soap, "soap.png", 202, 110, kToolZ},
        {n.shower[1], "spasection_shower.png", 380, 110, kToolZ},
        NodeRow{n.showerHead, "spasection_shower_back.png", 380, 90, kToolZ}.hidden(),
        {n.towel[1], "spasection_towel.png", 595, 80, kToolZ},
        {n.usedTowel[1], "spasection_towel-1.png", 2000, 2000, kToolZ},
        {n.nextButton, "next_btn.png", 714, 235, kButtonZ},
        NodeRow{n.prevButton, "prev_btn.png", 55, 235, kButtonZ}.withOpacity(kPrevButtonStart),
    };
    // clang-format on
    for (int p = 2; p <= kWashPages; ++p) {
        const LotionArt& art = kLotions[p - 2];
        rows.push_back({n.lotionBottle[p - 1], art.bottle, kWaitingX, 100, kToolZ});
        rows.push_back({n.lotionApplier[p - 1], art.applier, kWaitingX, 100.714226, kToolZ});
        rows.push_back({n.shower[p], "spasection_shower.png", kWaitingX, 90, kToolZ});
        rows.push_back({n.towel[p], "spasection_towel.png", kWaitingX, 80, kToolZ});
        rows.push_back({n.usedTowel[p], "spasection_towel-1.png", 2000, 2000, kToolZ});
    }
    return rows;
}

// The care tools waiting to the right, the slices, the invisible probes and the watch.
NodeTable SpaScene::probeRows(State& n) {
    // clang-format off
    return {
        {n.tweezers, "spasection_twizzer_open.png", kWaitingX, 80, kToolZ},
        NodeRow{n.pimpleRemover, "pimple_remover_on_desk.png", kWaitingX, 80, kToolZ}.withScale(1.2),
        {n.cucumberTray, "cuke_tray.png", kWaitingX, 70, kToolZ},
        {n.cucumber[1], "spa_cuke.png", kWaitingX, 70, kToolZ},
        {n.cucumber[2], "spa_cuke.png", kWaitingX, 70, kToolZ},
        {n.steamer, "steamer.png", kWaitingX, 130, kToolZ},
        NodeRow{n.cucumberSlice[1], "cukeTake.png", 312.135925, 527.993225, kToolZ}.hidden(),
        NodeRow{n.cucumberSlice[2], "cukeTake.png", 465.85733, 527.993225, kToolZ}.hidden(),
        NodeRow{n.removerTip, "pimple_dott.png", kProbeParkX, kProbeParkX, kProbeZ}.atRaw().withScale(0.8),
        NodeRow{n.tweezersTip, "pimple_dott.png", kProbeParkX, kProbeParkX, kProbeZ}.atRaw(),
        {n.eyeTarget[1], "pimple_dott_2.png", 318.135925, 527.993225, kProbeZ},
        {n.eyeTarget[2], "pimple_dott_2.png", 465.85733, 527.993225, kProbeZ},
        NodeRow{n.watchFace, "watch.png", 665, 755, 20}.hidden(),
        NodeRow{n.watchHand, "watch1.png", 667, 752, 20}.hidden().withAnchor(0.5f, 0.0f),
    };
    // clang-format on
}

// Pimples and water drops over the canvas. pimples[0] and waterDrops[12] keep the
// origin: the first lies under the panel's layer, the last is never raised.
NodeTable SpaScene::dropRows(State& n) {
    NodeTable rows;
    rows.push_back({n.pimples[0], "spasection_pimple.png", 0, 0, 9});
    for (int i = 1; i < kPimples; ++i) {
        rows.push_back({n.pimples[i], "spasection_pimple.png", kPimplePlaces[i - 1][0],
                        kPimplePlaces[i - 1][1], 9});
    }
    for (int i = 0; i < kWaterDrops; ++i) {
        const bool placed = i < kWaterDrops - 1;
        rows.push_back(NodeRow{n.waterDrops[i], "water.png", placed ? kDropPlaces[i][0] : 0,
                               placed ? kDropPlaces[i][1] : 0, 9}
                           .withOpacity(0));
    }
    return rows;
}

SpaScene::~SpaScene() = default;

bool SpaScene::init() {
    if (!pf::Layer::init()) return false;
    listenForBackKey();
    n_ = State{};
    readVisibleArea();
    game::buildNodes(*this, sx, sy, faceRows(n_, false));
    if (const GirlArt* girl = chosenGirl()) {
        for (pf::Sprite* hair : n_.strayHairs) hair->setColor(girl->hair);
    }
    n_.brush->setBlendFunc(pf::BlendFunc::erase());
    game::buildNodes(*this, sx, sy, toolRows(n_));
    // The emitters and the steam share no layer with anything shown, so where they join the
    // layer among the tools makes no difference to what is drawn.
    for (int p = 1; p <= kWashPages; ++p) buildEmitters(p);
    game::buildNodes(*this, sx, sy, probeRows(n_));
    std::unique_ptr<pf::ParticleEmitter> steam = pf::ParticleEmitter::create("Smoke.plist");
    steam->setPosition(place(562.681274, 250));
    steam->setVisible(false);
    // It only shows while the steamer is held; emitting unseen before that would leave a
    // cloud where it waited, which would appear with the first puff.
    steam->stopEmitting();
    n_.steam = add(std::move(steam), kSteamZ);
    buildCanvas();
    game::buildNodes(*this, sx, sy, dropRows(n_));
    buildPager();
    buildToolbar();
    listenForTouches();
    return true;
}

void SpaScene::buildEmitters(int page) {
    std::unique_ptr<pf::ParticleEmitter> water = pf::ParticleEmitter::create("water_Shower.plist");
    water->setPosition(static_cast<float>(kEmitterPark), static_cast<float>(kEmitterPark));
    water->setScale(sx);
    n_.waterEmitter[page] = add(std::move(water), kToolZ);
}

// The canvas covers the background, the girl and the masks with a copy of the clean face;
// what the brush erases from it lets the mask below show through.
void SpaScene::buildCanvas() {
    std::unique_ptr<pf::Canvas> canvas = pf::Canvas::create(static_cast<int>(visibleSize.width),
                                                            static_cast<int>(visibleSize.height));
    canvas->setPosition(place(384, 512));
    // Drawn as the premultiplied normal blend by the renderer (see gl/GlBlend.h).
    canvas->sprite()->setBlendFunc({pf::BlendFunc::kZero, 0x88F0});
    n_.canvas = add(std::move(canvas), kCanvasZ);
    clearTexture();
}

pf::Vec2 SpaScene::place(double x, double y) const {
    return game::placeAt(sx, sy, x, y);
}

pf::Vec2 SpaScene::offsetTouch(double dx, double dy) const {
    return touchPoint + place(dx, dy);
}

// Without a girl (no character flag) there is no closed-eyes face to show.
void SpaScene::showClosedEyes(bool shown) {
    if (n_.closedEyesGirl != nullptr) n_.closedEyesGirl->setVisible(shown);
}

void SpaScene::clearTexture() {
    pf::Canvas& canvas = *n_.canvas;
    canvas.clear({0, 0, 0, 1});
    canvas.begin();
    canvas.visitInto(*n_.background);
    if (n_.girl != nullptr) canvas.visitInto(*n_.girl);
    canvas.visitInto(*n_.lips);
    canvas.end();
    if (pf::hasDirector()) pf::director().flushRenderer();
}

std::vector<std::string> SpaScene::images() {
    return imagesFor(true);
}

// Everything the spa shows is built with it, so it opens with all but the other girls'.
std::vector<std::string> SpaScene::openingImages() {
    return imagesFor(false);
}

std::vector<std::string> SpaScene::imagesFor(bool everyGirl) {
    State n;
    std::vector<std::string> list;
    game::addImages(list, game::imagesOf(faceRows(n, everyGirl)));
    game::addImages(list, game::imagesOf(toolRows(n)));
    game::addImages(list, game::imagesOf(probeRows(n)));
    game::addImages(list, game::imagesOf(dropRows(n)));
    // The tweezers' pinch, and the textures of the water, steam, clean and star effects.
    game::addImages(list, {"spasection_twizzer_close.png", "particle_drop.png", "particle_soft.png",
                           "particle_sparkle.png", "particle_star.png"});
    game::addImages(list, game::toolbarImages(game::kSpaToolbar));
    return list;
}
