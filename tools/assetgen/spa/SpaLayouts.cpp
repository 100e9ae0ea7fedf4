#include "spa/SpaLayouts.h"

#include <initializer_list>

#include "scenes/spa/SpaPlacement.h"

namespace assetgen::spa {

namespace {

namespace place = game::spa;
using review::Layer;

// Where the review puts the tool held under the finger, node centres.
constexpr game::DesignPoint kHeldTowelAt{470, 330};
constexpr game::DesignPoint kHeldShowerHeadAt{560, 430};
constexpr game::DesignPoint kHeldApplierAt{500, 430};

// A layout built in the order the scene adds its nodes; equal z keeps that order.
class Moment {
  public:
    Moment& add(const game::Placement& p) { return add(p, p.at); }
    Moment& add(const game::Placement& p, game::DesignPoint at, double z, double scale = 1) {
        Layer l{p.image, at.x, at.y, z, scale, scale};
        l.line = static_cast<int>(layers_.size()) + 1;
        layers_.push_back(l);
        return *this;
    }
    Moment& add(const game::Placement& p, game::DesignPoint at) { return add(p, at, p.z); }

    // Her face on this screen: eyes open or closed, dirty or clean, stray hairs or plucked.
    Moment& face(int girl, bool closedEyes, bool dirty, bool hairs) {
        add(place::kBackground).add(place::kGirls[girl]);
        if (closedEyes) add(place::kClosedEyes[girl]);
        add(place::kLips).add(place::kHeadTowel).add(place::kEyes);
        if (dirty) add(place::kDirtyFace);
        add(place::kEyebrow);
        if (hairs) {
            for (const game::Placement& hair : place::kStrayHairs) add(hair);
        }
        return *this;
    }
    Moment& buttons() { return add(place::kNextButton).add(place::kPrevButton); }
    Moment& pimples(std::initializer_list<int> shown) {
        for (int i : shown) add(place::kPimples[i]);
        return *this;
    }
    Moment& allPimples() {
        for (const game::Placement& p : place::kPimples) add(p);
        return *this;
    }
    Moment& drops(int wet) {
        for (int i = 0; i < wet; ++i) add(place::kWaterDrops[i]);
        return *this;
    }
    std::vector<Layer> layers() const { return layers_; }

  private:
    std::vector<Layer> layers_;
};

// Dolly at the start: dirty face, pimples, stray hairs; page 1 (soap, shower, towel).
std::vector<Layer> dollyPage1() {
    Moment m;
    m.face(0, false, true, true).add(place::kToolPanel);
    m.add(place::kSoapDish).add(place::kSoap).add(place::kShowers[0]).add(place::kTowels[0]);
    return m.buttons().allPimples().layers();
}

// Pinky on page 2: green clay painted on, eyes closed, the shower head rinsing and wetting
// the face; the panel shower is hidden meanwhile.
std::vector<Layer> pinkyPage2() {
    Moment m;
    m.face(1, true, true, true).add(place::kLotionMasks[0]).add(place::kToolPanel);
    m.add(place::kLotionBottles[0], place::kLotionBottleOnPanel)
        .add(place::kLotionAppliers[0], place::kLotionApplierOnPanel)
        .add(place::kTowels[1], place::kTowelOnPanel);
    m.buttons().allPimples().drops(10);
    return m.add(place::kShowerHead, kHeldShowerHeadAt, place::kShowerHeadZ).layers();
}

// Sweety on page 3: pink rose cream painted on, eyes closed while the applier paints.
std::vector<Layer> sweetyPage3() {
    Moment m;
    m.face(2, true, true, true).add(place::kLotionMasks[1]).add(place::kToolPanel);
    m.add(place::kLotionBottles[1], place::kLotionBottleOnPanel)
        .add(place::kShowers[2], place::kShowerOnPanel)
        .add(place::kTowels[2], place::kTowelOnPanel);
    m.buttons().allPimples();
    return m.add(place::kLotionAppliers[1], kHeldApplierAt, place::kDraggedZ).layers();
}

// Dolly on page 4: honey on, the wet face being dried with the used towel.
std::vector<Layer> dollyPage4() {
    Moment m;
    m.face(0, true, true, true).add(place::kLotionMasks[2]).add(place::kToolPanel);
    m.add(place::kLotionBottles[2], place::kLotionBottleOnPanel)
        .add(place::kLotionAppliers[2], place::kLotionApplierOnPanel)
        .add(place::kShowers[3], place::kShowerOnPanel)
        .add(place::kTowels[3], place::kTowelOnPanel);
    m.buttons().allPimples().drops(12);
    return m.add(place::kUsedTowel, kHeldTowelAt, place::kDraggedZ).layers();
}

// Pinky on page 5: a clean face, three pimples popped; tweezers and pimple remover.
std::vector<Layer> pinkyPage5() {
    Moment m;
    m.face(1, false, false, true).add(place::kToolPanel);
    m.add(place::kTweezers, place::kTweezersOnPanel)
        .add(place::kPimpleRemover, place::kRemoverOnPanel, place::kPimpleRemover.z,
             place::kPimpleRemoverScale);
    return m.buttons().pimples({0, 1, 2, 4, 5, 7, 9}).layers();
}

// Sweety on page 6: cucumber slices on her eyes and the clock running; the cucumbers have
// left the tray.
std::vector<Layer> sweetyPage6() {
    Moment m;
    m.face(2, true, false, false).add(place::kToolPanel);
    m.add(place::kCucumberTray, place::kTrayOnPanel).add(place::kSteamer, place::kSteamerOnPanel);
    m.buttons();
    for (const game::Placement& slice : place::kCucumberSlices) m.add(slice);
    m.add(place::kWatchFace);
    // The hand's node sits at its anchor: its image's centre lies above that.
    const game::Placement& hand = place::kWatchHand;
    const double toCentre = hand.size.height * (0.5 - place::kWatchHandAnchor.y);
    m.add(hand, {hand.at.x, hand.at.y + toCentre});
    return m.pimples({0}).layers();
}

}  // namespace

std::vector<review::NamedLayout> spaLayouts() {
    return {
        {"spa_dolly_page1", dollyPage1()},   {"spa_pinky_page2", pinkyPage2()},
        {"spa_sweety_page3", sweetyPage3()}, {"spa_dolly_page4", dollyPage4()},
        {"spa_pinky_page5", pinkyPage5()},   {"spa_sweety_page6", sweetyPage6()},
    };
}

}  // namespace assetgen::spa
