#include "scenes/spa/SpaScene.h"

#include <algorithm>
#include <utility>

#include "app/SharedState.h"
#include "platform/core/Director.h"
#include "platform/render/Canvas.h"
#include "platform/render/ParticleEmitter.h"
#include "scenes/spa/SpaPlacement.h"

namespace {

using State = SpaScene::State;
using game::NodeRow;
using game::NodeTable;

namespace spa = game::spa;

struct GirlArt {
    const std::int32_t* flag;
    int index;         // into the placement table's girls
    pf::Color4B hair;  // the stray hairs are one white image, tinted with her hair's shade
};

// Tested in this order; a later flag that is 1 replaces an earlier one's girl.
const GirlArt kGirls[] = {
    {&BRIDGE_CHAR_1, 0, {0xD9, 0xA2, 0x2E, 255}},
    {&BRIDGE_CHAR_2, 1, {0xD0, 0x55, 0x8F, 255}},
    {&BRIDGE_CHAR_3, 2, {0x22, 0x14, 0x0C, 255}},
};

const GirlArt* chosenGirl() {
    const GirlArt* chosen = nullptr;
    for (const GirlArt& art : kGirls) {
        if (*art.flag == 1) chosen = &art;
    }
    return chosen;
}

constexpr std::uint8_t kPrevButtonStart = 50;

NodeRow row(pf::Sprite*& slot, const game::Placement& p) {
    return game::placedRow(slot, p);
}

}  // namespace

// The girl of the flag set (every girl, for the list of images), the layers of her face,
// the masks under the canvas, the brush and the panel.
NodeTable SpaScene::faceRows(State& n, bool everyGirl) {
    NodeTable rows = {row(n.background, spa::kBackground)};
    for (const GirlArt& art : kGirls) {
        if (*art.flag != 1 && !everyGirl) continue;
        rows.push_back(row(n.girl, spa::kGirls[art.index]));
        rows.push_back(row(n.closedEyesGirl, spa::kClosedEyes[art.index]));
    }
    for (const auto& [slot, p] : {std::pair{&n.lips, spa::kLips},
                                  {&n.headTowel, spa::kHeadTowel},
                                  {&n.eyes, spa::kEyes},
                                  {&n.dirtyFace, spa::kDirtyFace},
                                  {&n.eyebrow, spa::kEyebrow}}) {
        rows.push_back(row(*slot, p));
    }
    for (int i = 0; i < kStrayHairs; ++i) rows.push_back(row(n.strayHairs[i], spa::kStrayHairs[i]));
    rows.push_back(row(n.soapMask, spa::kSoapMask));
    for (int k = 1; k <= 3; ++k) rows.push_back(row(n.lotionMask[k], spa::kLotionMasks[k - 1]));
    rows.push_back(row(n.brush, spa::kBrush).atRaw());
    rows.push_back(row(n.toolPanel, spa::kToolPanel));
    return rows;
}

// The washing tools: page 1 on the panel, pages 2 to 4 waiting to the right.
NodeTable SpaScene::toolRows(State& n) {
    NodeTable rows = {
        row(n.soapDish, spa::kSoapDish),
        row(n.soap, spa::kSoap),
        row(n.shower[1], spa::kShowers[0]),
        row(n.showerHead, spa::kShowerHead),
        row(n.towel[1], spa::kTowels[0]),
        row(n.usedTowel[1], spa::kUsedTowel),
        row(n.nextButton, spa::kNextButton),
        row(n.prevButton, spa::kPrevButton).withOpacity(kPrevButtonStart),
    };
    for (int p = 2; p <= kWashPages; ++p) {
        rows.push_back(row(n.lotionBottle[p - 1], spa::kLotionBottles[p - 2]));
        rows.push_back(row(n.lotionApplier[p - 1], spa::kLotionAppliers[p - 2]));
        rows.push_back(row(n.shower[p], spa::kShowers[p - 1]));
        rows.push_back(row(n.towel[p], spa::kTowels[p - 1]));
        rows.push_back(row(n.usedTowel[p], spa::kUsedTowel));
    }
    return rows;
}

// The care tools waiting to the right, the slices, the invisible probes and the watch.
NodeTable SpaScene::probeRows(State& n) {
    const game::DesignPoint hand = spa::kWatchHandAnchor;
    return {
        row(n.tweezers, spa::kTweezers),
        row(n.pimpleRemover, spa::kPimpleRemover).withScale(spa::kPimpleRemoverScale),
        row(n.cucumberTray, spa::kCucumberTray),
        row(n.cucumber[1], spa::kCucumbers[0]),
        row(n.cucumber[2], spa::kCucumbers[1]),
        row(n.steamer, spa::kSteamer),
        row(n.cucumberSlice[1], spa::kCucumberSlices[0]),
        row(n.cucumberSlice[2], spa::kCucumberSlices[1]),
        row(n.removerTip, spa::kRemoverTip).atRaw().withScale(spa::kRemoverTipScale),
        row(n.tweezersTip, spa::kTweezersTip).atRaw(),
        row(n.eyeTarget[1], spa::kEyeTargets[0]),
        row(n.eyeTarget[2], spa::kEyeTargets[1]),
        row(n.watchFace, spa::kWatchFace),
        row(n.watchHand, spa::kWatchHand)
            .withAnchor(static_cast<float>(hand.x), static_cast<float>(hand.y)),
    };
}

// Pimples and water drops over the canvas. pimples[0] and waterDrops[12] keep the
// origin: the first lies under the panel's layer, the last is never raised.
NodeTable SpaScene::dropRows(State& n) {
    NodeTable rows;
    for (int i = 0; i < kPimples; ++i) rows.push_back(row(n.pimples[i], spa::kPimples[i]));
    for (int i = 0; i < kWaterDrops; ++i)
        rows.push_back(row(n.waterDrops[i], spa::kWaterDrops[i]).withOpacity(0));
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
    steam->setPosition(place(spa::kSteamAt));
    steam->setVisible(false);
    // It only shows while the steamer is held; emitting unseen before that would leave a
    // cloud where it waited, which would appear with the first puff.
    steam->stopEmitting();
    n_.steam = add(std::move(steam), spa::kSteamZ);
    buildCanvas();
    game::buildNodes(*this, sx, sy, dropRows(n_));
    buildPager();
    buildToolbar();
    listenForTouches();
    return true;
}

void SpaScene::buildEmitters(int page) {
    std::unique_ptr<pf::ParticleEmitter> water = pf::ParticleEmitter::create("water_Shower.plist");
    water->setPosition(static_cast<float>(spa::kOffScreen), static_cast<float>(spa::kOffScreen));
    water->setScale(sx);
    n_.waterEmitter[page] = add(std::move(water), spa::kToolZ);
}

// The canvas covers the background, the girl and the masks with a copy of the clean face;
// what the brush erases from it lets the mask below show through.
void SpaScene::buildCanvas() {
    std::unique_ptr<pf::Canvas> canvas = pf::Canvas::create(static_cast<int>(visibleSize.width),
                                                            static_cast<int>(visibleSize.height));
    canvas->setPosition(place(spa::kCanvasAt));
    // Drawn as the premultiplied normal blend by the renderer (see gl/GlBlend.h).
    canvas->sprite()->setBlendFunc({pf::BlendFunc::kZero, 0x88F0});
    n_.canvas = add(std::move(canvas), spa::kCanvasZ);
    clearTexture();
}

pf::Vec2 SpaScene::place(double x, double y) const {
    return game::placeAt(sx, sy, x, y);
}

pf::Vec2 SpaScene::place(game::DesignPoint p) const {
    return place(p.x, p.y);
}

pf::Vec2 SpaScene::offsetTouch(double dx, double dy) const {
    return touchPoint + place(dx, dy);
}

pf::Vec2 SpaScene::offsetTouch(game::DesignPoint offset) const {
    return touchPoint + place(offset);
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
    game::addImages(list, {spa::kTweezersClosed.image, "particle_drop.png", "particle_soft.png",
                           "particle_sparkle.png", "particle_star.png"});
    game::addImages(list, game::toolbarImages(game::kSpaToolbar));
    return list;
}
