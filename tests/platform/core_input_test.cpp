/*
 * Sends touches and keys through the harness and checks which listeners hear them and in what
 * order. Input is queued and delivered at the start of the next step, so a down, move or up has no
 * effect until a step follows. Listeners write lines into a shared record, which the tests compare
 * as a whole; a listener that hears too much fails a test just like one that hears too little.
 * Plain nodes show the order of delivery, swallowing and pausing, and a stage with a layer and a
 * menu shows how buttons take touches away from what lies below.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_fixtures.h"
#include "platform/core/ImageButton.h"
#include "platform/core/KeyListener.h"
#include "platform/core/Layer.h"
#include "platform/core/Menu.h"
#include "platform/core/Sprite.h"
#include "platform/core/TouchListener.h"

namespace {

using pf::Touch;

// A listener that writes "<name> <phase>" lines into a shared record.
std::unique_ptr<pf::TouchListener> recorder(std::vector<std::string>& record, std::string name,
                                            bool claims = true, bool swallow = false) {
    auto l = std::make_unique<pf::TouchListener>();
    l->swallow = swallow;
    // The name and the claim are copied because the listener outlives this call; the record is
    // held by reference and has to outlive the listener. A listener that returns false here gets
    // no later phase of that touch.
    l->onBegan = [&record, name, claims](Touch&) {
        record.push_back(name + " began");
        return claims;
    };
    l->onMoved = [&record, name](Touch&) { record.push_back(name + " moved"); };
    l->onEnded = [&record, name](Touch& t) {
        record.push_back(name + " ended " + std::to_string(int(t.location.x)) + "," +
                         std::to_string(int(t.location.y)));
    };
    l->onCancelled = [&record, name](Touch&) { record.push_back(name + " cancelled"); };
    return l;
}

TEST(InputTest, TouchesArriveInDesignUnitsAtTheStartOfTheNextFrame) {
    test::Harness h(1080, 1920);  // 9:16: visible 576 x 1024
    h.run(pf::Scene::create());
    std::vector<std::string> record;
    h.scene()->addTouchListener(recorder(record, "scene"));
    h.down(288, 100);
    // The touch is only queued so far; the step below delivers it.
    EXPECT_TRUE(record.empty());
    h.step();
    h.up(288, 100);
    h.step();
    // The position comes back as 288,100 although the window has 1080 x 1920 pixels: listeners see
    // design units.
    EXPECT_EQ(record, (std::vector<std::string>{"scene began", "scene ended 288,100"}));
}

TEST(InputTest, TopmostNodeHearsFirstAndSwallowStopsTheOthers) {
    test::Harness h;
    h.run(pf::Scene::create());
    std::vector<std::string> record;
    // Higher z hears first, and of two nodes with the same z the one added later, so middle comes
    // before back. The parent comes after its children of z 0 and above but before those with a
    // negative z, which lie behind it.
    auto* back = h.scene()->addChild(pf::Node::create(), 0);
    auto* front = h.scene()->addChild(pf::Node::create(), 5);
    auto* middle = h.scene()->addChild(pf::Node::create(), 0);
    auto* below = h.scene()->addChild(pf::Node::create(), -1);
    h.scene()->addTouchListener(recorder(record, "scene"));
    back->addTouchListener(recorder(record, "back"));
    // Does not claim the touch, so it hears the beginning but not the end.
    middle->addTouchListener(recorder(record, "middle", false));
    front->addTouchListener(recorder(record, "front"));
    below->addTouchListener(recorder(record, "below"));
    h.tap(10, 10);
    EXPECT_EQ(record,
              (std::vector<std::string>{"front began", "middle began", "back began", "scene began",
                                        "below began", "front ended 10,10", "back ended 10,10",
                                        "scene ended 10,10", "below ended 10,10"}));

    record.clear();
    // Listeners on one node hear in the order they were added, so back2 follows back. It claims
    // and swallows: scene and below hear nothing, while front and back keep the touch they claimed
    // earlier.
    back->addTouchListener(recorder(record, "back2", true, true));
    h.tap(10, 10);
    EXPECT_EQ(record, (std::vector<std::string>{"front began", "middle began", "back began",
                                                "back2 began", "front ended 10,10",
                                                "back ended 10,10", "back2 ended 10,10"}));
}

// The toolbar's shape: a layer with its own listener and, above it, a menu of two buttons.
struct MenuStage {
    test::Harness h{coreFixtures()};
    std::vector<std::string> record;
    pf::ImageButton* enabled;
    pf::ImageButton* disabled;
    pf::Menu* menu;

    MenuStage() {
        auto scene = pf::Scene::create();
        auto* layer = scene->add(pf::Layer::create());
        layer->addTouchListener(recorder(record, "layer"));
        std::vector<std::unique_ptr<pf::ImageButton>> buttons;
        // The callbacks hold this, so a stage has to stay where it was built.
        buttons.push_back(pf::ImageButton::create("button_100x60.png", "pressed_100x60.png",
                                                  [this](pf::Node*) { record.push_back("on"); }));
        buttons.push_back(pf::ImageButton::create("button_100x60.png", "button_100x60.png",
                                                  [this](pf::Node*) { record.push_back("off"); }));
        menu = layer->add(pf::Menu::create(std::move(buttons)), 1000);
        menu->setPosition(384, 512);
        // The vector has been moved into the menu, so the buttons are fetched from its children,
        // which keep the order of the vector. The casts are valid because both were made as
        // ImageButton.
        enabled = static_cast<pf::ImageButton*>(menu->children()[0].get());
        disabled = static_cast<pf::ImageButton*>(menu->children()[1].get());
        // Positions are relative to the menu at (384, 512), so the centre is at (84, 812); half of
        // 100 x 60 on each side gives the bounds.
        enabled->setPosition(-300, 300);   // covers (34..134, 782..842)
        disabled->setPosition(-300, 100);  // covers (34..134, 582..642)
        disabled->setEnabled(false);
        h.run(std::move(scene));
    }
};

TEST(InputTest, MenuConsumesATouchOnAnEnabledButtonAndLetsOthersThrough) {
    MenuStage s;
    EXPECT_EQ(s.enabled->contentSize(), pf::Size(100, 60));
    s.h.tap(84, 812);
    // There is no layer line: the menu swallows a touch that begins on an enabled button.
    EXPECT_EQ(s.record, (std::vector<std::string>{"on"}));

    s.record.clear();
    s.h.tap(84, 612);  // on the disabled button
    // A disabled button does not block the touch, which goes on to the layer as if the button were
    // not there.
    EXPECT_EQ(s.record, (std::vector<std::string>{"layer began", "layer ended 84,612"}));

    s.record.clear();
    s.h.tap(300, 300);  // on no button
    EXPECT_EQ(s.record, (std::vector<std::string>{"layer began", "layer ended 300,300"}));
}

TEST(InputTest, ButtonEdgeHitsAndAHiddenOrDisabledMenuClaimsNothing) {
    MenuStage s;
    // 84 + 50 = 134 and 812 + 30 = 842: the edge itself counts as part of the button.
    s.h.tap(134, 842);  // the top-right corner of the enabled button
    EXPECT_EQ(s.record, (std::vector<std::string>{"on"}));

    s.record.clear();
    s.menu->setVisible(false);
    s.h.tap(84, 812);
    // Made visible again before it is disabled, so the second tap tests the disabled state alone.
    s.menu->setVisible(true);
    s.menu->setEnabled(false);
    s.h.tap(84, 812);
    EXPECT_EQ(s.record, (std::vector<std::string>{"layer began", "layer ended 84,812",
                                                  "layer began", "layer ended 84,812"}));
}

TEST(InputTest, ButtonShowsPressedImageAndFiresOnlyWhenReleasedOnIt) {
    MenuStage s;
    s.h.down(84, 812);
    s.h.step();
    EXPECT_TRUE(s.enabled->isHighlighted());
    EXPECT_TRUE(s.enabled->pressedImage()->isVisible());
    EXPECT_FALSE(s.enabled->normalImage()->isVisible());
    // Leaving the button takes the highlight away, but the menu keeps the touch, so the layer does
    // not hear the release either.
    s.h.move(300, 300);
    s.h.step();
    EXPECT_FALSE(s.enabled->isHighlighted());
    s.h.up(300, 300);
    s.h.step();
    EXPECT_TRUE(s.record.empty());  // claimed by the menu, fired nothing
    EXPECT_TRUE(s.enabled->normalImage()->isVisible());
}

TEST(InputTest, ReplacingTheNormalImageFromTheButtonsOwnCallbackIsSafe) {
    MenuStage s;
    s.enabled->setCallback([&s](pf::Node* sender) {
        // This replaces a child of the button while the button's own callback is running, so the
        // button must not rely on the old image once the callback returns.
        static_cast<pf::ImageButton*>(sender)->setNormalImage(pf::Sprite::create("box_40x20.png"));
    });
    s.h.tap(84, 812);
    EXPECT_EQ(s.enabled->normalImage()->file(), "box_40x20.png");
    // The button takes the size of its new normal image, and with it the area that can be hit.
    EXPECT_EQ(s.enabled->contentSize(), pf::Size(40, 20));
    EXPECT_EQ(s.enabled->pressedImage()->file(), "pressed_100x60.png");
    // Still two children: the old normal image was removed and not just covered by the new one.
    EXPECT_EQ(s.enabled->children().size(), 2u);
}

TEST(InputTest, PausedListenersHearNothingAndRecursivePausingReachesTheSubtree) {
    test::Harness h;
    h.run(pf::Scene::create());
    std::vector<std::string> record;
    auto* layer = h.scene()->add(pf::Layer::create());
    auto* child = layer->addChild(pf::Node::create());
    layer->addTouchListener(recorder(record, "layer"));
    child->addTouchListener(recorder(record, "child"));
    auto keys = std::make_unique<pf::KeyListener>();
    // The harness's back key is expected to arrive as Escape; any other code would write "layer
    // key" and fail the comparison.
    keys->onReleased = [&record](pf::KeyCode k) {
        record.push_back(k == pf::KeyCode::Escape ? "layer back" : "layer key");
    };
    layer->addKeyListener(std::move(keys));

    // Without the argument only the layer's own listeners pause, touch and key alike; the child
    // still hears.
    layer->pauseListeners();
    h.tap(5, 5);
    h.back();
    EXPECT_EQ(record, (std::vector<std::string>{"child began", "child ended 5,5"}));

    record.clear();
    layer->pauseListeners(true);
    h.tap(5, 5);
    h.back();
    EXPECT_TRUE(record.empty());

    // The layer was paused twice and is resumed once, yet hears again: pauses are not counted.
    layer->resumeListeners(true);
    h.tap(5, 5);
    h.back();
    EXPECT_EQ(record, (std::vector<std::string>{"child began", "layer began", "child ended 5,5",
                                                "layer ended 5,5", "layer back"}));
}

TEST(InputTest, ClaimedTouchIsNotHeardWhileItsListenerIsPaused) {
    test::Harness h;
    h.run(pf::Scene::create());
    std::vector<std::string> record;
    h.scene()->addTouchListener(recorder(record, "scene"));
    h.down(5, 5);
    h.step();
    h.scene()->pauseListeners();
    // Arrives while the listener is paused and is dropped, not kept for the resume: no moved line
    // follows.
    h.move(6, 6);
    h.step();
    h.scene()->resumeListeners();
    h.up(7, 7);
    h.step();
    // The pause does not cancel the claim, so the release still reaches the listener after it is
    // resumed.
    EXPECT_EQ(record, (std::vector<std::string>{"scene began", "scene ended 7,7"}));
}

}  // namespace
