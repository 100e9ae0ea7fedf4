/*
 * Lists the images of the spa screen, pairing each file name with a position, a size and a drawing
 * function. spaImages() gathers the entries from five helpers; nothing is drawn until the caller
 * runs an entry's draw function on a canvas made for its position and size. Functions that take
 * only a context are stored directly, and those needing more are wrapped in a lambda holding the
 * extra values. An entry's size must leave room for its art, because the writer warns about paint
 * at the edge unless fillsImage is set.
 */
#include "spa/SpaCatalogue.h"

#include <initializer_list>
#include <string>

#include "common/Girls.h"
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

// Node positions the overlays are drawn for (where the scene places them).
constexpr double kGirlX = 396.048981, kGirlY = 345.367676;
constexpr double kClosedEyesX = 385.999573, kClosedEyesY = 540.549158;
// The foam has its own position, about two units from the lotions', so its art must be drawn on
// its own canvas and cannot borrow theirs.
constexpr double kSoapMaskX = 393.979919, kSoapMaskY = 506.008209;
constexpr double kLotionMaskX = 395.984833, kLotionMaskY = 507.003296;
// Around the soap position this spans about 226 to 562 across and 314 to 698 up, which leaves a
// margin around the masks' base fill from 330 to 640.
constexpr int kMaskW = 336, kMaskH = 384;  // the treatment zone: the whole face

void addFace(std::vector<SpaImage>& list) {
    // Centred at 384, 512, the image covers exactly 0 to 768 by 0 to 1024. The final true switches
    // off the edge warning, since a backdrop must reach the border.
    list.push_back({"spasection_bg.png", 384, 512, 768, 1024, drawSpaRoom, true});
    for (const Girl* g : kGirls) {
        const std::string name = g->name;
        // The lambda runs after this loop has ended, so it copies the pointer g; a reference to
        // the loop variable would dangle. The girl it points to must outlive the list.
        list.push_back({"spa_" + name + ".png", kGirlX, kGirlY, 636, 692,
                        [g](cairo_t* cr) { drawSpaGirl(cr, *g); }, true});
        list.push_back({"spasection_close-eyes_" + name + ".png", kClosedEyesX, kClosedEyesY, 284,
                        84, [g](cairo_t* cr) { drawClosedEyes(cr, *g); }});
    }
    list.push_back({"spasection_lips.png", 392.050659, 401.127899, 90, 48, drawLipsLayer});
    list.push_back({"spasection_head towel.png", 388.978241, 690.791748, 460, 406, drawHeadTowel});
    list.push_back({"spasection_eyes_041.png", 391.024902, 538.85437, 252, 80, drawEyesLayer});
    list.push_back({"spasection_dirty-face.png", 389.997467, 499.032501, 320, 364, drawDirtyFace});
    list.push_back({"spasection_eyebrow.png", 379.08316, 581.80835, 284, 48, drawBrowLayer});
    for (int v : {1, 3, 4}) {
        list.push_back({"cut_" + std::to_string(v) + ".png", 0, 0, 24, 36,
                        [v](cairo_t* cr) { drawStrayHair(cr, v); }});
    }
    list.push_back({"spasection_pimple.png", 0, 0, 26, 26, drawPimple});
    list.push_back({"water.png", 0, 0, 24, 32, drawWaterDrop});
    list.push_back(
        // wide enough to hide the lashes at the outer corner of the eye it lies on
        {"cukeTake.png", 0, 0, 116, 116, [](cairo_t* cr) { drawCucumberSlice(cr, 55); }});
}

void addMasks(std::vector<SpaImage>& list) {
    list.push_back(
        {"spasection_shop_mask.png", kSoapMaskX, kSoapMaskY, kMaskW, kMaskH, drawSoapMask});
    list.push_back(
        {"spasection_lotion_mask.png", kLotionMaskX, kLotionMaskY, kMaskW, kMaskH, drawClayMask});
    list.push_back({"spasection_lostion-2_mask.png", kLotionMaskX, kLotionMaskY, kMaskW, kMaskH,
                    drawRoseMask});
    list.push_back({"spasection_lotion-3_mask.png", kLotionMaskX, kLotionMaskY, kMaskW, kMaskH,
                    drawHoneyMask});
    list.push_back(
        {"dott_sprite.png", 0, 0, 56, 56, [](cairo_t* cr) { drawBrushDot(cr, 17, 27); }});
    // The image is a little larger than the dot: radius 6 needs 12 of the 16 units, and radius 9
    // below needs 18 of 24.
    list.push_back({"pimple_dott.png", 0, 0, 16, 16, [](cairo_t* cr) { drawProbeDot(cr, 6); }});
    list.push_back({"pimple_dott_2.png", 0, 0, 24, 24, [](cairo_t* cr) { drawProbeDot(cr, 9); }});
}

void addPanel(std::vector<SpaImage>& list) {
    // The size appears twice, once for the image and once for the drawing, and both must change
    // together. The panel deliberately runs over the sides and bottom, hence the true.
    list.push_back({"spasection_toolpanel.png", 0, 0, 772, 172,
                    [](cairo_t* cr) { drawToolPanel(cr, 772, 172); }, true});
    list.push_back({"next_btn.png", 0, 0, 96, 96, [](cairo_t* cr) { drawPageButton(cr, true); }});
    list.push_back({"prev_btn.png", 0, 0, 96, 96, [](cairo_t* cr) { drawPageButton(cr, false); }});
}

void addWashTools(std::vector<SpaImage>& list) {
    // This entry has a real position, unlike the other wash tools: its canvas spans 0 to 270
    // across and 48 to 172 up, so its art must lie there and not around the origin.
    list.push_back({"shop_tray.png", 135, 110, 270, 124, drawSoapDish});
    list.push_back({"soap.png", 0, 0, 110, 90, drawSoap});
    list.push_back({"spasection_shower.png", 0, 0, 150, 120, drawPanelShower});
    list.push_back({"spasection_shower_back.png", 0, 0, 140, 140, drawShowerHead});
    list.push_back({"spasection_towel.png", 0, 0, 160, 110, drawFoldedTowel});
    list.push_back({"spasection_towel-1.png", 0, 0, 150, 150, drawUsedTowel});
    const char* bottles[] = {"spasection_lotion.png", "spasection_lotion-2.png",
                             "spasection_lotion_3.png"};
    const char* appliers[] = {"spasection_lotion_aaply.png", "spasection_lotion-2_applier.png",
                              "spasection_lotion-3_applier.png"};
    // The file names do not follow one pattern (lotion-2 but lotion_3), so they are looked up in
    // the arrays and not built from k. The drawing functions count from 1, the arrays from 0.
    for (int k = 1; k <= 3; ++k) {
        list.push_back(
            {bottles[k - 1], 0, 0, 100, 140, [k](cairo_t* cr) { drawLotionBottle(cr, k); }});
        list.push_back(
            {appliers[k - 1], 0, 0, 100, 140, [k](cairo_t* cr) { drawLotionApplier(cr, k); }});
    }
}

void addCareTools(std::vector<SpaImage>& list) {
    // Both states come from one function and share one size and origin, so the two images line up.
    list.push_back({"spasection_twizzer_open.png", 0, 0, 200, 90,
                    [](cairo_t* cr) { drawTweezers(cr, false); }});
    list.push_back({"spasection_twizzer_close.png", 0, 0, 200, 90,
                    [](cairo_t* cr) { drawTweezers(cr, true); }});
    list.push_back({"pimple_remover_on_desk.png", 0, 0, 210, 76, drawPimpleRemover});
    list.push_back({"cuke_tray.png", 0, 0, 270, 90, drawCucumberTray});
    // The same slice as cukeTake.png at a smaller radius: 44 in a 94-unit image leaves 3 units on
    // each side for the outline, just as 55 does in 116.
    list.push_back({"spa_cuke.png", 0, 0, 94, 94, [](cairo_t* cr) { drawCucumberSlice(cr, 44); }});
    list.push_back({"steamer.png", 0, 0, 150, 150, drawSteamer});
    // Dial and hand are drawn at screen positions. The dial spans 590 to 740 by 675 to 835; the
    // hand starts at 752 and reaches 808, inside it. The hand's entry spells out false only to get
    // to the anchor values behind it.
    list.push_back({"watch.png", 665, 755, 150, 160, drawWatchFace});
    // the hand turns about the middle of its lower edge (anchor 0.5, 0) at the dial's centre
    list.push_back({"watch1.png", 667, 752, 14, 56, drawWatchHand, false, 0.5, 0.0});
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
