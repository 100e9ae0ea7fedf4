#pragma once

namespace pf {

// Drawing-surface attributes the application asks of the host.
struct SurfaceAttributes {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8;
    int depthBits = 24, stencilBits = 8;
    int samples = 0;
};

// The application object the host drives. The host calls surfaceAttributes() before it
// creates the drawing surface, onLaunched() once the director exists, and
// onEnterBackground() / onEnterForeground() as the app loses and regains the foreground.
class Application {
  public:
    virtual ~Application() = default;
    virtual SurfaceAttributes surfaceAttributes() { return {}; }
    virtual bool onLaunched() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

}  // namespace pf
