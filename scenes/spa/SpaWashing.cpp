// The washing pages 1 to 4: a painting tool (the soap, then three lotions) that erases the
// face canvas to show the page's mask, a shower that rinses the mask off and wets the face,
// and a towel that dries it.
#include <algorithm>
#include <cmath>

#include "app/SharedState.h"
#include "app/Sound.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/core/Actions.h"
#include "platform/core/Canvas.h"
#include "platform/core/ParticleEmitter.h"
#include "scenes/spa/SpaPlacement.h"
#include "scenes/spa/SpaScene.h"

struct SpaScene::WashPage {
    int page;
    int paintId, showerId, towelId;  // values of selectedTool
    bool holderPicks;                // a lotion is picked by its bottle too; the soap by itself
    bool brushCentred;               // the soap's stamps sit above the finger, a lotion's left
    bool contactByBrush;             // the soap touches where its last stamp went
    bool followsAtPick;              // a lotion applier jumps under the finger when picked
    game::DesignPoint paintHome;     // panel places the tools slide back to
    game::DesignPoint showerHome;
    bool showerHidesEyes;
    double towelAwayY;  // the used towel slides down to this height
};

namespace {

using Page = SpaScene::WashPage;
namespace spa = game::spa;

// clang-format off
const Page kPages[SpaWashPages::kPages] = {
    {1, 1, 2, 3, false, true, true, false, spa::kSoap.at, spa::kShowers[0].at, false, spa::kFirstTowelAwayY},
    {2, 4, 5, 6, true, false, false, true, spa::kLotionApplierOnPanel, spa::kShowerOnPanel, true, spa::kTowelAwayY},
    {3, 7, 8, 9, true, false, false, true, spa::kLotionApplierOnPanel, spa::kShowerOnPanel, false, spa::kTowelAwayY},
    {4, 101, 102, 103, true, false, false, true, spa::kLotionApplierOnPanel, spa::kShowerOnPanel, false, spa::kTowelAwayY},
};
// clang-format on

enum class Family { None, Paint, Shower, Towel };

struct Held {
    const Page* page;
    Family family;
};

Held heldTool(std::int32_t tool) {
    for (const Page& p : kPages) {
        if (tool == p.paintId) return {&p, Family::Paint};
        if (tool == p.showerId) return {&p, Family::Shower};
        if (tool == p.towelId) return {&p, Family::Towel};
    }
    return {nullptr, Family::None};
}

constexpr double kReturnSeconds = 0.3;
constexpr float kEmitterPark = spa::kOffScreen;

// The mask rinses off in opacity steps of 3.
constexpr int kRinseStep = 3;

// The quiet answers to painting and wiping.
constexpr const char* kScrubSound = "Scrub.mp3";
constexpr const char* kSwishSound = "Towel_Swish.mp3";
// Design units of drying between two towel swishes: about one stroke across the face.
constexpr float kSwishStroke = 180;

// The stamps of one call are this fraction of the brush's width apart.
constexpr float kStampSpacing = 0.25f;

std::uint8_t lowered(std::uint8_t opacity, int step) {
    return static_cast<std::uint8_t>(std::max(0, opacity - step));
}

}  // namespace

void SpaScene::pickWashingTool(int p) {
    const Page& rules = kPages[p - 1];
    SpaWashPage& page = wash_.page(p);
    if ((rules.holderPicks && hits(page.holder)) || hits(page.painter)) {
        page.painter->setLocalZOrder(spa::kDraggedZ);
        page.mask->setOpacity(255);
        if (rules.followsAtPick) page.painter->setPosition(touchPoint);
        selectedTool_ = rules.paintId;
        face_.strokeOpen = false;
    }
    if (hits(page.shower)) {
        wash_.showerHead->setLocalZOrder(spa::kShowerHeadZ);
        page.waterEmitter->setLocalZOrder(spa::kWaterZ);
        selectedTool_ = rules.showerId;
    }
    if (hits(page.towel)) {
        page.usedTowel->setLocalZOrder(spa::kDraggedZ);
        selectedTool_ = rules.towelId;
        wash_.towelTravel = 0;
        wash_.towelSwished = false;
        page.usedTowel->setPosition(touchPoint);
        face_.showClosedEyes(true);
        game::playEffect("towel touch.mp3");
    }
}

bool SpaScene::moveWashingTool() {
    const Held held = heldTool(selectedTool_);
    switch (held.family) {
        case Family::Paint:
            paint(*held.page);
            return true;
        case Family::Shower:
            rinse(*held.page);
            return true;
        case Family::Towel:
            wipe(*held.page);
            return true;
        case Family::None:
            break;
    }
    return false;
}

void SpaScene::paint(const WashPage& rules) {
    SpaWashPage& page = wash_.page(rules.page);
    page.painter->setPosition(touchPoint);
    page.mask->setVisible(true);
    face_.showClosedEyes(true);
    if (meet(page.mask, rules.contactByBrush ? face_.brush : page.painter)) page.applied = 1;
    if (hits(face_.background)) {
        face_.brushCentred = rules.brushCentred;
        drawTexture();
        if (wash_.scrubSoundId == 0) wash_.scrubSoundId = game::playLoopedEffect(kScrubSound);
    }
}

void SpaScene::rinse(const WashPage& rules) {
    SpaWashPage& page = wash_.page(rules.page);
    page.shower->setVisible(false);
    wash_.showerHead->setVisible(true);
    wash_.showerHead->setPosition(offsetTouch(spa::kShowerHeadFromFinger));
    page.waterEmitter->setPosition(offsetTouch(spa::kWaterFromFinger));
    if (rules.showerHidesEyes) face_.eyes->setVisible(false);
    face_.showClosedEyes(true);

    if (MUSIC == 1 && page.showerSoundPlaying == 0) {
        page.showerSoundPlaying = 1;
        page.showerSoundId =
            pf::director().audio().playEffect("Shower.mp3", true, 1.0f, 0.0f, 1.0f);
    }

    pf::Sprite* mask = page.mask;
    if (meet(mask, wash_.showerHead) && mask->opacity() != 0) {
        mask->setOpacity(lowered(mask->opacity(), kRinseStep));
        if (mask->opacity() == 0) {
            clearTexture();
            Show_Face_Part();
        }
    }

    if (wash_.allApplied() && hits(face_.dirtyFace)) face_.fadeDirt();
    if (hits(mask)) face_.wetDrops();
}

// However many drops dry in one move, it shows one burst of clean stars.
void SpaScene::wipe(const WashPage& rules) {
    SpaWashPage& page = wash_.page(rules.page);
    const pf::Vec2 from = page.usedTowel->position();
    page.usedTowel->setPosition(touchPoint);
    if (!hits(page.mask)) return;
    const SpaFace::Drying drying = face_.dryDrops();
    if (drying.oneDried) ParticalCleanStars();
    if (drying.anyWet) swishTowel(from);
}

// One swish when the towel first dries the face, then one per stroke's length of drying:
// at most one a move, however fast the finger rubs.
void SpaScene::swishTowel(pf::Vec2 from) {
    const pf::Vec2 along = touchPoint - from;
    wash_.towelTravel += std::sqrt(along.x * along.x + along.y * along.y) / sy;
    if (wash_.towelSwished && wash_.towelTravel < kSwishStroke) return;
    game::playEffect(kSwishSound);
    wash_.towelSwished = true;
    wash_.towelTravel = 0;
}

bool SpaScene::releaseWashingTool() {
    const Held held = heldTool(selectedTool_);
    if (held.family == Family::None) return false;
    const Page& rules = *held.page;
    SpaWashPage& page = wash_.page(rules.page);
    switch (held.family) {
        case Family::Paint:
            page.painter->runAction(
                pf::easeSineIn(pf::moveTo(kReturnSeconds, place(rules.paintHome))));
            face_.strokeOpen = false;
            stopScrubSound();
            break;
        case Family::Shower:
            page.shower->setVisible(true);
            wash_.showerHead->setVisible(false);
            page.shower->runAction(
                pf::easeSineIn(pf::moveTo(kReturnSeconds, place(rules.showerHome))));
            page.waterEmitter->setPosition(kEmitterPark, kEmitterPark);
            break;
        case Family::Towel: {
            pf::Sprite* towel = page.usedTowel;
            const pf::Vec2 away(towel->position().x, place(0, rules.towelAwayY).y);
            towel->runAction(pf::easeSineIn(pf::moveTo(kReturnSeconds, away)));
            break;
        }
        case Family::None:
            break;
    }
    selectedTool_ = 0;
    face_.eyes->setVisible(true);
    face_.showClosedEyes(false);
    if (held.family == Family::Shower) stopShowerSound(rules.page);
    return true;
}

void SpaScene::stopScrubSound() {
    game::stopEffect(wash_.scrubSoundId);
    wash_.scrubSoundId = 0;
}

void SpaScene::stopShowerSound(int p) {
    SpaWashPage& page = wash_.page(p);
    if (page.showerSoundPlaying != 1) return;
    page.showerSoundPlaying = 0;
    pf::director().audio().stopEffect(page.showerSoundId);
}

// A continuous trail: the first stamp of a stroke lands under the finger, every later call
// stamps along the segment from the previous point, all in one pass and one flush.
void SpaScene::drawTexture() {
    face_.strokeEnd = touchPoint;
    const pf::Vec2 offset =
        place(face_.brushCentred ? spa::kSoapStampFromFinger : spa::kLotionStampFromFinger);
    const pf::Vec2 from = face_.strokeOpen ? face_.strokeStart : face_.strokeEnd;
    stamp(from, face_.strokeEnd, offset);
    face_.strokeStart = face_.strokeEnd;
    face_.strokeOpen = true;
}

void SpaScene::stamp(pf::Vec2 from, pf::Vec2 to, pf::Vec2 offset) {
    const pf::Vec2 along = to - from;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    const float spacing = std::max(1.0f, face_.brush->boundingBox().size.width * kStampSpacing);
    const int stamps = std::max(1, static_cast<int>(std::ceil(length / spacing)));
    pf::Canvas& canvas = *face_.canvas;
    canvas.begin();
    for (int i = 1; i <= stamps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(stamps);
        face_.brush->setPosition(from + along * t + offset);
        canvas.visitInto(*face_.brush);
    }
    canvas.end();
    if (pf::hasDirector()) pf::director().flushRenderer();
}
