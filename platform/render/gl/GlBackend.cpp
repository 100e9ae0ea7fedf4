#include "platform/render/gl/GlBackend.h"

#include "platform/io/Log.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/GlBlend.h"
#include "platform/render/gl/GlImageCopy.h"
#include "platform/render/gl/GlLimits.h"
#include "platform/render/gl/GlPixelExact.h"
#include "platform/render/gl/GlReadback.h"
#include "platform/render/gl/GlShaders.h"

namespace pf {

namespace {

constexpr std::uint32_t kMostCopiedFrames = 4;

bool overlaps(const PixelBox& a, const PixelBox& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

}  // namespace

std::unique_ptr<GlBackend> GlBackend::create() {
    if (glGetString(GL_VERSION) == nullptr) {
        logTagged(LogLevel::Error, "render",
                  "no OpenGL ES context is current: nothing will be drawn");
        return nullptr;
    }
    std::unique_ptr<GlBackend> b(new GlBackend());
    if (!b->buildPrograms()) {
        logTagged(LogLevel::Error, "render", "shaders do not build: nothing will be drawn");
        return nullptr;
    }
    b->geometry_.emplace();
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    b->windowFramebuffer_ = static_cast<GLuint>(framebuffer);
    b->windowWidth_ = viewport[2];
    b->windowHeight_ = viewport[3];
    b->framebuffer_ = b->windowFramebuffer_;
    b->windowArea_ = {0, 0, viewport[2], viewport[3]};
    b->pixelWidth_ = b->windowWidth_;
    b->pixelHeight_ = b->windowHeight_;
    b->unitWidth_ = static_cast<float>(viewport[2]);
    b->unitHeight_ = static_cast<float>(viewport[3]);
    b->partial_ = b->partialFramesForWindow();
    return b;
}

void GlBackend::setImageCopies(bool on) {
    copiesImages_ = on && canCopyImages();
    damage_.forget();
    glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer_);
    textures_.storeOpaqueImagesAsBgra(copiesImages_ && framebufferIsBgra());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

bool GlBackend::buildPrograms() {
    const bool linear =
        glesMajorVersion() >= 3 && glHasExtension("GL_NV_shader_noperspective_interpolation");
    return (linear && buildPrograms(glsl::kEssl300Linear)) || buildPrograms(glsl::kEssl100);
}

bool GlBackend::buildPrograms(const glsl::Dialect& dialect) {
    struct Source {
        GlProgram GlBackend::*program;
        const char* name;
        const char* fragment;
    };
    const Source sources[] = {{&GlBackend::tinted_, "sprite", glsl::kFragment},
                              {&GlBackend::untinted_, "untinted sprite", glsl::kFragmentUntinted},
                              {&GlBackend::alphaTest_, "clip mask", glsl::kFragmentAlphaTest}};
    for (const Source& s : sources) {
        std::optional<GlProgram> p = GlProgram::build(s.name, dialect, glsl::kVertex, s.fragment);
        if (!p) {
            for (GlProgram* built : {&tinted_, &untinted_, &alphaTest_}) built->destroy();
            return false;
        }
        this->*s.program = *p;
    }
    return true;
}

GlBackend::~GlBackend() {
    geometry_.reset();
    textures_.releaseAll();
    for (GlProgram* p : {&tinted_, &untinted_, &alphaTest_}) p->destroy();
}

void GlBackend::beginFrame(int pixelWidth, int pixelHeight) {
    textures_.release(Texture::takeReleasedIds());
    const WindowArea& a = askedArea_;
    const bool inside = a.width > 0 && a.height > 0 && a.x >= 0 && a.y >= 0 &&
                        a.x + a.width <= pixelWidth && a.y + a.height <= pixelHeight;
    const WindowArea area = inside ? a : WindowArea{0, 0, pixelWidth, pixelHeight};
    // A window of another size, or the frame elsewhere in it: nothing of the last frame
    // stays where the next would find it.
    if (!(area == windowArea_) || pixelWidth != windowWidth_ || pixelHeight != windowHeight_) {
        damage_.forget();
    }
    windowArea_ = area;
    windowWidth_ = pixelWidth;
    windowHeight_ = pixelHeight;
    DrawCommand window;
    window.op = DrawOp::SetTarget;
    window.targetWidth = static_cast<float>(windowArea_.width);
    window.targetHeight = static_cast<float>(windowArea_.height);
    setTarget(window);
    // Cleared before the first thing done to it, which may be a copy that covers it.
    windowClearPending_ = true;
    windowClearColour_ = {0, 0, 0, 1};
    windowFresh_ = true;
    inFrame_ = true;
    frameRun_ = false;
}

void GlBackend::clearWindow(bool colour) {
    // A fresh frame: tile-based phone GPUs then need not load the last one. Depth goes with
    // stencil (nothing uses it) so that a packed depth-stencil buffer is cleared whole.
    glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer_);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    const Color4F& c = windowClearColour_;
    glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    glClearStencil(0);
    glDepthMask(GL_TRUE);
    glClear((colour ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    clip_.apply();
    windowClearPending_ = false;
}

void GlBackend::clearPendingWindow() {
    if (windowClearPending_) clearWindow(true);
}

void GlBackend::endFrame() {
    clearPendingWindow();  // a frame that drew nothing
    inFrame_ = false;
    damageBoxesLastFrame_ = damageBoxes_;
    damageBoxes_ = 0;
    drawCallsLastFrame_ = drawCalls_;
    drawCalls_ = 0;
    tightDrawCallsLastFrame_ = tightDrawCalls_;
    tightDrawCalls_ = 0;
    copiesLastFrame_ = copies_;
    copies_ = 0;
    hiddenLastFrame_ = hiddenCount_;
    hiddenCount_ = 0;
    reportErrors();
}

void GlBackend::applyFixedState() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    blending_ = true;
    glActiveTexture(GL_TEXTURE0);
    program_ = nullptr;
    bindCurrentTarget();
    clip_.apply();
}

void GlBackend::run(const DrawList& list) {
    textures_.release(Texture::takeReleasedIds());
    if (list.commands().empty()) return;
    applyFixedState();
    geometry_->upload(list);
    geometry_->bind();
    if (inFrame_ && !frameRun_ && FrameDamage::isFrame(list)) {
        frameRun_ = true;
        runFrame(list);
        return;
    }
    noteCanvasesDrawn(list);
    runCommands(list, nullptr);
}

void GlBackend::runCommands(const DrawList& list, const PixelBox* within) {
    const auto& commands = list.commands();
    hidden_.assign(commands.size(), false);
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        if (c.op == DrawOp::Triangles && (i == 0 || commands[i - 1].op != DrawOp::Triangles)) {
            findHiddenInRun(list, i);
        }
        if (hidden_[i]) {
            ++hiddenCount_;
            continue;
        }
        if (within != nullptr && c.op == DrawOp::Triangles &&
            !overlaps(*within, Occlusion::pixelsTouched(list, i, occlusionTarget()))) {
            continue;
        }
        // Drawing decides for itself whether the window needs its colour cleared, and a
        // clear before anything else is the frame's clear, in that colour.
        const bool touchesWindow = framebuffer_ == windowFramebuffer_ && !targetMissing_;
        if (touchesWindow && windowClearPending_ && c.op == DrawOp::Clear) {
            windowClearColour_ = c.clearColor;
            continue;
        }
        if (touchesWindow && c.op != DrawOp::SetTarget && c.op != DrawOp::Triangles) {
            clearPendingWindow();
        }
        switch (c.op) {
            case DrawOp::SetTarget:
                setTarget(c);
                break;
            case DrawOp::Clear:
                clear(c.clearColor);
                break;
            case DrawOp::Triangles:
                drawTriangles(list, i);
                break;
            case DrawOp::BeginStencil:
                beginStencil(c.alphaThreshold);
                break;
            case DrawOp::BeginClipped:
                clip_.beginClipped();
                break;
            case DrawOp::EndClip:
                endClip();
                break;
        }
    }
}

void GlBackend::setTarget(const DrawCommand& c) {
    // A target left with masks in force (unbalanced clips) is left with a clean stencil.
    if (clip_.level() > 0 && !targetMissing_) {
        glStencilMask(0xFF);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    clip_.reset();
    targetMissing_ = false;
    originX_ = 0;
    originY_ = 0;
    canvasId_ = c.target != nullptr ? c.target->id() : 0;
    if (c.target == nullptr) {
        framebuffer_ = windowFramebuffer_;
        originX_ = windowArea_.x;
        originY_ = windowArea_.y;
        pixelWidth_ = windowArea_.width;
        pixelHeight_ = windowArea_.height;
    } else if (const GlTarget* t = textures_.targetFor(*c.target)) {
        framebuffer_ = t->framebuffer;
        pixelWidth_ = t->width;
        pixelHeight_ = t->height;
    } else {
        targetMissing_ = true;
    }
    unitWidth_ = c.targetWidth > 0 ? c.targetWidth : static_cast<float>(pixelWidth_);
    unitHeight_ = c.targetHeight > 0 ? c.targetHeight : static_cast<float>(pixelHeight_);
    bindCurrentTarget();
}

void GlBackend::bindCurrentTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(originX_, originY_, pixelWidth_, pixelHeight_);
    // Units 0..width map to clip -1..1 (y up, as the drawing space).
    setProjection(2.0f / unitWidth_, 2.0f / unitHeight_, -1.0f, -1.0f);
}

void GlBackend::setProjection(float scaleX, float scaleY, float offsetX, float offsetY) {
    for (const GlProgram* p : {&tinted_, &untinted_, &alphaTest_}) {
        glUseProgram(p->id);
        glUniform4f(p->projection, scaleX, scaleY, offsetX, offsetY);
    }
    program_ = &alphaTest_;
}

void GlBackend::setBlending(bool on) {
    if (on == blending_) return;
    blending_ = on;
    if (on) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
}

void GlBackend::useProgram(const GlProgram& p) {
    if (program_ == &p) return;
    glUseProgram(p.id);
    program_ = &p;
}

void GlBackend::clear(Color4F color) {
    if (targetMissing_) return;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    clip_.apply();
    if (framebuffer_ == windowFramebuffer_) windowFresh_ = true;
    if (GlTarget* canvas = textures_.madeTarget(canvasId_)) {
        canvas->opaque.cleared(pixelWidth_, pixelHeight_, color.a);
    }
}

// Runs end at anything other than Triangles, so one target and one clip hold over each.
void GlBackend::findHiddenInRun(const DrawList& list, size_t first) {
    const auto& commands = list.commands();
    size_t end = first;
    while (end < commands.size() && commands[end].op == DrawOp::Triangles) ++end;
    if (!skipsHidden_ || targetMissing_ || clip_.mode() == GlStencilClip::Mode::Mask) return;
    Occlusion::findHidden(
        list, first, end, occlusionTarget(),
        [&](size_t index) { return opaqueTexelsOf(list, index); }, hidden_);
    // Shapes in clear colour (a sprite faded out) give clear sources, which these blends
    // leave the target as it is under.
    for (size_t i = first; i < end; ++i) {
        if (geometry_->coloursOf(i).clear &&
            drawableBlend(commands[i].blend).keepsTargetUnderClear()) {
            hidden_[i] = true;
        }
    }
}

OcclusionTarget GlBackend::occlusionTarget() const {
    return {pixelWidth_, pixelHeight_, pixelsPerUnitX(), pixelsPerUnitY()};
}

// Texels that replace what lies below: opaque ones, untinted by alpha, under the normal
// blend. An image knows from its alpha when it was uploaded; a canvas from what was drawn.
PixelBox GlBackend::opaqueTexelsOf(const DrawList& list, size_t index) {
    const DrawCommand& c = list.commands()[index];
    if (drawableBlend(c.blend) != BlendFunc::normal() || !geometry_->coloursOf(index).opaque) {
        return {};
    }
    if (!c.texture) return {0, 0, 1, 1};
    if (c.texture->isRenderTarget()) {
        const GlTarget* canvas = textures_.targetFor(*c.texture);
        return canvas != nullptr ? canvas->opaque.box() : PixelBox{};
    }
    const GlImage image = textures_.textureFor(*c.texture);
    if (image.texture == 0 || !image.opaque) return {};
    return {0, 0, c.texture->width(), c.texture->height()};
}

void GlBackend::trackOpaqueArea(const DrawList& list, size_t index, BlendFunc blend) {
    GlTarget* canvas = textures_.madeTarget(canvasId_);
    if (canvas == nullptr || clip_.mode() == GlStencilClip::Mode::Mask) return;
    if (!OpaqueArea::keepsOpaque(blend)) {
        canvas->opaque.lowered(Occlusion::pixelsTouched(list, index, occlusionTarget()));
    }
}

void GlBackend::drawTriangles(const DrawList& list, size_t index) {
    if (targetMissing_) return;
    const DrawCommand& c = list.commands()[index];
    const GlImage image = c.texture ? textures_.textureFor(*c.texture) : textures_.white();
    if (image.texture == 0) return;  // an empty picture shows nothing
    const GlVertexColours colours = geometry_->coloursOf(index);
    const bool exact =
        c.texture && mapsTexelsOntoPixels(list, c, c.texture->width(), c.texture->height(),
                                          pixelsPerUnitX(), pixelsPerUnitY());
    const BlendFunc blend = drawableBlend(c.blend);
    trackOpaqueArea(list, index, blend);
    // Opaque texels in opaque colour under the normal blend replace what lies below: drawn
    // without blending the pixels are the same, and the GPU need not read the target.
    const bool replaces = blend == BlendFunc::normal() && image.opaque && colours.opaque;
    if (const GLuint source = copySourceOntoWindow(c, image, colours, exact, replaces)) {
        copyOntoWindow(list, c, source);
        return;
    }
    if (framebuffer_ == windowFramebuffer_) {
        clearPendingWindow();
        windowFresh_ = false;
    }
    useProgramFor(colours);
    glBindTexture(GL_TEXTURE_2D, image.texture);
    if (c.texture) textures_.filterBound(image.texture, exact);
    setBlending(!replaces);
    if (!replaces) glBlendFunc(blend.src, blend.dst);
    // Tight shapes sample texel centres only where texels land on pixels; elsewhere their
    // triangles, other than the quad's, would round some interpolated texture coordinates
    // otherwise, and bilinear weights with them: the frames give the quad's pixels.
    const bool drawsTight = c.tight && exact;
    const auto ranges =
        c.tight && !exact ? geometry_->frameRangesOf(index) : geometry_->rangesOf(index);
    for (const GlDrawRange& range : ranges) {
        geometry_->draw(range);
        ++drawCalls_;
        if (drawsTight) ++tightDrawCalls_;
    }
}

void GlBackend::copyOntoWindow(const DrawList& list, const DrawCommand& c, GLuint source) {
    const CopyScale scale{c.texture->width(), c.texture->height(), pixelsPerUnitX(),
                          pixelsPerUnitY()};
    // A copy over the whole window replaces its colour: only depth and stencil need
    // clearing, after the copy, so that a software rasterizer has nothing to finish before
    // it copies.
    if (!copiesCoverTarget(list, c, scale, pixelWidth_, pixelHeight_)) clearPendingWindow();
    copyFrames(list, c, source, scale);
    if (windowClearPending_) clearWindow(false);
    ++drawCalls_;
    ++copies_;
}

void GlBackend::useProgramFor(const GlVertexColours& colours) {
    // No alpha is above 1: such a mask keeps its whole shape, which needs no alpha test.
    const bool alphaTested = clip_.mode() == GlStencilClip::Mode::Mask && maskThreshold_ < 1.0f;
    if (alphaTested) {
        useProgram(alphaTest_);
        glUniform1f(alphaTest_.alphaThreshold, maskThreshold_);
    } else {
        useProgram(colours.white ? untinted_ : tinted_);
    }
}

float GlBackend::pixelsPerUnitX() const {
    return static_cast<float>(pixelWidth_) / unitWidth_;
}

float GlBackend::pixelsPerUnitY() const {
    return static_cast<float>(pixelHeight_) / unitHeight_;
}

namespace {

bool showsCanvas(const DrawCommand& c) {
    return c.texture != nullptr && c.texture->isRenderTarget();
}

}  // namespace

// A copy writes what drawing the frames would: the image's texels, where each lands on
// one pixel (exact) and replaces it, untinted, nothing clipped or masked. Only onto a
// window nothing has been drawn into since its clear (usually the background), for a few
// frames (each is a copy of its own, where one draw call takes any number), only where GL
// reads the texture through a framebuffer (an image's; a canvas is drawn, which shows it
// upright), and only when the frame fills the window (a letterboxed one is drawn). Gives
// that framebuffer, or 0.
GLuint GlBackend::copySourceOntoWindow(const DrawCommand& c, const GlImage& image,
                                       const GlVertexColours& colours, bool exact, bool replaces) {
    const bool wholeWindow = windowArea_ == WindowArea{0, 0, windowWidth_, windowHeight_};
    const bool copies = copiesImages_ && !partialPass_ && windowFresh_ &&
                        framebuffer_ == windowFramebuffer_ && wholeWindow && exact && replaces &&
                        colours.white && !c.tight && !showsCanvas(c) &&
                        c.frameCount <= kMostCopiedFrames && clip_.level() == 0 &&
                        clip_.mode() == GlStencilClip::Mode::Off;
    return copies ? textures_.copySourceFor(image.texture) : 0;
}

void GlBackend::beginStencil(float alphaThreshold) {
    maskThreshold_ = alphaThreshold;
    clip_.beginMask();
}

void GlBackend::endClip() {
    if (!clip_.beginEnd()) return;
    if (!targetMissing_) {
        useProgram(untinted_);
        glUniform4f(untinted_.projection, 1, 1, 0, 0);  // the quad is in clip space
        glBindTexture(GL_TEXTURE_2D, textures_.white().texture);
        geometry_->draw(geometry_->clipSpaceQuad());
        ++drawCalls_;
        glUniform4f(untinted_.projection, 2.0f / unitWidth_, 2.0f / unitHeight_, -1.0f, -1.0f);
    }
    clip_.finishEnd();
}

Image GlBackend::readTarget(const Texture& target) {
    const GlTarget* t = target.isRenderTarget() ? textures_.targetFor(target) : nullptr;
    // A canvas the driver could not draw into has no picture: an empty image, not a black
    // one that would pass for a photo.
    if (t == nullptr && target.isRenderTarget()) return {};
    if (t == nullptr) {
        return Image{target.width(), target.height(),
                     std::vector<std::uint8_t>(Image::byteCount(target.width(), target.height()))};
    }
    glBindFramebuffer(GL_FRAMEBUFFER, t->framebuffer);
    Image image = readFramebufferUpright(t->width, t->height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    unpremultiply(image);
    return image;
}

Image GlBackend::readWindow() {
    clearPendingWindow();
    glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer_);
    Image image = readFramebufferUpright(windowWidth_, windowHeight_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    makeOpaque(image);
    return image;
}

void GlBackend::reportErrors() {
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        if (reportedErrors_.insert(e).second) {
            logTagged(LogLevel::Error, "render", "GL error 0x%04X while drawing a frame",
                      static_cast<unsigned>(e));
        }
    }
}

}  // namespace pf
