#pragma once

// The director's state, shared by its source files. Private to the core.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/NullAudioPlayer.h"
#include "platform/core/Director.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Fade.h"
#include "platform/core/Scene.h"
#include "platform/core/Scheduler.h"
#include "platform/io/FileSystem.h"
#include "platform/render/ParticleBudget.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"

namespace pf {

// One queued touch or key event, in view pixels.
struct InputEvent {
    enum class Kind : std::uint8_t { Touch, Key } kind;
    EventDispatcher::Phase phase = EventDispatcher::Phase::Began;
    int id = 0;
    Vec2 pixel;
    KeyCode key = KeyCode::Unknown;
    bool pressed = false;
};

struct Director::Impl {
    explicit Impl(Services s) : services(s) {
        if (!services.files) services.files = &ownFiles;
        if (!services.audio) services.audio = &ownAudio;
        if (!services.renderer) services.renderer = &ownRenderer;
        textures = std::make_unique<TextureCache>(*services.files);
    }

    Services services;
    FileSystem ownFiles;
    NullAudioPlayer ownAudio;
    NullRenderer ownRenderer;
    std::unique_ptr<TextureCache> textures;
    std::shared_ptr<ParticleBudget> particles = std::make_shared<ParticleBudget>();
    std::unique_ptr<View> view;
    View defaultView;

    Scheduler scheduler;
    EventDispatcher events;
    std::vector<InputEvent> input;
    std::vector<InputEvent> delivering;
    std::vector<Touch> touches;    // touches down now, for their start locations
    std::optional<int> heldTouch;  // the finger the game hears, while it is down

    std::unique_ptr<Scene> running;
    std::unique_ptr<Scene> outgoing;  // during a fade
    std::unique_ptr<Scene> next;      // asked for, applied at the start of the next frame
    float nextFade = 0.0f;
    std::function<void(Scene&)> sceneSettled;
    Overlay* overlay = nullptr;
    bool overlayCancels = false;  // shown since the last delivery: the scene's touches go
    Fade fade;

    DrawList frame;  // being built
    DrawList shown;  // the last one drawn
    Size shownSize;  // the window size it was drawn at
    DrawList pending;
    bool skipUnchanged = false;
    bool redrawAsked = true;
    bool canvasesChanged = false;  // drawn into since the last frame drawn
    bool sceneChanged = true;      // what a frame draws, since the last frame built
    Size builtVisible;             // the shape the last frame built was drawn at
    WindowArea builtArea;          // and the part of the window it took
    std::vector<std::unique_ptr<Node>> released;

    bool paused = false;
    bool animating = true;
    unsigned long frames = 0;
    double time = 0.0;
};

}  // namespace pf
