#include "platform/core/Director.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/core/DirectorImpl.h"
#include "platform/core/Overlay.h"

namespace pf {

namespace {
Director* current = nullptr;
}  // namespace

Director::Director(Services services) : impl_(std::make_unique<Impl>(services)) {
    current = this;
}

// Scenes go first, while the scheduler and the dispatcher they report to still exist.
Director::~Director() {
    impl_->events.dropAll();
    if (impl_->outgoing) impl_->outgoing->onExit();
    if (impl_->running) impl_->running->onExit();
    impl_->outgoing.reset();
    impl_->running.reset();
    impl_->next.reset();
    while (!impl_->released.empty()) {
        auto released = std::move(impl_->released);
        released.clear();
    }
    if (current == this) current = nullptr;
}

Director& director() {
    if (!current) {
        std::fputs("pf::director() called with no director\n", stderr);
        std::abort();
    }
    return *current;
}

bool hasDirector() {
    return current != nullptr;
}

// --- scenes ---

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    if (impl_->running || impl_->next) {
        replaceScene(std::move(scene));
        return;
    }
    impl_->running = std::move(scene);
    impl_->running->onEnter();
    settled();
}

void Director::setSceneSettled(std::function<void(Scene&)> settled) {
    impl_->sceneSettled = std::move(settled);
}

void Director::settled() {
    if (impl_->sceneSettled && impl_->running) impl_->sceneSettled(*impl_->running);
}

void Director::replaceScene(std::unique_ptr<Scene> scene) {
    replaceScene(std::move(scene), 0.0f);
}

// The last request of a frame wins; an earlier one's scene never enters and is destroyed
// after the frame, so a callback that built it may still be on the stack.
void Director::replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds) {
    if (!scene) return;
    if (impl_->next) releaseLater(std::move(impl_->next));
    impl_->next = std::move(scene);
    impl_->nextFade = fadeSeconds;
}

Scene* Director::runningScene() const {
    return impl_->running.get();
}

bool Director::inTransition() const {
    return impl_->outgoing != nullptr;
}

namespace {

void leave(std::unique_ptr<Scene>& scene, Director& d) {
    if (!scene) return;
    scene->onExit();
    d.releaseLater(std::move(scene));
}

}  // namespace

void Director::applySceneChange() {
    Impl& d = *impl_;
    if (!d.next) return;
    d.events.cancelAll();  // while the scenes that claimed touches still run
    leave(d.outgoing, *this);
    d.fade.stop();
    if (d.nextFade > 0.0f && d.running) {
        d.outgoing = std::move(d.running);
        d.fade.start(d.nextFade);
    } else {
        leave(d.running, *this);
    }
    d.running = std::move(d.next);
    d.running->onEnter();
    d.sceneChanged = true;
    if (!d.outgoing) settled();
}

void Director::advanceFade(float dt) {
    Impl& d = *impl_;
    if (!d.outgoing) return;
    d.fade.advance(dt);
    if (d.fade.finished()) {
        leave(d.outgoing, *this);
        d.fade.stop();
        d.sceneChanged = true;  // the curtain goes
        settled();
    }
}

// --- frame loop ---

bool Director::step(float dt) {
    if (!impl_->animating) return false;
    updateFrame(dt);
    return drawFrame();
}

void Director::updateFrame(float dt) {
    Impl& d = *impl_;
    if (!d.animating) return;
    applySceneChange();
    deliverInput();
    if (!d.paused) {
        d.scheduler.tick(dt);
        advanceFade(dt);
    }
    // Images decoded ahead on worker threads become textures here, a little each frame.
    d.textures->adoptPreloaded();
    d.time += dt;
}

bool Director::drawFrame() {
    Impl& d = *impl_;
    if (!d.animating) return false;
    const Size frameSize = view().frameSize();
    if (frameNeedsNoBuilding(frameSize)) {
        ++d.frames;
        destroyReleased();
        return false;
    }
    d.sceneChanged = false;  // from here on, a change is the next frame's
    buildFrame(d.frame);
    d.builtVisible = view().shownSize();
    d.builtArea = view().drawnArea();
    const bool unchanged = frameIsUnchanged(frameSize);
    if (!unchanged) {
        Renderer& r = renderer();
        r.setWindowArea(view().drawnArea());
        r.beginFrame(static_cast<int>(frameSize.width), static_cast<int>(frameSize.height));
        if (!d.pending.empty()) {
            r.render(d.pending);
            d.pending.clear();
        }
        r.render(d.frame);
        r.endFrame();
        std::swap(d.frame, d.shown);
        d.shownSize = frameSize;
        d.redrawAsked = false;
        d.canvasesChanged = false;
    }
    // What the built list holds (textures among it) goes now, as when it was drawn.
    d.frame.clear();
    ++d.frames;
    destroyReleased();
    return !unchanged;
}

// The frame shows what the window shows already: nothing moved, appeared, went or
// changed texture, no canvas that a sprite may show was drawn into, and the window keeps
// its size. Comparing the lists rather than tracking changes misses no kind of change.
bool Director::frameIsUnchanged(Size frameSize) const {
    const Impl& d = *impl_;
    return d.skipUnchanged && !d.redrawAsked && !d.canvasesChanged && d.pending.empty() &&
           frameSize == d.shownSize && d.frame.drawsAs(d.shown);
}

// Nothing the last frame built drew has changed since: the scene on show, its nodes, the
// shape it is drawn at and the window are as they were, and no fade or overlay (which
// draw what no node tells of) is on show. Such a frame would build the list last built,
// which was drawn or found to draw as the one drawn.
bool Director::frameNeedsNoBuilding(Size frameSize) {
    Impl& d = *impl_;
    if (!d.skipUnchanged || d.sceneChanged || d.redrawAsked || d.canvasesChanged ||
        !d.pending.empty() || d.outgoing || d.overlay || frameSize != d.shownSize) {
        return false;
    }
    return showShapeOf(d.running.get()) == d.builtVisible && view().drawnArea() == d.builtArea;
}

void Director::setSkipsUnchangedFrames(bool on) {
    impl_->skipUnchanged = on;
}

void Director::sceneChanged() {
    impl_->sceneChanged = true;
}

void Director::redraw() {
    impl_->redrawAsked = true;
}

void Director::setTightShapes(bool on) {
    for (DrawList* list : {&impl_->frame, &impl_->shown, &impl_->pending}) {
        list->setTightShapes(on);
    }
    impl_->sceneChanged = true;
}

// The window target is the shown scene's area in design units; the backend maps it onto
// the part of the frame the view gives it (the rest is cleared, a letterbox).
void Director::buildFrame(DrawList& list) {
    Impl& d = *impl_;
    Scene* shown = d.outgoing && d.fade.showsOldScene() ? d.outgoing.get() : d.running.get();
    const Size visible = showShapeOf(shown);
    list.clear();
    list.setTarget(nullptr, visible.width, visible.height);
    list.clearTarget({0, 0, 0, 1});
    const Affine identity;
    if (shown) shown->visit(list, identity);
    if (d.outgoing) d.fade.drawCurtain(list, visible);
    if (d.overlay) d.overlay->draw(list, visible);
}

// A scene's content size is the visible size it was built for.
Size Director::showShapeOf(const Scene* scene) {
    view().showShape(scene ? scene->contentSize() : Size{});
    return view().shownSize();
}

void Director::destroyReleased() {
    if (impl_->released.empty()) return;
    // Destructors may release more nodes: repeat until none is left.
    while (!impl_->released.empty()) {
        auto released = std::move(impl_->released);
        impl_->released.clear();
        released.clear();
    }
    impl_->textures->releaseUnused();
}

void Director::pause() {
    impl_->paused = true;
}

void Director::resume() {
    impl_->paused = false;
}

bool Director::isPaused() const {
    return impl_->paused;
}

void Director::stopAnimation() {
    impl_->animating = false;
}

void Director::startAnimation() {
    impl_->animating = true;
}

bool Director::isAnimating() const {
    return impl_->animating;
}

// --- view ---

View& Director::view() {
    return impl_->view ? *impl_->view : impl_->defaultView;
}

void Director::setView(std::unique_ptr<View> view) {
    impl_->view = std::move(view);
    impl_->sceneChanged = true;
}

bool Director::hasView() const {
    return impl_->view != nullptr;
}

Size Director::visibleSize() const {
    return impl_->view ? impl_->view->visibleSize() : impl_->defaultView.visibleSize();
}

Vec2 Director::visibleOrigin() const {
    return impl_->view ? impl_->view->visibleOrigin() : impl_->defaultView.visibleOrigin();
}

Size Director::winSize() const {
    return impl_->view ? impl_->view->shownSize() : impl_->defaultView.shownSize();
}

// Shown from inside a callback of the scene (a button's), which may be delivering touches:
// the scene's touches are cancelled at the next delivery.
void Director::showOverlay(Overlay* overlay) {
    if (overlay != nullptr && impl_->overlay == nullptr) impl_->overlayCancels = true;
    impl_->overlay = overlay;
    impl_->sceneChanged = true;
}

Overlay* Director::overlay() const {
    return impl_->overlay;
}

Vec2 Director::convertToGL(Vec2 viewPixel) const {
    const View& v = impl_->view ? *impl_->view : impl_->defaultView;
    return v.viewToDrawing(viewPixel);
}

// --- services ---

TextureCache& Director::textureCache() {
    return *impl_->textures;
}

FileSystem& Director::files() {
    return *impl_->services.files;
}

AudioPlayer& Director::audio() {
    return *impl_->services.audio;
}

const std::shared_ptr<ParticleBudget>& Director::particleBudget() {
    return impl_->particles;
}

Renderer& Director::renderer() {
    return *impl_->services.renderer;
}

void Director::flushRenderer() {
    if (impl_->pending.empty()) return;
    renderer().render(impl_->pending);
    impl_->pending.clear();
    impl_->canvasesChanged = true;
}

DrawList& Director::pendingDrawList() {
    return impl_->pending;
}

Scheduler& Director::scheduler() {
    return impl_->scheduler;
}

EventDispatcher& Director::events() {
    return impl_->events;
}

const DrawList& Director::lastFrame() const {
    return impl_->shown;
}

unsigned long Director::frameCount() const {
    return impl_->frames;
}

double Director::time() const {
    return impl_->time;
}

void Director::releaseLater(std::unique_ptr<Node> node) {
    if (node) impl_->released.push_back(std::move(node));
}

}  // namespace pf
