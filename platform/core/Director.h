#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/KeyCode.h"
#include "platform/core/Touch.h"
#include "platform/core/View.h"
#include "platform/render/DrawList.h"

namespace pf {

class AudioPlayer;
class EventDispatcher;
class FileSystem;
class Node;
class Overlay;
class ParticleBudget;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;

// Services the director hands to the game. The program (desktop main, test harness) owns
// them and outlives the director. Any left null is replaced by a director-owned stand-in
// (an empty search path, a silent audio player, a renderer that draws nothing).
struct Services {
    FileSystem* files = nullptr;
    AudioPlayer* audio = nullptr;
    Renderer* renderer = nullptr;
};

// Runs scenes: owns the running scene (and, during a fade, the outgoing one), the view, the
// texture cache, and drives frames.
//
// A frame (step): apply a scene change asked for since the last frame; deliver queued input
// to the running scene (none during a fade); run timers; advance actions; turn images the
// texture cache decoded ahead into textures (a bounded amount per frame); draw.
// Scene changes are applied between frames, never inside the callback that asks: two
// changes asked in one frame, the last wins and the other new scene is destroyed cleanly.
// Nothing is destroyed while one of its own callbacks runs.
//
// Fade: the new scene enters at once and runs its actions and timers during the fade; the
// old one keeps running until the fade ends, then leaves and is destroyed. The fade goes to
// black over the first half (the old scene under a black quad whose alpha rises) and back
// from black over the second (the new scene under a quad whose alpha falls). No input
// reaches either scene until it ends: input queued meanwhile is dropped, and touches
// claimed before it are cancelled when it starts. The fade's clock is the frame step; it
// ends in the frame in which its time is reached, after that frame's actions, and input
// reaches the new scene from the next frame. A change asked for during a fade ends that
// fade at once (its old scene leaves) and starts the new one. A change without a fade
// also cancels the claimed touches, then the old scene leaves and the new one enters.
// A paused director holds the fade where it is.
// Nodes destroyed at the end of a frame may leave textures only the cache holds: the cache
// then releases those it is not told to keep (TextureCache::releaseUnused).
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
    // The first scene enters at once; with a scene already running this is replaceScene.
    void runWithScene(std::unique_ptr<Scene> scene);
    void replaceScene(std::unique_ptr<Scene> scene);
    void replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds);
    Scene* runningScene() const;
    bool inTransition() const;
    // Called with each running scene once it runs alone: as it enters without a fade, or
    // when its fade ends (the outgoing scene is destroyed at the end of that frame). The
    // game tells the texture cache there what to keep; waiting for the fade's end keeps
    // the old scene's images and the new one's decoding ahead from adding up.
    void setSceneSettled(std::function<void(Scene&)> settled);

    // --- frame loop ---
    // One frame: updateFrame then drawFrame. True when a new picture was drawn (the host
    // then presents it).
    bool step(float dt);
    // The two halves of a frame, for hosts and benchmarks that time them apart: scene
    // change, input, timers and actions; then the draw list and the renderer. Nodes
    // released during the frame are destroyed at the end of drawFrame.
    void updateFrame(float dt);
    bool drawFrame();
    // A scene at rest: when on, a frame whose draw list draws exactly as the one last drawn
    // (same commands, shapes, textures and window size), with no canvas drawn into since,
    // is not drawn; drawFrame returns false and the picture on screen stays valid. Off by
    // default: a host that turns it on presents only the frames drawn. A frame in which
    // nothing it would draw changed since the last one built (see sceneChanged), with no
    // fade or overlay on show, is not even built.
    void setSkipsUnchangedFrames(bool on);
    // Something a frame draws may have changed (a node's geometry, look or children, an
    // emitter's particles): the next frame is built. The nodes call it on every such change.
    void sceneChanged();
    // The next frame is drawn whatever it shows: the host lost its picture (a window
    // uncovered) or is going to read it back.
    void redraw();
    // Off: every sprite is drawn as its full quad rather than its image's outline (for
    // comparing pictures; on by default).
    void setTightShapes(bool on);
    void pause();  // timers and actions stop; drawing goes on
    void resume();
    bool isPaused() const;
    // The host's frame loop (background stops it, foreground restarts it).
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const;

    // --- input (queued, delivered at the start of the next frame) ---
    // One finger at a time: the game hears the first finger down until it lifts (or is
    // cancelled), and drops every event of any other finger meanwhile; a finger that went
    // down meanwhile stays unheard after the first lifts (its moves and lift too) until it
    // goes down again. So every host, however many fingers it reports, gives one touch.
    void touchDown(int id, Vec2 viewPixel);
    void touchMove(int id, Vec2 viewPixel);
    void touchUp(int id, Vec2 viewPixel);
    void touchCancel(int id);
    void keyDown(KeyCode key);
    void keyUp(KeyCode key);

    // --- overlay ---
    // Shows `overlay` (not owned) over the running scene, drawn last and given all input
    // from the next frame on; the touches the scene claimed are cancelled. Null hides it.
    void showOverlay(Overlay* overlay);
    Overlay* overlay() const;

    // --- view ---
    View& view();
    void setView(std::unique_ptr<View> view);
    bool hasView() const;
    // What a screen built now lays itself out in (design units).
    Size visibleSize() const;
    Vec2 visibleOrigin() const;
    // The shape the scene on show is drawn at: the visible size it was built for, which
    // it keeps when the window changes shape under it (see View).
    Size winSize() const;
    Vec2 convertToGL(Vec2 viewPixel) const;

    // --- services ---
    TextureCache& textureCache();
    FileSystem& files();
    AudioPlayer& audio();
    Renderer& renderer();
    // The live particles of all emitters together (shared: an emitter may outlive this).
    const std::shared_ptr<ParticleBudget>& particleBudget();
    // Draws what canvases queued (their begin/visit/end) right now.
    void flushRenderer();
    // Drawing commands canvases queue between frames (drawn first thing by flushRenderer
    // or the next frame).
    DrawList& pendingDrawList();

    // The time machinery and the input dispatcher, for the nodes.
    Scheduler& scheduler();
    EventDispatcher& events();
    // The list the last frame drawn handed to the renderer (tests read drawing order from it).
    const DrawList& lastFrame() const;

    // Frames since start (drawn or at rest); time simulated (sum of steps while animating).
    unsigned long frameCount() const;
    double time() const;

    // Releases a node after the current frame (used by removeFromParent).
    void releaseLater(std::unique_ptr<Node> node);

  private:
    struct Impl;
    void applySceneChange();
    void advanceFade(float dt);
    void settled();
    void deliverInput();
    Touch makeTouch(int id, Vec2 pixel, bool began, bool hasLocation);
    void buildFrame(DrawList& list);
    // Has the view draw the scene on show at the shape it was built for.
    Size showShapeOf(const Scene* scene);
    bool frameIsUnchanged(Size frameSize) const;
    bool frameNeedsNoBuilding(Size frameSize);
    void destroyReleased();
    std::unique_ptr<Impl> impl_;
};

// The current director. Only valid while one exists.
Director& director();
bool hasDirector();

}  // namespace pf
