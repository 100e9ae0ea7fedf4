#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "host/RecordingHost.h"
#include "platform/core/Director.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/OffscreenGlContext.h"
#include "session/Session.h"

namespace bench {

// A session drawing with GL into an offscreen 768 x 1024 window, files from the generated
// resources, a temporary writable folder, no sound, and a host that records the game's
// calls. One per benchmark program (stage()), made on first use.
class GlStage {
  public:
    GlStage();
    ~GlStage();
    GlStage(const GlStage&) = delete;
    GlStage& operator=(const GlStage&) = delete;

    // Null (and the benchmark skipped with the reason) when no GL context can be had.
    pf::Director* director(benchmark::State& state);
    const std::string& writable() const { return writable_; }
    pf::GlRenderer& renderer() { return *renderer_; }

  private:
    std::string error_;
    std::unique_ptr<pf::OffscreenGlContext> context_;
    std::string writable_;
    std::unique_ptr<session::Session> session_;
    pf::GlRenderer* renderer_ = nullptr;  // the session's
    host::RecordingHost host_;
};

GlStage& stage();

}  // namespace bench
