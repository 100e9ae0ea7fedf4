#pragma once

#include <memory>
#include <vector>

#include "platform/core/KeyCode.h"
#include "platform/core/Touch.h"
#include "platform/core/View.h"
#include "platform/render/DrawList.h"

namespace pf {

class AudioPlayer;
class FileSystem;
class Node;
class Renderer;
class Scene;
class TextureCache;

// Services the director hands to the game. The program (desktop main, test harness) owns
// them and outlives the director.
struct Services {
    FileSystem* files = nullptr;
    AudioPlayer* audio = nullptr;
    Renderer* renderer = nullptr;
};

// Runs scenes: owns the running scene (and, during a fade, the outgoing one), the view, the
// texture cache, and drives frames.
//
// A frame (step): apply a scene change asked for since the last frame; deliver queued input
// to the running scene (none during a fade); run timers; advance actions; draw.
// Scene changes are applied between frames, never inside the callback that asks: two
// changes asked in one frame, the last wins and the other new scene is destroyed cleanly.
// Nothing is destroyed while one of its own callbacks runs.
//
// Fade: the new scene enters at once and runs its actions and timers during the fade; the
// old one keeps running until the fade ends, then leaves and is destroyed. The fade goes to
// black over the first half and back from black over the second. No input reaches either
// scene until it ends.
//
// There is one current director per process (director()), set while a Director exists:
// screens read the visible size and ask for scene changes through it.
class Director {
public:
    explicit Director(Services services);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // --- scenes ---
    void runWithScene(std::unique_ptr<Scene> scene);
    void replaceScene(std::unique_ptr<Scene> scene);
    void replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds);
    Scene* runningScene() const;
    bool inTransition() const;

    // --- frame loop ---
    void step(float dt);  // one frame
    void pause();         // timers and actions stop; drawing goes on
    void resume();
    bool isPaused() const;
    // The host's frame loop (background stops it, foreground restarts it).
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const;

    // --- input (queued, delivered at the start of the next frame) ---
    void touchDown(int id, Vec2 viewPixel);
    void touchMove(int id, Vec2 viewPixel);
    void touchUp(int id, Vec2 viewPixel);
    void touchCancel(int id);
    void keyDown(KeyCode key);
    void keyUp(KeyCode key);

    // --- view ---
    View& view();
    void setView(std::unique_ptr<View> view);
    bool hasView() const;
    Size visibleSize() const;
    Vec2 visibleOrigin() const;
    Size winSize() const;  // design units; equals the visible size under fixed height
    Vec2 convertToGL(Vec2 viewPixel) const;

    // --- services ---
    TextureCache& textureCache();
    FileSystem& files();
    AudioPlayer& audio();
    Renderer& renderer();
    // Draws what canvases queued (their begin/visit/end) right now.
    void flushRenderer();
    // Drawing commands canvases queue between frames (drawn first thing by flushRenderer
    // or the next frame).
    DrawList& pendingDrawList();

    // Frames drawn since start; time simulated (sum of steps while animating).
    unsigned long frameCount() const;
    double time() const;

    // Releases a node after the current frame (used by removeFromParent).
    void releaseLater(std::unique_ptr<Node> node);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The current director. Only valid while one exists.
Director& director();
bool hasDirector();

}  // namespace pf
