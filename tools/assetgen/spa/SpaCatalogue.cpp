#include "spa/SpaCatalogue.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "common/Girls.h"
#include "scenes/spa/SpaPlacement.h"
#include "spa/CareTools.h"
#include "spa/FaceFeatures.h"
#include "spa/FaceLayers.h"
#include "spa/GirlArt.h"
#include "spa/Masks.h"
#include "spa/Scenery.h"
#include "spa/SkinBits.h"
#include "spa/WashTools.h"

namespace assetgen::spa {

namespace {

namespace place = game::spa;
using Draw = std::function<void(cairo_t*)>;

// Art drawn for where the scene places its node: an overlay cropped about that point.
SpaImage overlay(const game::Placement& p, Draw draw, bool fillsImage = false) {
    return {p.image, p.at.x, p.at.y, p.size.width, p.size.height, std::move(draw), fillsImage};
}

// A tool or a spot, drawn about its own centre wherever the scene puts it.
SpaImage centred(const game::Placement& p, Draw draw, bool fillsImage = false) {
    return {p.image, 0, 0, p.size.width, p.size.height, std::move(draw), fillsImage};
}

void addFace(std::vector<SpaImage>& list) {
    list.push_back(overlay(place::kBackground, drawSpaRoom, true));
    for (int i = 0; i < 3; ++i) {
        const Girl* g = kGirls[i];
        list.push_back(overlay(
            place::kGirls[i], [g](cairo_t* cr) { drawSpaGirl(cr, *g); }, true));
        list.push_back(
            overlay(place::kClosedEyes[i], [g](cairo_t* cr) { drawClosedEyes(cr, *g); }));
    }
    list.push_back(overlay(place::kLips, drawLipsLayer));
    list.push_back(overlay(place::kHeadTowel, drawHeadTowel));
    list.push_back(overlay(place::kEyes, drawEyesLayer));
    list.push_back(overlay(place::kDirtyFace, drawDirtyFace));
    list.push_back(overlay(place::kEyebrow, drawBrowLayer));
    // The stray hairs of the table, one image per variant ("cut_N.png" draws variant N).
    for (int i : {0, 1, 4}) {
        const int variant = place::kStrayHairs[i].image[4] - '0';  // "cut_N.png"
        list.push_back(
            centred(place::kStrayHairs[i], [variant](cairo_t* cr) { drawStrayHair(cr, variant); }));
    }
    list.push_back(centred(place::kPimples[0], drawPimple));
    list.push_back(centred(place::kWaterDrops[0], drawWaterDrop));
    // wide enough to hide the lashes at the outer corner of the eye it lies on
    list.push_back(
        centred(place::kCucumberSlices[0], [](cairo_t* cr) { drawCucumberSlice(cr, 55); }));
}

void addMasks(std::vector<SpaImage>& list) {
    list.push_back(overlay(place::kSoapMask, drawSoapMask));
    list.push_back(overlay(place::kLotionMasks[0], drawClayMask));
    list.push_back(overlay(place::kLotionMasks[1], drawRoseMask));
    list.push_back(overlay(place::kLotionMasks[2], drawHoneyMask));
    list.push_back(centred(place::kBrush, [](cairo_t* cr) { drawBrushDot(cr, 17, 27); }));
    list.push_back(centred(place::kTweezersTip, [](cairo_t* cr) { drawProbeDot(cr, 6); }));
    list.push_back(centred(place::kEyeTargets[0], [](cairo_t* cr) { drawProbeDot(cr, 9); }));
}

void addPanel(std::vector<SpaImage>& list) {
    const game::DesignSize panel = place::kToolPanel.size;
    list.push_back(centred(
        place::kToolPanel, [panel](cairo_t* cr) { drawToolPanel(cr, panel.width, panel.height); },
        true));
    list.push_back(centred(place::kNextButton, [](cairo_t* cr) { drawPageButton(cr, true); }));
    list.push_back(centred(place::kPrevButton, [](cairo_t* cr) { drawPageButton(cr, false); }));
}

void addWashTools(std::vector<SpaImage>& list) {
    list.push_back(overlay(place::kSoapDish, drawSoapDish));
    list.push_back(centred(place::kSoap, drawSoap));
    list.push_back(centred(place::kShowers[0], drawPanelShower));
    list.push_back(centred(place::kShowerHead, drawShowerHead));
    list.push_back(centred(place::kTowels[0], drawFoldedTowel));
    list.push_back(centred(place::kUsedTowel, drawUsedTowel));
    for (int k = 1; k <= 3; ++k) {
        list.push_back(
            centred(place::kLotionBottles[k - 1], [k](cairo_t* cr) { drawLotionBottle(cr, k); }));
        list.push_back(
            centred(place::kLotionAppliers[k - 1], [k](cairo_t* cr) { drawLotionApplier(cr, k); }));
    }
}

void addCareTools(std::vector<SpaImage>& list) {
    list.push_back(centred(place::kTweezers, [](cairo_t* cr) { drawTweezers(cr, false); }));
    list.push_back(centred(place::kTweezersClosed, [](cairo_t* cr) { drawTweezers(cr, true); }));
    list.push_back(centred(place::kPimpleRemover, drawPimpleRemover));
    list.push_back(centred(place::kCucumberTray, drawCucumberTray));
    list.push_back(centred(place::kCucumbers[0], [](cairo_t* cr) { drawCucumberSlice(cr, 44); }));
    list.push_back(centred(place::kSteamer, drawSteamer));
    list.push_back(overlay(place::kWatchFace, drawWatchFace));
    // the hand turns about its anchor, at the dial's centre
    SpaImage hand = overlay(place::kWatchHand, drawWatchHand);
    hand.anchorX = place::kWatchHandAnchor.x;
    hand.anchorY = place::kWatchHandAnchor.y;
    list.push_back(hand);
}

}  // namespace

// Builds a new list on each call. SpaModule writes the files in this order.
std::vector<SpaImage> spaImages() {
    std::vector<SpaImage> list;
    addFace(list);
    addMasks(list);
    addPanel(list);
    addWashTools(list);
    addCareTools(list);
    return list;
}

}  // namespace assetgen::spa
