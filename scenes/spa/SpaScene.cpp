#include "scenes/spa/SpaScene.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "app/ParticleTextures.h"
#include "app/SharedState.h"
#include "platform/core/Canvas.h"
#include "platform/core/Director.h"
#include "platform/core/ParticleEmitter.h"
#include "scenes/spa/SpaPlacement.h"

namespace {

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
    return game::rowAt(slot, p);
}

}  // namespace

// The girl of the flag set (every girl, for the list of images), the layers of her face,
// the masks under the canvas, the brush and the panel.
NodeTable SpaScene::faceRows(SpaFace& face, SpaWashPages& wash, SpaPanel& panel, bool everyGirl) {
    NodeTable rows = {row(face.background, spa::kBackground)};
    for (const GirlArt& art : kGirls) {
        if (*art.flag != 1 && !everyGirl) continue;
        rows.push_back(row(face.girl, spa::kGirls[art.index]));
        rows.push_back(row(face.closedEyesGirl, spa::kClosedEyes[art.index]));
    }
    for (const auto& [slot, p] : {std::pair{&face.lips, spa::kLips},
                                  {&face.headTowel, spa::kHeadTowel},
                                  {&face.eyes, spa::kEyes},
                                  {&face.dirtyFace, spa::kDirtyFace},
                                  {&face.eyebrow, spa::kEyebrow}}) {
        rows.push_back(row(*slot, p));
    }
    for (int i = 0; i < SpaFace::kStrayHairs; ++i)
        rows.push_back(row(face.strayHairs[i], spa::kStrayHairs[i]));
    rows.push_back(row(wash.page(1).mask, spa::kSoapMask));
    for (int p = 2; p <= SpaWashPages::kPages; ++p)
        rows.push_back(row(wash.page(p).mask, spa::kLotionMasks[p - 2]));
    rows.push_back(row(face.brush, spa::kBrush).atRaw());
    rows.push_back(row(panel.toolPanel, spa::kToolPanel));
    return rows;
}

// The washing tools: page 1 on the panel, pages 2 to 4 waiting to the right.
NodeTable SpaScene::toolRows(SpaWashPages& wash, SpaPanel& panel) {
    SpaWashPage& first = wash.page(1);
    NodeTable rows = {
        row(first.holder, spa::kSoapDish),
        row(first.painter, spa::kSoap),
        row(first.shower, spa::kShowers[0]),
        row(wash.showerHead, spa::kShowerHead),
        row(first.towel, spa::kTowels[0]),
        row(first.usedTowel, spa::kUsedTowel),
        row(panel.nextButton, spa::kNextButton),
        row(panel.prevButton, spa::kPrevButton).withOpacity(kPrevButtonStart),
    };
    for (int p = 2; p <= SpaWashPages::kPages; ++p) {
        SpaWashPage& page = wash.page(p);
        rows.push_back(row(page.holder, spa::kLotionBottles[p - 2]));
        rows.push_back(row(page.painter, spa::kLotionAppliers[p - 2]));
        rows.push_back(row(page.shower, spa::kShowers[p - 1]));
        rows.push_back(row(page.towel, spa::kTowels[p - 1]));
        rows.push_back(row(page.usedTowel, spa::kUsedTowel));
    }
    return rows;
}

// The care tools waiting to the right, the slices, the invisible probes and the watch.
NodeTable SpaScene::probeRows(SpaCareTools& care) {
    const game::DesignPoint hand = spa::kWatchHandAnchor;
    return {
        row(care.tweezers, spa::kTweezers),
        row(care.pimpleRemover, spa::kPimpleRemover).withScale(spa::kPimpleRemoverScale),
        row(care.cucumberTray, spa::kCucumberTray),
        row(care.cucumber(1).whole, spa::kCucumbers[0]),
        row(care.cucumber(2).whole, spa::kCucumbers[1]),
        row(care.steamer, spa::kSteamer),
        row(care.cucumber(1).slice, spa::kCucumberSlices[0]),
        row(care.cucumber(2).slice, spa::kCucumberSlices[1]),
        row(care.removerTip, spa::kRemoverTip).atRaw().withScale(spa::kRemoverTipScale),
        row(care.tweezersTip, spa::kTweezersTip).atRaw(),
        row(care.cucumber(1).eyeTarget, spa::kEyeTargets[0]),
        row(care.cucumber(2).eyeTarget, spa::kEyeTargets[1]),
        row(care.watchFace, spa::kWatchFace),
        row(care.watchHand, spa::kWatchHand)
            .withAnchor(static_cast<float>(hand.x), static_cast<float>(hand.y)),
    };
}

// Pimples and water drops over the canvas. pimples[0] and waterDrops[12] keep the
// origin: the first lies under the panel's layer, the last is never raised.
NodeTable SpaScene::dropRows(SpaFace& face) {
    NodeTable rows;
    for (int i = 0; i < SpaFace::kPimples; ++i)
        rows.push_back(row(face.pimples[i], spa::kPimples[i]));
    for (int i = 0; i < SpaFace::kWaterDrops; ++i)
        rows.push_back(row(face.waterDrops[i], spa::kWaterDrops[i]).withOpacity(0));
    return rows;
}

SpaScene::~SpaScene() = default;

bool SpaScene::init() {
    if (!pf::Layer::init()) return false;
    listenForBackKey();
    face_ = SpaFace{};
    wash_ = SpaWashPages{};
    care_ = SpaCareTools{};
    panel_ = SpaPanel{};
    rewards_ = SpaRewards{};
    selectedTool_ = 0;
    readVisibleArea();
    game::buildNodes(*this, sx, sy, faceRows(face_, wash_, panel_, false));
    if (const GirlArt* girl = chosenGirl()) {
        for (pf::Sprite* hair : face_.strayHairs) hair->setColor(girl->hair);
    }
    face_.brush->setBlendFunc(pf::BlendFunc::erase());
    game::buildNodes(*this, sx, sy, toolRows(wash_, panel_));
    // The emitters and the steam share no layer with anything shown, so where they join the
    // layer among the tools makes no difference to what is drawn.
    for (int p = 1; p <= SpaWashPages::kPages; ++p) buildEmitters(p);
    game::buildNodes(*this, sx, sy, probeRows(care_));
    std::unique_ptr<pf::ParticleEmitter> steam = pf::ParticleEmitter::create(spa::kSteamParticles);
    steam->setPosition(place(spa::kSteamAt));
    steam->setVisible(false);
    // It only shows while the steamer is held; emitting unseen before that would leave a
    // cloud where it waited, which would appear with the first puff.
    steam->stopEmitting();
    care_.steam = add(std::move(steam), spa::kSteamZ);
    buildCanvas();
    game::buildNodes(*this, sx, sy, dropRows(face_));
    buildPager();
    buildToolbar();
    listenForTouches();
    return true;
}

void SpaScene::buildEmitters(int page) {
    std::unique_ptr<pf::ParticleEmitter> water = pf::ParticleEmitter::create(spa::kWaterParticles);
    water->setPosition(static_cast<float>(spa::kOffScreen), static_cast<float>(spa::kOffScreen));
    water->setScale(sx);
    wash_.page(page).waterEmitter = add(std::move(water), spa::kToolZ);
}

// The canvas covers the background, the girl and the masks with a copy of the clean face;
// what the brush erases from it lets the mask below show through.
void SpaScene::buildCanvas() {
    std::unique_ptr<pf::Canvas> canvas = pf::Canvas::create(static_cast<int>(visibleSize.width),
                                                            static_cast<int>(visibleSize.height));
    canvas->setPosition(place(spa::kCanvasAt));
    // Drawn as the premultiplied normal blend by the renderer (see gl/GlBlend.h).
    canvas->sprite()->setBlendFunc({pf::BlendFunc::kZero, 0x88F0});
    face_.canvas = add(std::move(canvas), spa::kCanvasZ);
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

void SpaScene::clearTexture() {
    face_.resetCanvas();
}

std::vector<std::string> SpaScene::images() {
    return imagesFor(true);
}

// Everything the spa shows is built with it, so it opens with all but the other girls'.
std::vector<std::string> SpaScene::openingImages() {
    return imagesFor(false);
}

std::vector<std::string> SpaScene::imagesFor(bool everyGirl) {
    // Throw-away slots.
    SpaFace face;
    SpaWashPages wash;
    SpaCareTools care;
    SpaPanel panel;
    std::vector<std::string> list;
    game::addImages(list, game::imagesOf(faceRows(face, wash, panel, everyGirl)));
    game::addImages(list, game::imagesOf(toolRows(wash, panel)));
    game::addImages(list, game::imagesOf(probeRows(care)));
    game::addImages(list, game::imagesOf(dropRows(face)));
    // The tweezers' pinch, and the textures of the water, steam, clean and star effects.
    game::addImages(list, {spa::kTweezersClosed.image});
    game::addImages(list, game::particleTextures({std::begin(spa::kParticleDefinitions),
                                                  std::end(spa::kParticleDefinitions)}));
    game::addImages(list, game::toolbarImages(game::kSpaToolbar));
    return list;
}
