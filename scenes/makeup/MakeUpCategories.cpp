// The ten makeup categories, in `itemStep` order: what opens each from the panel, its tray,
// and what a choice changes on the girl.
#include "app/SharedState.h"
#include "scenes/makeup/MakeUpTables.h"

namespace place = game::makeup;

namespace makeup {
namespace {

using Kind = MakeUpScene::Category::Kind;

// Waiting heights of thumbnails 1, 4, 7 after a send-away.
constexpr double kHighSendAway = 720;
constexpr double kLowSendAway = 700;
// Where thumbnail 9 waits on pages 1 and 2: with its place's height, except the lipstick's.
constexpr double kThumb9Waits = place::kSlotY[2];
constexpr double kLipstickThumb9Waits = 450;

constexpr Point kNoHop[2] = {{0, 0}, {0, 0}};

// A category chosen where the touch ends: its one face sprite takes the thumbnail's image.
struct Chooser {
    int step;
    int toolSet;
    Field icon;
    Index gate;
    std::array<Point, 2> hop;
    int sendsAway;
    RowField thumbs;
    const game::Placement* thumbnails;
    PageField page;
    double sendAwayTopY;
    std::int32_t* shared;
    Field face;
    const game::Placement* faceLayer;
    int firstNumber;
    bool showsFace;
    bool stars;
};

MakeUpScene::Category touchEnd(const Chooser& t) {
    MakeUpScene::Category c{};
    c.itemStep = t.step;
    c.toolSet = t.toolSet;
    c.kind = Kind::TouchEnd;
    c.targets = {t.icon, nullptr};
    c.gate = t.gate;
    c.hopper = t.icon;
    c.hop = t.hop;
    c.sendsAway = {t.sendsAway, 0, 0};
    c.thumbs = t.thumbs;
    c.thumbnails = t.thumbnails;
    c.page = t.page;
    c.sendAwayTopY = t.sendAwayTopY;
    c.thumb9WaitY = kThumb9Waits;
    c.shared = t.shared;
    c.face = t.face;
    c.faceLayer = t.faceLayer;
    c.firstNumber = t.firstNumber;
    c.showsFace = t.showsFace;
    c.stars = t.stars;
    return c;
}

// A brush category, chosen where the touch begins: nine overlays, one shown.
struct Brush {
    int step;
    int toolSet;
    std::array<Field, 2> targets;
    Field hopper;
    std::array<Point, 2> hop;
    std::array<int, 3> sendsAway;
    RowField thumbs;
    const game::Placement* thumbnails;
    PageField page;
    std::int32_t* shared;
    RowField overlays;
    const game::Placement* overlayLayers;
    Index choice;
    Field base;
    Field tool;
    game::DesignPoint toolRest;
};

MakeUpScene::Category touchBegin(const Brush& b) {
    MakeUpScene::Category c{};
    c.itemStep = b.step;
    c.toolSet = b.toolSet;
    c.kind = Kind::TouchBegin;
    c.targets = b.targets;
    c.gate = b.toolSet == 1 ? &S::intTools1 : b.toolSet == 2 ? &S::intTools2 : &S::intTools3;
    c.hopper = b.hopper;
    c.hop = b.hop;
    c.sendsAway = b.sendsAway;
    c.thumbs = b.thumbs;
    c.thumbnails = b.thumbnails;
    c.page = b.page;
    c.sendAwayTopY = kLowSendAway;
    c.thumb9WaitY = b.page == &S::lipsPage ? kLipstickThumb9Waits : kThumb9Waits;
    c.shared = b.shared;
    c.overlays = b.overlays;
    c.overlayLayers = b.overlayLayers;
    c.choice = b.choice;
    c.base = b.base;
    c.writesOnEveryTouch = b.page == &S::eyelinerPage;
    c.tool = b.tool;
    c.toolRest = b.toolRest;
    c.toolScalesBack = b.tool == &S::eyeshadowBrush;
    return c;
}

}  // namespace

// clang-format off
const std::array<MakeUpScene::Category, MakeUpScene::kCategories> kCategoryTable = {
    touchEnd({1, 0, &S::hairIcon, nullptr, {{{235, 90}, {235, 80}}}, 2,
             &S::hairThumbs, &place::kHairThumbs, &S::hairPage, kHighSendAway,
             &BRIDGE_HAIR, &S::hair, &place::kHair, 1, false, false}),
    touchEnd({2, 0, &S::lensIcon, nullptr, {{{525, 130}, {525, 120}}}, 1,
             &S::lensThumbs, &place::kLensThumbs, &S::lensPage, kLowSendAway,
             &BRIDGE_EYES, &S::eyes, &place::kEyes, 1, false, true}),
    touchBegin({3, 1, {&S::eyelinerIcon, &S::eyelinerTool}, &S::eyelinerIcon,
                {{{200, 120}, {200, 110}}}, {4, 0, 0},
                &S::eyelinerThumbs, &place::kEyelinerThumbs, &S::eyelinerPage,
                &BRIDGE_EYELINER, &S::eyelinerLayers, &place::kEyelinerLayers,
                &S::eyelinerChoice, nullptr, &S::eyelinerTool, place::kEyelinerTool.rest}),
    touchBegin({4, 1, {&S::eyeshadowIcon, &S::eyeshadowBrush}, &S::eyeshadowIcon,
                {{{500, 110}, {500, 100}}}, {3, 0, 0},
                &S::eyeshadowThumbs, &place::kEyeShadowThumbs, &S::eyeshadowPage,
                &BRIDGE_EYESHADOW, &S::eyeshadowLayers, &place::kEyeShadowLayers,
                &S::eyeshadowChoice, nullptr, &S::eyeshadowBrush, place::kEyeshadowBrush.rest}),
    touchBegin({5, 2, {&S::eyelashIcon, &S::eyelashBrush}, &S::eyelashIcon,
                {{{215, 130}, {215, 120}}}, {6, 0, 0},
                &S::eyelashThumbs, &place::kEyelashThumbs, &S::eyelashPage,
                &BRIDGE_EYELESH, &S::eyelashLayers, &place::kEyelashLayers,
                &S::eyelashChoice, nullptr, &S::eyelashBrush, place::kEyelashBrush.rest}),
    touchBegin({6, 2, {&S::eyebrowBrush, &S::eyebrowIcon}, nullptr,
                {kNoHop[0], kNoHop[1]}, {5, 0, 0},
                &S::eyebrowThumbs, &place::kEyebrowThumbs, &S::eyebrowPage,
                &BRIDGE_EYEBROW, &S::eyebrowLayers, &place::kEyebrowLayers,
                &S::eyebrowChoice, &S::baseEyebrow, &S::eyebrowBrush, place::kEyebrowBrush.rest}),
    touchBegin({7, 3, {&S::blushIcon, &S::blushBrush}, &S::blushIcon,
                {{{227, 100}, {227, 90}}}, {5, 6, 8},
                &S::blushThumbs, &place::kBlushThumbs, &S::blushPage,
                &BRIDGE_BLUZER, &S::blushLayers, &place::kBlushLayers,
                &S::blushChoice, nullptr, &S::blushBrush, place::kBlushBrush.rest}),
    touchBegin({8, 3, {&S::lipsIcon, nullptr}, nullptr,
                {kNoHop[0], kNoHop[1]}, {7, 0, 0},
                &S::lipsThumbs, &place::kLipsThumbs, &S::lipsPage,
                &BRIDGE_LIPS, &S::lipsLayers, &place::kLipsLayers,
                &S::lipsChoice, &S::baseLips, &S::lipsIcon, place::kLipsIcon.rest}),
    touchEnd({9, 4, &S::earringIcon, &S::intTools4, {{{384, 130}, {384, 120}}}, 10,
             &S::earringThumbs, &place::kEarringThumbs, &S::earringPage, kHighSendAway,
             &BRIDGE_EARINGS, &S::earrings, &place::kEarrings, 1, true, false}),
    touchEnd({10, 4, &S::tattooIcon, &S::intTools4, {{{500, 130}, {500, 120}}}, 9,
             &S::tattooThumbs, &place::kTattooThumbs, &S::tattooPage, kHighSendAway,
             &BRIDGE_TATTOO, &S::tattoo, &place::kTattoo, place::kFirstTattooNumber, true, true}),
};
// clang-format on

}  // namespace makeup
