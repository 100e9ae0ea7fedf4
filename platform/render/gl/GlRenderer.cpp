#include "platform/render/gl/GlRenderer.h"

#include "platform/render/Texture.h"
#include "platform/render/gl/GlBackend.h"
#include "platform/render/gl/GlLimits.h"

namespace pf {

namespace {

Image transparent(int width, int height) {
    // The vector's bytes are value-initialised to 0, alpha included, which is what makes the image
    // transparent.
    return Image{width, height, std::vector<std::uint8_t>(Image::byteCount(width, height))};
}

}  // namespace

GlRenderer::GlRenderer() : backend_(GlBackend::create()) {
    if (backend_) largestTargetSide_ = glLargestTargetSide();
}

GlRenderer::~GlRenderer() = default;

bool GlRenderer::isReady() const {
    return backend_ != nullptr;
}

void GlRenderer::beginFrame(int pixelWidth, int pixelHeight) {
    if (backend_) backend_->beginFrame(pixelWidth, pixelHeight);
}

void GlRenderer::setWindowArea(const WindowArea& area) {
    if (backend_) backend_->setWindowArea(area);
}

void GlRenderer::render(const DrawList& list) {
    if (backend_) backend_->run(list);
}

void GlRenderer::endFrame() {
    if (backend_) backend_->endFrame();
}

Image GlRenderer::readTarget(const Texture& target) {
    if (!backend_) return transparent(target.width(), target.height());
    return backend_->readTarget(target);
}

Image GlRenderer::readWindow() {
    return backend_ ? backend_->readWindow() : Image{};
}

size_t GlRenderer::drawCallsLastFrame() const {
    return backend_ ? backend_->drawCallsLastFrame() : 0;
}

size_t GlRenderer::copiesLastFrame() const {
    return backend_ ? backend_->copiesLastFrame() : 0;
}

void GlRenderer::setImageCopies(bool on) {
    if (backend_) backend_->setImageCopies(on);
}

size_t GlRenderer::hiddenLastFrame() const {
    return backend_ ? backend_->hiddenLastFrame() : 0;
}

void GlRenderer::setHiddenLayersSkipped(bool on) {
    if (backend_) backend_->setHiddenLayersSkipped(on);
}

void GlRenderer::setPartialFrames(PartialFrames partial) {
    if (backend_) backend_->setPartialFrames(partial);
}

PartialFrames GlRenderer::partialFrames() const {
    return backend_ ? backend_->partialFrames() : PartialFrames::Off;
}

size_t GlRenderer::damageBoxesLastFrame() const {
    return backend_ ? backend_->damageBoxesLastFrame() : 0;
}

size_t GlRenderer::tightDrawCallsLastFrame() const {
    return backend_ ? backend_->tightDrawCallsLastFrame() : 0;
}

}  // namespace pf
