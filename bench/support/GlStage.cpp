#include "bench/support/GlStage.h"

#include <stdlib.h>

#include <filesystem>

#include "platform/core/View.h"

namespace bench {

GlStage::GlStage() {
    context_ = pf::OffscreenGlContext::create(768, 1024, error_);
    if (!context_) return;
    std::string folder = (std::filesystem::temp_directory_path() / "bench-XXXXXX").string();
    if (mkdtemp(folder.data()) != nullptr) writable_ = folder;
    session_ = std::make_unique<session::Session>();
    session_->files().addSearchPath(MAKEOVER_RESOURCE_DIR);
    if (!writable_.empty()) session_->files().setWritableDirectory(writable_);
    auto renderer = std::make_unique<pf::GlRenderer>();
    renderer->setImageCopies(true);  // as the desktop draws
    renderer_ = renderer.get();
    session_->start(std::move(renderer), "bench", 768, 1024);
    session_->director().view().setDesignResolution(768, 1024, pf::View::Policy::FixedHeight);
}

// The session's GL objects go while the context is still current.
GlStage::~GlStage() {
    session_.reset();
    std::error_code ec;
    if (!writable_.empty()) std::filesystem::remove_all(writable_, ec);
}

pf::Director* GlStage::director(benchmark::State& state) {
    if (!session_) {
        state.SkipWithError(("no OpenGL ES context: " + error_).c_str());
        return nullptr;
    }
    return &session_->director();
}

GlStage& stage() {
    // Built on the first call, so director settings carry over between benchmarks.
    static GlStage s;
    return s;
}

}  // namespace bench
