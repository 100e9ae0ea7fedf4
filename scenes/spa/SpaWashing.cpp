// The washing pages 1 to 4: a painting tool (the soap, then three lotions) that erases the
// face canvas to show the page's mask, a shower that rinses the mask off and wets the face,
// and a towel that dries it.
#include <algorithm>
#include <cmath>

#include "app/SharedState.h"
#include "app/Sound.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/core/Actions.h"
#include "platform/render/Canvas.h"
#include "platform/render/ParticleEmitter.h"
#include "scenes/spa/SpaPlacement.h"
#include "scenes/spa/SpaScene.h"

using State = SpaScene::State;

struct SpaScene::WashPage {
    int page;
    int paintId, showerId, towelId;  // values of selectedTool
    std::int32_t State::*applied;    // set once the painting tool touches the face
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
const Page kPages[SpaScene::kWashPages] = {
    {1, 1, 2, 3, &State::soapApplied, true, true, false, spa::kSoap.at, spa::kShowers[0].at, false, spa::kFirstTowelAwayY},
    {2, 4, 5, 6, &State::lotion1Applied, false, false, true, spa::kLotionApplierOnPanel, spa::kShowerOnPanel, true, spa::kTowelAwayY},
    {3, 7, 8, 9, &State::lotion2Applied, false, false, true, spa::kLotionApplierOnPanel, spa::kShowerOnPanel, false, spa::kTowelAwayY},
    {4, 101, 102, 103, &State::lotion3Applied, false, false, true, spa::kLotionApplierOnPanel, spa::kShowerOnPanel, false, spa::kTowelAwayY},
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

// The nodes of page p: the soap on page 1, lotion p - 1 on the others.
pf::Sprite* paintTool(const State& n, int p) {
    return p == 1 ? n.soap : n.lotionApplier[p - 1];
}
pf::Sprite* paintPick(const State& n, int p) {
    return p == 1 ? n.soap : n.lotionBottle[p - 1];
}
pf::Sprite* pageMask(const State& n, int p) {
    return p == 1 ? n.soapMask : n.lotionMask[p - 1];
}

constexpr double kReturnSeconds = 0.3;
constexpr float kEmitterPark = spa::kOffScreen;

// Opacity steps: the mask rinses by 3, drops rise and dry by 3, the dirt fades by 4.
constexpr int kRinseStep = 3;
constexpr int kDropStep = 3;
constexpr int kDropFullAbove = 244;
constexpr int kDirtStep = 4;
constexpr int kDropsWetted = 10;  // the showers wet drops 0 to 9
constexpr int kDropsWiped = 12;   // the towels dry drops 0 to 11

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
    const Page& page = kPages[p - 1];
    pf::Sprite* tool = paintTool(n_, p);
    if (hits(paintPick(n_, p)) || hits(tool)) {
        tool->setLocalZOrder(spa::kDraggedZ);
        pageMask(n_, p)->setOpacity(255);
        if (page.followsAtPick) tool->setPosition(touchPoint);
        n_.selectedTool = page.paintId;
        n_.strokeOpen = false;
    }
    if (hits(n_.shower[p])) {
        n_.showerHead->setLocalZOrder(spa::kShowerHeadZ);
        n_.waterEmitter[p]->setLocalZOrder(spa::kWaterZ);
        n_.selectedTool = page.showerId;
    }
    if (hits(n_.towel[p])) {
        n_.usedTowel[p]->setLocalZOrder(spa::kDraggedZ);
        n_.selectedTool = page.towelId;
        n_.towelTravel = 0;
        n_.towelSwished = false;
        n_.usedTowel[p]->setPosition(touchPoint);
        showClosedEyes(true);
        game::playEffect("towel touch.mp3");
    }
}

bool SpaScene::moveWashingTool() {
    const Held held = heldTool(n_.selectedTool);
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

void SpaScene::paint(const WashPage& page) {
    pf::Sprite* tool = paintTool(n_, page.page);
    pf::Sprite* mask = pageMask(n_, page.page);
    tool->setPosition(touchPoint);
    mask->setVisible(true);
    showClosedEyes(true);
    if (meet(mask, page.contactByBrush ? n_.brush : tool)) n_.*page.applied = 1;
    if (hits(n_.background)) {
        n_.brushCentred = page.brushCentred;
        drawTexture();
        if (n_.scrubSoundId == 0) n_.scrubSoundId = game::playLoopedEffect(kScrubSound);
    }
}

void SpaScene::rinse(const WashPage& page) {
    const int p = page.page;
    n_.shower[p]->setVisible(false);
    n_.showerHead->setVisible(true);
    n_.showerHead->setPosition(offsetTouch(spa::kShowerHeadFromFinger));
    n_.waterEmitter[p]->setPosition(offsetTouch(spa::kWaterFromFinger));
    if (page.showerHidesEyes) n_.eyes->setVisible(false);
    showClosedEyes(true);

    if (MUSIC == 1 && n_.showerSoundPlaying[p] == 0) {
        n_.showerSoundPlaying[p] = 1;
        n_.showerSoundId[p] =
            pf::director().audio().playEffect("Shower.mp3", true, 1.0f, 0.0f, 1.0f);
    }

    pf::Sprite* mask = pageMask(n_, p);
    if (meet(mask, n_.showerHead) && mask->opacity() != 0) {
        mask->setOpacity(lowered(mask->opacity(), kRinseStep));
        if (mask->opacity() == 0) {
            clearTexture();
            Show_Face_Part();
        }
    }

    const bool allApplied = n_.soapApplied == 1 && n_.lotion1Applied == 1 &&
                            n_.lotion2Applied == 1 && n_.lotion3Applied == 1;
    if (allApplied && hits(n_.dirtyFace)) {
        const std::uint8_t o = n_.dirtyFace->opacity();
        n_.dirtyFace->setOpacity(o > kDirtStep ? lowered(o, kDirtStep) : 0);
    }

    if (hits(mask)) {
        for (int i = 0; i < kDropsWetted; ++i) {
            pf::Sprite* drop = n_.waterDrops[i];
            const int o = drop->opacity();
            drop->setOpacity(static_cast<std::uint8_t>(o > kDropFullAbove ? 255 : o + kDropStep));
        }
    }
}

// However many drops dry in one move, it shows one burst of clean stars.
void SpaScene::wipe(const WashPage& page) {
    const pf::Vec2 from = n_.usedTowel[page.page]->position();
    n_.usedTowel[page.page]->setPosition(touchPoint);
    if (!hits(pageMask(n_, page.page))) return;
    bool burstDone = false;
    bool dried = false;
    for (int i = 0; i < kDropsWiped; ++i) {
        pf::Sprite* drop = n_.waterDrops[i];
        if (drop->opacity() == 0) continue;
        dried = true;
        drop->setOpacity(lowered(drop->opacity(), kDropStep));
        if (drop->opacity() == 0 && !burstDone) {
            drop->setOpacity(0);
            ParticalCleanStars();
            burstDone = true;
        }
    }
    if (dried) swishTowel(from);
}

// One swish when the towel first dries the face, then one per stroke's length of drying:
// at most one a move, however fast the finger rubs.
void SpaScene::swishTowel(pf::Vec2 from) {
    const pf::Vec2 along = touchPoint - from;
    n_.towelTravel += std::sqrt(along.x * along.x + along.y * along.y) / sy;
    if (n_.towelSwished && n_.towelTravel < kSwishStroke) return;
    game::playEffect(kSwishSound);
    n_.towelSwished = true;
    n_.towelTravel = 0;
}

bool SpaScene::releaseWashingTool() {
    const Held held = heldTool(n_.selectedTool);
    if (held.family == Family::None) return false;
    const Page& page = *held.page;
    const int p = page.page;
    switch (held.family) {
        case Family::Paint:
            paintTool(n_, p)->runAction(
                pf::easeSineIn(pf::moveTo(kReturnSeconds, place(page.paintHome))));
            n_.strokeOpen = false;
            stopScrubSound();
            break;
        case Family::Shower:
            n_.shower[p]->setVisible(true);
            n_.showerHead->setVisible(false);
            n_.shower[p]->runAction(
                pf::easeSineIn(pf::moveTo(kReturnSeconds, place(page.showerHome))));
            n_.waterEmitter[p]->setPosition(kEmitterPark, kEmitterPark);
            break;
        case Family::Towel: {
            pf::Sprite* towel = n_.usedTowel[p];
            const pf::Vec2 away(towel->position().x, place(0, page.towelAwayY).y);
            towel->runAction(pf::easeSineIn(pf::moveTo(kReturnSeconds, away)));
            break;
        }
        case Family::None:
            break;
    }
    n_.selectedTool = 0;
    n_.eyes->setVisible(true);
    showClosedEyes(false);
    if (held.family == Family::Shower) stopShowerSound(p);
    return true;
}

void SpaScene::stopScrubSound() {
    game::stopEffect(n_.scrubSoundId);
    n_.scrubSoundId = 0;
}

void SpaScene::stopShowerSound(int p) {
    if (n_.showerSoundPlaying[p] != 1) return;
    n_.showerSoundPlaying[p] = 0;
    pf::director().audio().stopEffect(n_.showerSoundId[p]);
}

// A continuous trail: the first stamp of a stroke lands under the finger, every later call
// stamps along the segment from the previous point, all in one pass and one flush.
void SpaScene::drawTexture() {
    n_.strokeEnd = touchPoint;
    const pf::Vec2 offset =
        place(n_.brushCentred ? spa::kSoapStampFromFinger : spa::kLotionStampFromFinger);
    const pf::Vec2 from = n_.strokeOpen ? n_.strokeStart : n_.strokeEnd;
    stamp(from, n_.strokeEnd, offset);
    n_.strokeStart = n_.strokeEnd;
    n_.strokeOpen = true;
}

void SpaScene::stamp(pf::Vec2 from, pf::Vec2 to, pf::Vec2 offset) {
    const pf::Vec2 along = to - from;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    const float spacing = std::max(1.0f, n_.brush->boundingBox().size.width * kStampSpacing);
    const int stamps = std::max(1, static_cast<int>(std::ceil(length / spacing)));
    pf::Canvas& canvas = *n_.canvas;
    canvas.begin();
    for (int i = 1; i <= stamps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(stamps);
        n_.brush->setPosition(from + along * t + offset);
        canvas.visitInto(*n_.brush);
    }
    canvas.end();
    if (pf::hasDirector()) pf::director().flushRenderer();
}
