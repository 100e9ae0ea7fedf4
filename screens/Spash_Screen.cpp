#include "screens/Spash_Screen.h"

#include "platform/core/ClippingNode.h"
#include "screens/ShellPlacement.h"
#include "screens/ShellRows.h"

namespace {

namespace shell = game::shell;

// The fill slides in absolute units whatever the screen's width.
constexpr float kFillTravel = static_cast<float>(shell::kBarFillTravel);
constexpr double kFillSeconds = 6.0;
constexpr double kHandOverSeconds = 8.0;

}  // namespace

game::NodeTable Spash_Screen::rowsOf(Nodes& n, pf::Size visible, float sy) {
    const float fillStartX = visible.width / 2 - kFillTravel;
    game::NodeTable rows{
        shell::backgroundRow(n.splash, shell::kSplashPicture, visible).named("splash"),
        game::rowAt(n.barFrame, shell::kBarFrame).named("barFrame"),
        game::rowAt(n.clipShape, shell::kBarClip).named("clipShape"),
        game::rowAt(n.barFill, shell::kBarFill,
                    game::DesignPoint{fillStartX, sy * shell::kBarFill.at.y})
            .named("barFill")
            .atRaw(),
    };
    rows.back().z = 0;  // inside the clipping node, which stands at the fill's z
    return rows;
}

std::vector<std::string> Spash_Screen::images() {
    Nodes unused;  // throw-away slots
    return game::imagesOf(rowsOf(unused, {}, 0));
}

bool Spash_Screen::init() {
    if (!pf::Scene::init()) return false;
    readVisibleArea();
    pf::log("visiablesize x: %f y: %f", visibleSize.width + visibleOrigin.x,
            visibleSize.height + visibleOrigin.y);

    const game::NodeTable rows = rowsOf(n_, visibleSize, sy);
    game::buildNode(*this, sx, sy, rows[0]);
    game::buildNode(*this, sx, sy, rows[1]);
    buildBar(rows);
    n_.barFill->runAction(pf::moveBy(kFillSeconds, {kFillTravel, 0}));

    listenForTouches();
    runAction(pf::sequence(pf::delay(kHandOverSeconds), pf::callback([this] { handOver(); })));
    return true;
}

// The fill shows only through the clip shape's opaque pixels (threshold 0: any alpha).
void Spash_Screen::buildBar(const game::NodeTable& rows) {
    const game::NodeRow& clip = rows[2];
    std::unique_ptr<pf::Sprite> shape =
        scaledSprite(clip.image, game::placeAt(sx, sy, clip.x, clip.y));
    shape->setName(clip.name);
    n_.clipShape = shape.get();
    std::unique_ptr<pf::ClippingNode> clipping = pf::ClippingNode::create(std::move(shape));
    clipping->setAlphaThreshold(0.0f);
    clipping->setPosition(0, 0);
    clipping->setName("clipper");
    clipper = add(std::move(clipping), shell::kBarFill.z);
    game::buildNode(*clipper, sx, sy, rows[3]);
}

// Straight over, without a fade.
void Spash_Screen::handOver() {
    game::openScreen(game::ScreenId::MainMenu, 0.0f);
}

bool Spash_Screen::onTouchBegan(pf::Touch& touch) {
    convertTouch(touch);
    return true;
}

void Spash_Screen::onTouchMoved(pf::Touch& touch) {
    convertTouch(touch);
}

void Spash_Screen::onTouchEnded(pf::Touch& touch) {
    convertTouch(touch);
    logTouchPoint();
}
