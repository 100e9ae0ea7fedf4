#include "phone/RestoringRenderer.h"

#include <GLES2/gl2.h>

#include <utility>

#include "platform/io/Log.h"
#include "platform/render/ImageFile.h"
#include "platform/render/Texture.h"

namespace phone {

RestoringRenderer::RestoringRenderer(const pf::FileSystem& files) : files_(files) {}

RestoringRenderer::~RestoringRenderer() = default;

void RestoringRenderer::setBackend(std::unique_ptr<pf::Renderer> backend) {
    backend_ = std::move(backend);
}

void RestoringRenderer::remakeAfterLostContext(const BackendMaker& make) {
    backend_.reset();
    // Each glGetError call returns and clears one recorded error, so it is repeated until none is
    // left.
    while (glGetError() != GL_NO_ERROR) {
    }
    backend_ = make();
    restoring_ = true;
    // A further loss blanks images that were already restored, so they must all count as unchecked
    // again.
    seen_.clear();
    restored_ = 0;
}

void RestoringRenderer::restore(pf::Texture& texture) {
    // The id is recorded before the attempt, so an unreadable file is tried and logged once, not
    // every frame.
    if (!seen_.insert(texture.id()).second) return;
    if (texture.isRenderTarget() || !texture.pixels().empty()) return;
    pf::ImageFile file = pf::readImageFile(files_, texture.name());
    if (file.status == pf::ImageFile::Status::Decoded &&
        texture.restorePixels(std::move(file.image.rgba))) {
        ++restored_;
        return;
    }
    pf::logTagged(pf::LogLevel::Warning, "render",
                  "cannot upload '%s' again after the GL context was lost: it stays blank",
                  texture.name().c_str());
}

void RestoringRenderer::beginFrame(int pixelWidth, int pixelHeight) {
    if (backend_) backend_->beginFrame(pixelWidth, pixelHeight);
}

void RestoringRenderer::setWindowArea(const pf::WindowArea& area) {
    if (backend_) backend_->setWindowArea(area);
}

void RestoringRenderer::render(const pf::DrawList& list) {
    if (!backend_) return;
    // Stays on after the first loss, since an image may be drawn again only many frames later.
    if (restoring_) {
        for (const pf::DrawCommand& command : list.commands()) {
            if (command.texture) restore(*command.texture);
        }
    }
    backend_->render(list);
}

void RestoringRenderer::endFrame() {
    if (backend_) backend_->endFrame();
}

pf::Image RestoringRenderer::readTarget(const pf::Texture& target) {
    if (!backend_) return pf::NullRenderer().readTarget(target);
    return backend_->readTarget(target);
}

pf::Image RestoringRenderer::readWindow() {
    return backend_ ? backend_->readWindow() : pf::Image{};
}

size_t RestoringRenderer::drawCallsLastFrame() const {
    return backend_ ? backend_->drawCallsLastFrame() : 0;
}

}  // namespace phone
