#include "screens/HelloWorld.h"

#include <iterator>

#include "app/SharedState.h"
#include "app/WayOnHint.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/core/ParticleEmitter.h"
#include "screens/ShellPlacement.h"
#include "screens/ShellRows.h"

namespace {

namespace shell = game::shell;

constexpr float kButtonInterval = 3.0f;
constexpr const char* kGirlNames[] = {"girl1", "girl2", "girl3"};
constexpr double kGirlRiseSeconds[] = {1.5, 2.5, 1.5};
static_assert(std::size(kGirlNames) == std::size(shell::kMenuGirls));

// The girls rise from as far below the bottom edge as they rest above it.
game::DesignPoint below(const game::Placement& placed) {
    return {placed.at.x, -placed.at.y};
}

pf::Vec2 restOf(float sx, float sy, const game::Placement& placed) {
    return game::placeAt(sx, sy, placed.at.x, placed.at.y);
}

}  // namespace

game::NodeTable HelloWorld::rowsOf(Nodes& n, pf::Size visible) {
    game::NodeTable rows{
        shell::backgroundRow(n.bg, shell::kMenuBackground, visible),
        game::rowAt(n.title, shell::kMenuTitle, shell::kMenuTitleFrom).named("title"),
        // The first of the button's frames.
        game::rowAt(n.playBtn, shell::kPlayButton, shell::kPlayButtonFrom).named("playBtn"),
        game::rowAt(n.moreGamesBtn, shell::kMoreGamesButton).named("moreGamesBtn").atRaw(),
        game::rowAt(n.rateBtn, shell::kRateButton).named("rateBtn").atRaw(),
    };
    for (std::size_t i = 0; i < std::size(n.girls); ++i) {
        const game::Placement& girl = shell::kMenuGirls[i];
        rows.push_back(game::rowAt(n.girls[i], girl, below(girl)).named(kGirlNames[i]));
    }
    return rows;
}

std::vector<std::string> HelloWorld::images() {
    Nodes unused;  // throw-away slots
    game::NodeTable rows = rowsOf(unused, {});
    for (int frame = 2; frame <= shell::kPlayButtonFrames; ++frame) {
        rows.push_back({unused.playBtn, game::numbered(shell::kPlayButton.image, frame)});
    }
    return shell::imagesWith(rows, {shell::kMenuParticles.image});
}

// A failed base init returns before anything is registered or built. The timer is set after
// buildNodes, because BtnAction uses playBtn unchecked.
bool HelloWorld::init() {
    if (!pf::Layer::init()) return false;
    listenForBackKey();
    readVisibleArea();
    listenForTouches();
    buildNodes();
    startMusic();
    schedule([this](float elapsed) { BtnAction(elapsed); }, kButtonInterval, "BtnAction");
    return true;
}

void HelloWorld::buildNodes() {
    const game::NodeTable rows = rowsOf(n_, visibleSize);
    shell::buildOverParticles(*this, sx, sy, rows, shell::kMenuParticles, false);

    n_.title->runAction(pf::easeBounceOut(pf::moveTo(2.0, restOf(sx, sy, shell::kMenuTitle))));
    const pf::Animation pulse =
        pf::Animation::fromFormat(shell::kPlayButton.image, 1, shell::kPlayButtonFrames, 0.5f, 2);
    n_.playBtn->runAction(pf::repeatForever(pf::animate(pulse)));
    buildButtons();
    add(game::WayOnHint::create({[this] { return n_.playBtn; }, nullptr}), game::WayOnHint::kZ);

    for (std::size_t i = 0; i < std::size(n_.girls); ++i) {
        n_.girls[i]->runAction(
            pf::easeBackIn(pf::moveTo(kGirlRiseSeconds[i], restOf(sx, sy, shell::kMenuGirls[i]))));
    }
}

// The two small buttons keep their absolute places near the bottom corners and are
// squeezed in height.
void HelloWorld::buildButtons() {
    const float squeezed = static_cast<float>(shell::kSmallButtonSqueeze * sy);
    n_.moreGamesBtn->setScale(sx, squeezed);
    n_.rateBtn->setScale(sx, squeezed);
}

// With sound off, the menu keeps everything paused and starts no track.
void HelloWorld::startMusic() {
    pf::AudioPlayer& audio = pf::director().audio();
    if (MUSIC == 1) {
        // Resuming comes first, to undo a pause left by the branch below on an earlier visit.
        audio.resumeAllEffects();
        audio.resumeBackgroundMusic();
        audio.playBackgroundMusic("news_intro.mp3", true);
    } else {
        audio.pauseAllEffects();
        audio.pauseBackgroundMusic();
    }
}

void HelloWorld::BtnAction(float /*elapsed*/) {
    n_.playBtn->runAction(pf::easeBounceOut(pf::moveTo(2.0, restOf(sx, sy, shell::kPlayButton))));
}
