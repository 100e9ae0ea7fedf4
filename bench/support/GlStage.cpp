/*
 * Sets up one offscreen GL context, renderer and director for the benchmarks to share; if the
 * context fails, the director stays null and callers' benchmarks are skipped.
 */
#include "bench/support/GlStage.h"

#include <stdlib.h>

#include <filesystem>

namespace bench {

GlStage::GlStage() {
    context_ = pf::OffscreenGlContext::create(768, 1024, error_);
    if (!context_) return;
    std::string folder = (std::filesystem::temp_directory_path() / "bench-XXXXXX").string();
    // mkdtemp rewrites the X's in place, hence the mutable string; on failure writable_ stays
    // empty and no folder is set or removed.
    if (mkdtemp(folder.data()) != nullptr) writable_ = folder;
    files_.addSearchPath(MAKEOVER_RESOURCE_DIR);
    if (!writable_.empty()) files_.setWritableDirectory(writable_);
    renderer_ = std::make_unique<pf::GlRenderer>();
    renderer_->setImageCopies(true);  // as the desktop draws
    director_ = std::make_unique<pf::Director>(pf::Services{&files_, &audio_, renderer_.get()});
    auto view = std::make_unique<pf::View>("bench");
    view->setFrameSize(768, 1024);
    view->setDesignResolution(768, 1024, pf::View::Policy::FixedHeight);
    director_->setView(std::move(view));
}

GlStage::~GlStage() {
    // The director holds a raw pointer to the renderer, so it goes first; context_ outlives both.
    director_.reset();
    renderer_.reset();
    std::error_code ec;
    if (!writable_.empty()) std::filesystem::remove_all(writable_, ec);
}

pf::Director* GlStage::director(benchmark::State& state) {
    if (!director_) state.SkipWithError(("no OpenGL ES context: " + error_).c_str());
    return director_.get();
}

GlStage& stage() {
    // Built on the first call, so director settings carry over between benchmarks.
    static GlStage s;
    return s;
}

}  // namespace bench
