#pragma once

#include <memory>
#include <new>
#include <string>
#include <type_traits>

#include "app/Placement.h"
#include "app/ScreenId.h"
#include "platform/core/Actions.h"
#include "platform/core/Director.h"
#include "platform/core/KeyListener.h"
#include "platform/core/Layer.h"
#include "platform/core/Scene.h"
#include "platform/core/Sprite.h"
#include "platform/core/TouchListener.h"
#include "platform/io/Log.h"

namespace game {

// The usual length of a fade between screens, in seconds.
inline constexpr float kFadeSeconds = 0.5f;

// The shape every screen shares, written once. `Derived` is the screen class; `Base` is the
// platform type it is (a layer, or a scene for a screen that is its own scene).
//
// Derived provides:
//   bool init() override;               the construction step; calls Base::init() first
//   bool onTouchBegan(pf::Touch&);      and onTouchMoved / onTouchEnded (void), optionally
//   void onTouchCancelled(pf::Touch&);  bound when present
//   void onKeyReleased(pf::KeyCode);    when the screen listens for the back key
template <class Derived, class Base = pf::Layer>
class Screen : public Base {
    static_assert(std::is_base_of_v<pf::Node, Base>);

  public:
    // A scene holding a new screen. A screen that is itself a scene is returned as it is
    // (null when its construction failed); otherwise a failed screen leaves the scene empty.
    static std::unique_ptr<pf::Scene> createScene() {
        if constexpr (std::is_base_of_v<pf::Scene, Base>) {
            return create();
        } else {
            std::unique_ptr<pf::Scene> scene = pf::Scene::create();
            if (std::unique_ptr<Derived> screen = create()) {
                scene->addChild(std::move(screen));
            }
            return scene;
        }
    }

    // Allocates without throwing and runs the construction step; null when either fails.
    // Ownership goes to the caller, and from there into the scene graph: the unique_ptr
    // stands in for a deferred-release pool. The fields start value-initialised (touch
    // point (0, 0), empty visible size) rather than from zeroed bytes.
    static std::unique_ptr<Derived> create() {
        std::unique_ptr<Derived> screen(new (std::nothrow) Derived());
        if (!screen || !screen->init()) return nullptr;
        return screen;
    }

  protected:
    // --- design space ---

    // Reads the visible area from the director and derives the scale factors.
    void readVisibleArea() {
        visibleSize = pf::director().visibleSize();
        visibleOrigin = pf::director().visibleOrigin();
        sx = visibleSize.width / static_cast<float>(kDesignWidth);
        sy = visibleSize.height * (1.0f / static_cast<float>(kDesignHeight));
    }
    // Where a node given at design (X, Y) sits.
    pf::Vec2 at(float x, float y) const { return {sx * x, sy * y}; }
    // The centre of the visible area, where full-screen backgrounds go.
    pf::Vec2 centre() const { return {visibleSize.width / 2, visibleSize.height / 2}; }

    // A sprite of `file` at `position`, stretched by (sx, sy) like all the art.
    std::unique_ptr<pf::Sprite> scaledSprite(const std::string& file, pf::Vec2 position) const {
        std::unique_ptr<pf::Sprite> sprite = pf::Sprite::create(file);
        sprite->setPosition(position);
        sprite->setScale(sx, sy);
        return sprite;
    }
    // Adds it with stacking order `z`; a name (the screen's field for it) lets tests and
    // tools find the node.
    pf::Sprite* addSprite(const std::string& file, pf::Vec2 position, int z = 0,
                          const char* name = nullptr) {
        std::unique_ptr<pf::Sprite> sprite = scaledSprite(file, position);
        if (name != nullptr) sprite->setName(name);
        return this->add(std::move(sprite), z);
    }

    // --- input ---

    // Converts a touch the three ways every handler starts with: view pixels, then drawing
    // coordinates, then this screen's node space.
    void convertTouch(const pf::Touch& touch) {
        touchPoint = touch.viewLocation;
        touchPoint = pf::director().convertToGL(touchPoint);
        touchPoint = this->convertToNodeSpace(touchPoint);
    }
    // Both tests include the edges.
    bool hits(const pf::Node* node) const { return node->boundingBox().containsPoint(touchPoint); }
    static bool meet(const pf::Node* a, const pf::Node* b) {
        return a->boundingBox().intersectsRect(b->boundingBox());
    }
    static bool isBackKey(pf::KeyCode key) { return key == pf::KeyCode::Back; }

    void listenForBackKey() {
        auto listener = std::make_unique<pf::KeyListener>();
        listener->onReleased = [this](pf::KeyCode key) { self().onKeyReleased(key); };
        this->addKeyListener(std::move(listener));
    }
    // One touch at a time, not swallowed, so that listeners below hear it too.
    void listenForTouches() {
        auto listener = std::make_unique<pf::TouchListener>();
        listener->swallow = false;
        listener->onBegan = [this](pf::Touch& touch) { return self().onTouchBegan(touch); };
        listener->onMoved = [this](pf::Touch& touch) { self().onTouchMoved(touch); };
        listener->onEnded = [this](pf::Touch& touch) { self().onTouchEnded(touch); };
        if constexpr (requires(Derived & d, pf::Touch & t) { d.onTouchCancelled(t); }) {
            listener->onCancelled = [this](pf::Touch& touch) { self().onTouchCancelled(touch); };
        }
        this->addTouchListener(std::move(listener));
    }

    void logTouchPoint() const { pf::log("x==>%f,y==>%f", touchPoint.x, touchPoint.y); }

    // --- feedback and navigation ---

    // A node swells by `factor` on both axes and settles back to the screen's scale, which
    // every pulsed node rests at: its shape is the same before and after on any screen.
    void pulse(pf::Node* node, double seconds, double factor) const {
        const auto grown = [factor](float scale) { return static_cast<float>(factor * scale); };
        node->runAction(
            pf::sequence(pf::scaleTo(seconds, grown(sx), grown(sy)), pf::scaleTo(seconds, sx, sy)));
    }
    // A button swells by a fifth and settles back.
    void pressPulse(pf::Node* node) const { pulse(node, 0.2, 1.2); }
    // Fades over to `next`, built in full once its files are there (openScreen).
    static void fadeTo(ScreenId next, float seconds = kFadeSeconds) { openScreen(next, seconds); }

    // --- fields every screen keeps ---
    pf::Vec2 touchPoint;  // last touch, in this screen's node space
    pf::Size visibleSize;
    pf::Vec2 visibleOrigin;  // read with the size; no placement uses it
    float sx = 0.0f;
    float sy = 0.0f;

  private:
    Derived& self() { return static_cast<Derived&>(*this); }
};

}  // namespace game
