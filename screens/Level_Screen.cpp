#include "screens/Level_Screen.h"

#include <iterator>

#include "app/Sound.h"
#include "host/AdCall_Jni.h"
#include "screens/ShellPlacement.h"
#include "screens/ShellRows.h"

namespace {

namespace shell = game::shell;

constexpr const char* kTileNames[] = {"spaTile", "makeupTile", "dressupTile"};
constexpr game::ScreenId kTileOpens[] = {game::ScreenId::Spa, game::ScreenId::MakeUp,
                                         game::ScreenId::DressUp};
static_assert(std::size(kTileNames) == std::size(shell::kSectionTiles));

}  // namespace

game::NodeTable Level_Screen::rowsOf(Nodes& n, pf::Size visible) {
    game::NodeTable rows{
        shell::backgroundRow(n.bg, shell::kSectionsBackground, visible),
        game::rowAt(n.backBtn, shell::kBackButton).named("backBtn"),
    };
    for (int i = 0; i < kTiles; ++i) {
        rows.push_back(game::rowAt(n.tiles[i], shell::kSectionTiles[i], shell::kSectionTilesFrom[i])
                           .named(kTileNames[i]));
    }
    return rows;
}

std::vector<std::string> Level_Screen::images() {
    Nodes unused;  // throw-away slots
    return shell::imagesWith(rowsOf(unused, {}), {shell::kSectionsParticles.image});
}

bool Level_Screen::init() {
    if (!pf::Layer::init()) return false;
    // Asked for on every visit; the screen does not wait for it.
    AdCall_Jni::showFullScreenAd();
    listenForBackKey();
    listenForTouches();
    readVisibleArea();
    buildNodes();
    return true;
}

// All three tiles land together, 2 s after the screen was built.
void Level_Screen::buildNodes() {
    const game::NodeTable rows = rowsOf(n_, visibleSize);
    particles = shell::buildOverParticles(*this, sx, sy, rows, shell::kSectionsParticles, true);
    for (int i = 0; i < kTiles; ++i) {
        const game::Placement& tile = shell::kSectionTiles[i];
        n_.tiles[i]->runAction(
            pf::easeBounceOut(pf::moveTo(2.0, game::placeAt(sx, sy, tile.at.x, tile.at.y))));
    }
}

void Level_Screen::clickedSound() {
    game::playEffect("Button.mp3");
}

void Level_Screen::Home() {
    pressPulse(n_.backBtn);
    fadeTo(game::ScreenId::Characters);
}

// Each test on its own; a tile answers wherever it is, also while it slides in.
bool Level_Screen::onTouchBegan(pf::Touch& touch) {
    convertTouch(touch);
    if (hits(n_.backBtn)) {
        clickedSound();
        Home();
    }
    for (int i = 0; i < kTiles; ++i) {
        if (hits(n_.tiles[i])) open(n_.tiles[i], kTileOpens[i]);
    }
    return true;
}

// A play scene that is not in this build yet leaves the sections where they are, with one
// line (openScreen).
void Level_Screen::open(pf::Sprite* tile, game::ScreenId opens) {
    clickedSound();
    pressPulse(tile);
    fadeTo(opens);
}

void Level_Screen::onTouchMoved(pf::Touch& touch) {
    convertTouch(touch);
}

void Level_Screen::onTouchEnded(pf::Touch& touch) {
    convertTouch(touch);
    logTouchPoint();
}

void Level_Screen::onKeyReleased(pf::KeyCode key) {
    if (isBackKey(key)) fadeTo(game::ScreenId::Characters);
}
