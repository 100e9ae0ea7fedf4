#include "screens/Select_Charcter.h"

#include <cmath>
#include <iterator>

#include "app/SharedState.h"
#include "app/Sound.h"
#include "screens/ShellPlacement.h"
#include "screens/ShellRows.h"

namespace {

namespace shell = game::shell;

constexpr float kButtonInterval = 2.5f;
constexpr const char* kFigureNames[] = {"dolly", "pinky", "sweety"};
constexpr const char* kButtonNames[] = {"dollyBtn", "pinkyBtn", "sweetyBtn"};
constexpr double kRiseSeconds[] = {1.5, 2.0, 2.5};
constexpr double kBounceSeconds[] = {1.0, 1.5, 2.0};
static_assert(std::size(kFigureNames) == std::size(shell::kFigures));
static_assert(std::size(kButtonNames) == std::size(shell::kNameButtons));

pf::Vec2 restOf(float sx, float sy, const game::Placement& placed) {
    return game::placeAt(sx, sy, placed.at.x, placed.at.y);
}

}  // namespace

game::NodeTable Select_Charcter::rowsOf(Nodes& n, pf::Size visible) {
    game::NodeTable rows{
        shell::backgroundRow(n.bg, shell::kCharactersBackground, visible),
        game::rowAt(n.title, shell::kCharactersTitle).named("title"),
        game::rowAt(n.backBtn, shell::kBackButton).named("backBtn"),
    };
    for (int i = 0; i < kGirls; ++i) {
        rows.push_back(game::rowAt(n.figures[i], shell::kFigures[i], shell::kFiguresFrom[i])
                           .named(kFigureNames[i]));
    }
    for (int i = 0; i < kGirls; ++i) {
        const game::Placement& button = shell::kNameButtons[i];
        rows.push_back(game::rowAt(n.buttons[i], button,
                                   game::DesignPoint{button.at.x, shell::kNameButtonsFromY})
                           .named(kButtonNames[i]));
    }
    return rows;
}

std::vector<std::string> Select_Charcter::images() {
    Nodes unused;  // throw-away slots
    return shell::imagesWith(rowsOf(unused, {}), {shell::kCharactersParticles.image});
}

bool Select_Charcter::init() {
    if (!pf::Layer::init()) return false;
    listenForBackKey();
    listenForTouches();
    readVisibleArea();
    // Without this reset, choosing dolly, coming back and choosing pinky would leave both flags at
    // 1.
    BRIDGE_CHAR_1 = 0;
    BRIDGE_CHAR_2 = 0;
    BRIDGE_CHAR_3 = 0;
    buildNodes();
    schedule([this](float elapsed) { BtnAction(elapsed); }, kButtonInterval, "BtnAction");
    return true;
}

void Select_Charcter::buildNodes() {
    const game::NodeTable rows = rowsOf(n_, visibleSize);
    particles = shell::buildOverParticles(*this, sx, sy, rows, shell::kCharactersParticles, true);
    for (int i = 0; i < kGirls; ++i) {
        n_.figures[i]->runAction(
            pf::easeBackIn(pf::moveTo(kRiseSeconds[i], restOf(sx, sy, shell::kFigures[i]))));
    }
}

void Select_Charcter::BtnAction(float /*elapsed*/) {
    for (int i = 0; i < kGirls; ++i) {
        n_.buttons[i]->runAction(pf::easeBounceOut(
            pf::moveTo(kBounceSeconds[i], restOf(sx, sy, shell::kNameButtons[i]))));
    }
}

void Select_Charcter::clickedSound() {
    game::playEffect("Button.mp3");
}

void Select_Charcter::Home() {
    pressPulse(n_.backBtn);
    fadeTo(game::ScreenId::MainMenu);
}

// Each name button is tested on its own: a touch where two overlap chooses both. A girl's
// figure chooses her as her name does; a touch on her figure and her name chooses her once.
bool Select_Charcter::onTouchBegan(pf::Touch& touch) {
    convertTouch(touch);
    if (hits(n_.backBtn)) {
        clickedSound();
        Home();
    }
    const Choice choices[] = {{n_.figures[0], n_.buttons[0], &BRIDGE_CHAR_1},
                              {n_.figures[1], n_.buttons[1], &BRIDGE_CHAR_2},
                              {n_.figures[2], n_.buttons[2], &BRIDGE_CHAR_3}};
    const Choice* tapped = tappedFigure(choices);
    for (const Choice& choice : choices) {
        if (hits(choice.button) || &choice == tapped) choose(choice);
    }
    return true;
}

// The figures' boxes overlap where their art leaves room: a touch there goes to the girl
// whose middle is nearest the finger.
const Select_Charcter::Choice* Select_Charcter::tappedFigure(const Choices& choices) const {
    const Choice* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const Choice& choice : choices) {
        if (!hits(choice.figure)) continue;
        const float distance = std::abs(choice.figure->position().x - touchPoint.x);
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = &choice;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void Select_Charcter::choose(const Choice& choice) {
    clickedSound();
    pressPulse(choice.button);
    *choice.chosen = 1;
    fadeTo(game::ScreenId::Sections);
}

void Select_Charcter::onTouchMoved(pf::Touch& touch) {
    convertTouch(touch);
}

void Select_Charcter::onTouchEnded(pf::Touch& touch) {
    convertTouch(touch);
    logTouchPoint();
}

void Select_Charcter::onKeyReleased(pf::KeyCode key) {
    if (isBackKey(key)) fadeTo(game::ScreenId::MainMenu);
}
