// The hint that shows the way on: when it comes, what pulses in each screen, and that it
// leaves every node and every touch as it found them.
#include <functional>
#include <memory>

#include "ShellFixture.h"
#include "app/WayOnHint.h"
#include "platform/core/ImageButton.h"
#include "platform/core/Menu.h"
#include "platform/core/Sprite.h"
#include "platform/core/TouchListener.h"
#include "scenes/dressup/DressUpScene.h"
#include "scenes/makeup/MakeUpScene.h"
#include "scenes/spa/SpaScene.h"
#include "screens/HelloWorld.h"

namespace {

using game::ToolbarAction;
using game::WayOnHint;

struct Resting {
    float scaleX, scaleY;
    pf::Vec2 position;
    std::uint8_t opacity;
    bool operator==(const Resting&) const = default;
};
Resting restingOf(const pf::Node& n) {
    return {n.scaleX(), n.scaleY(), n.position(), n.opacity()};
}

// A bare scene: a button the hint points at, under a listener that records what it hears.
class WayOnHintTest : public ShellTest {
  protected:
    void build(std::function<bool()> atEnd) {
        boot();
        auto scene = pf::Scene::create();
        auto sprite = pf::Sprite::create("next.png");
        sprite->setPosition(300, 300);
        sprite->setScale(0.75f, 1.25f);
        button = scene->add(std::move(sprite));
        auto listener = std::make_unique<pf::TouchListener>();
        listener->onBegan = [this](pf::Touch&) { return heard.push_back("began"), true; };
        listener->onMoved = [this](pf::Touch&) { heard.push_back("moved"); };
        listener->onEnded = [this](pf::Touch&) { heard.push_back("ended"); };
        scene->addTouchListener(std::move(listener));
        hint = scene->add(WayOnHint::create({[this] { return button; }, std::move(atEnd)}),
                          WayOnHint::kZ);
        harness().run(std::move(scene));
        harness().audioPlayer().clear();
        heard.clear();
    }
    pf::Sprite* button = nullptr;
    WayOnHint* hint = nullptr;
    std::vector<std::string> heard;
};

TEST_F(WayOnHintTest, ComesAfterAQuietSpellAndGoesAtTheFirstTouchLeavingAllAsItWas) {
    const struct {
        bool atEnd;
        double spell;
    } cases[] = {{false, 10.0}, {true, 3.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spell);
        build([&c] { return c.atEnd; });
        const Resting rest = restingOf(*button);
        harness().advance(c.spell - 0.1);
        EXPECT_FALSE(hint->isShowing());
        harness().advance(0.2);
        ASSERT_TRUE(hint->isShowing());
        EXPECT_EQ(hint->target(), button);
        harness().advance(0.35);  // swelling
        EXPECT_GT(button->scaleX(), rest.scaleX);
        EXPECT_FLOAT_EQ(button->scaleX() / rest.scaleX, button->scaleY() / rest.scaleY);
        EXPECT_EQ(button->position(), rest.position);
        harness().advance(0.2);  // at its height: the glints burst
        const auto* glints = hint->findByName("hintGlints");
        ASSERT_NE(glints, nullptr);

        harness().drag(100, 100, 150, 120, 0.1);  // far from the button
        EXPECT_FALSE(hint->isShowing());
        EXPECT_EQ(restingOf(*button), rest);  // exactly, not nearly
        ASSERT_GE(heard.size(), 3u) << "the touch went on below, whole";
        EXPECT_EQ(heard.front(), "began");
        EXPECT_EQ(heard[1], "moved");
        EXPECT_EQ(heard.back(), "ended");
        harness().advance(c.spell - 0.3);
        EXPECT_FALSE(hint->isShowing()) << "the spell starts again at the touch";
        EXPECT_EQ(restingOf(*button), rest);
        harness().advance(0.4);
        EXPECT_TRUE(hint->isShowing()) << "and the hint comes back after it";
        for (int i = 0; i < 20; ++i) harness().advance(1.4);  // long quiet spells
        EXPECT_EQ(hint->children().size(), 1u) << "one emitter, burst again";
        EXPECT_EQ(harness().audioPlayer().calls().size(), 0u) << "silent";
    }
}

// The screens: what pulses first, what once the column is open, and how soon.
struct ScreenCase {
    const char* name;
    std::function<std::unique_ptr<pf::Scene>()> create;
    std::function<const game::Toolbar*(ShellTest&)> toolbar;  // null: the main menu
    ToolbarAction wayOn;
    std::function<void(ShellTest&)> reachEnd;  // brings the screen to its last page or phase
};

template <class S>
const game::Toolbar* toolbarOf(ShellTest& t) {
    return &t.running<S>()->toolbar();
}
void tapMiddle(ShellTest& t, const pf::Node* n) {
    const pf::Rect b = n->boundingBox();
    t.harness().tap(b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2);
}

class ScreenHintTest : public ShellTest {
  public:
    void tapButton(const game::Toolbar& bar, ToolbarAction action) {
        const pf::Node* b = bar.button(action);
        const pf::Vec2 menu = b->parent()->position();
        harness().tap(menu.x + b->position().x, menu.y + b->position().y);
    }
};

const WayOnHint* findHint(pf::Node& n) {
    for (const auto& child : n.children()) {
        if (auto* h = dynamic_cast<const WayOnHint*>(child.get())) return h;
        if (const WayOnHint* h = findHint(*child)) return h;
    }
    return nullptr;
}

TEST_F(ScreenHintTest, EachPlaySceneShowsTheGearThenWhatGoesOn) {
    const ScreenCase cases[] = {
        {"spa", SpaScene::createScene, toolbarOf<SpaScene>, ToolbarAction::Next,
         [](ShellTest& t) {
             for (int i = 0; i < 5; ++i) tapMiddle(t, t.running<SpaScene>()->panel().nextButton);
         }},
        {"makeup", MakeUpScene::createScene, toolbarOf<MakeUpScene>, ToolbarAction::Next,
         [](ShellTest& t) {
             for (int i = 0; i < 4; ++i)
                 tapMiddle(t, t.running<MakeUpScene>()->panel().nextButton());
         }},
        {"wardrobe", DressUpScene::createScene, toolbarOf<DressUpScene>, ToolbarAction::Camera,
         [](ShellTest& t) { tapMiddle(t, t.running<DressUpScene>()->panel().nodes().downArrow); }},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        boot();
        BRIDGE_CHAR_1 = 1;
        harness().run(c.create());
        harness().advance(1.0);
        const game::Toolbar& bar = *c.toolbar(*this);
        const WayOnHint* h = findHint(*harness().scene());
        ASSERT_NE(h, nullptr);
        pf::Node* gear = bar.button(ToolbarAction::Settings);
        pf::Node* wayOn = bar.button(c.wayOn);
        const Resting gearRest = restingOf(*gear);

        harness().advance(8.9);
        EXPECT_FALSE(h->isShowing()) << "ten quiet seconds first";
        harness().advance(0.2);
        EXPECT_EQ(h->target(), gear);

        tapButton(bar, ToolbarAction::Settings);  // stops it, and opens the column
        EXPECT_FALSE(h->isShowing());
        EXPECT_EQ(restingOf(*gear), gearRest);
        ASSERT_FALSE(bar.isFolded()) << "the touch reached the gear";
        harness().advance(3.1);
        EXPECT_EQ(h->target(), wayOn) << "soon after, what goes on";

        tapButton(bar, ToolbarAction::Settings);  // folds it again
        harness().advance(0.6);
        c.reachEnd(*this);
        EXPECT_FALSE(h->isShowing());
        harness().advance(3.1);
        EXPECT_EQ(h->target(), gear) << "at the end, the gear soon";
    }
}

TEST_F(ScreenHintTest, TheMainMenusPlayButtonAfterTenQuietSeconds) {
    boot();
    harness().run(HelloWorld::createScene());
    const WayOnHint* h = findHint(*harness().scene());
    ASSERT_NE(h, nullptr);
    harness().advance(9.9);
    EXPECT_FALSE(h->isShowing());
    const Resting rest = restingOf(*node("playBtn"));
    harness().advance(0.2);
    EXPECT_EQ(h->target(), node("playBtn"));
    harness().advance(0.4);
    harness().tap(700, 900);
    EXPECT_FALSE(h->isShowing());
    EXPECT_EQ(restingOf(*node("playBtn")), rest);
}

}  // namespace
