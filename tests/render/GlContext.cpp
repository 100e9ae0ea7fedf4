/*
 * Creates the one offscreen context on first request and gives later callers the same context, or
 * the reason there is none.
 */
#include "render/GlContext.h"

#include <memory>

namespace render_test {

namespace {

struct Shared {
    std::unique_ptr<pf::OffscreenGlContext> context;
    std::string reason;
    bool tried = false;
};

Shared& shared() {
    static Shared s;
    if (!s.tried) {
        // Set whatever the outcome, so a failed creation is not repeated for every test.
        s.tried = true;
        s.context = pf::OffscreenGlContext::create(kWindowWidth, kWindowHeight, s.reason);
    }
    return s;
}

}  // namespace

pf::OffscreenGlContext* glContext() {
    pf::OffscreenGlContext* c = shared().context.get();
    if (c != nullptr) c->makeCurrent();
    return c;
}

const std::string& glUnavailableReason() {
    return shared().reason;
}

}  // namespace render_test
