#include "platform/render/gl/GlTextureStore.h"

#include <GLES2/gl2ext.h>

#include "platform/io/Log.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/GlLimits.h"

namespace pf {

namespace {

// Non-power-of-two textures in GLES2: no mipmaps, clamped edges. `format` is GL_RGBA or
// GL_BGRA_EXT (then the internal format too, as the extension wants).
GLuint newTexture(int width, int height, const void* pixels, GLenum format = GL_RGBA) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows of 4-byte pixels are multiples of 4 bytes at every width, so this alignment means no
    // padding between rows.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format,
                 GL_UNSIGNED_BYTE, pixels);
    return id;
}

void swapRedAndBlue(std::vector<std::uint8_t>& rgba) {
    // Exchanges bytes 0 and 2 of each pixel, so {10, 20, 30, 255} becomes {30, 20, 10, 255}. The
    // bound leaves an incomplete last pixel alone and copes with an empty vector.
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) std::swap(rgba[i], rgba[i + 2]);
}

// An 8-bit stencil buffer; drivers that only take stencil packed with depth get that.
GLenum attachStencil(GLuint renderbuffer, int width, int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, renderbuffer);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE || !glHasExtension("GL_OES_packed_depth_stencil")) {
        return status;
    }
    // Gives the same renderbuffer new storage and attaches it as both depth and stencil, so
    // GlTarget still has a single name to delete.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, renderbuffer);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER);
}

void deleteTarget(GlTarget& t) {
    if (t.framebuffer != 0) glDeleteFramebuffers(1, &t.framebuffer);
    if (t.stencil != 0) glDeleteRenderbuffers(1, &t.stencil);
    if (t.texture != 0) glDeleteTextures(1, &t.texture);
    // With the names back at 0, a second call on the same target deletes nothing.
    t = {};
}

}  // namespace

GlTextureStore::~GlTextureStore() {
    releaseAll();
}

GlImage GlTextureStore::textureFor(Texture& texture) {
    if (texture.isRenderTarget()) {
        const GlTarget* target = targetFor(texture);
        if (target == nullptr) return {};
        const PixelBox whole{0, 0, target->width, target->height};
        return {target->texture, target->opaque.box() == whole};
    }
    auto found = images_.find(texture.id());
    if (found != images_.end()) return found->second;
    const GlImage image = upload(texture);
    if (image.texture != 0) images_.emplace(texture.id(), image);
    return image;
}

GlImage GlTextureStore::upload(Texture& texture) {
    const size_t expected =
        static_cast<size_t>(texture.width()) * static_cast<size_t>(texture.height()) * 4;
    // Tested before takePixels(), so a texture with the wrong byte count keeps what it has. A 64 x
    // 32 image must hold 64 * 32 * 4 = 8192 bytes.
    if (expected == 0 || texture.pixels().size() != expected) return {};
    // The GPU holds the picture from now on; keeping a second copy in memory would only cost.
    std::vector<std::uint8_t> pixels = texture.takePixels();
    bool opaque = true;
    // Alpha is the fourth byte of each pixel; the scan ends at the first one that is not 255.
    for (size_t i = 3; opaque && i < pixels.size(); i += 4) opaque = pixels[i] == 255;
    const bool bgra = opaque && opaqueAsBgra_;
    // The swapped bytes and the GL_BGRA_EXT format cancel out when sampled, so shaders see the
    // same colours in either order.
    if (bgra) swapRedAndBlue(pixels);
    const GLuint id =
        newTexture(texture.width(), texture.height(), pixels.data(), bgra ? GL_BGRA_EXT : GL_RGBA);
    return {id, opaque};
}

GlTarget* GlTextureStore::targetFor(const Texture& texture) {
    auto found = targets_.find(texture.id());
    if (found != targets_.end()) return &found->second;
    if (failed_.count(texture.id()) != 0) return nullptr;
    GlTarget target;
    if (!createTarget(texture, target)) {
        failed_.insert(texture.id());
        return nullptr;
    }
    return &targets_.emplace(texture.id(), target).first->second;
}

GlTarget* GlTextureStore::madeTarget(std::uint64_t id) {
    auto found = targets_.find(id);
    return found != targets_.end() ? &found->second : nullptr;
}

bool GlTextureStore::createTarget(const Texture& texture, GlTarget& t) {
    if (texture.width() <= 0 || texture.height() <= 0) return false;
    GLint previous = 0;
    // A canvas may be created while another target is being drawn, so the framebuffer binding is
    // put back on success and on failure alike. The texture binding is not, so a caller has to
    // bind its texture after this call.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    t.width = texture.width();
    t.height = texture.height();
    t.texture = newTexture(t.width, t.height, nullptr);
    glGenFramebuffers(1, &t.framebuffer);
    glGenRenderbuffers(1, &t.stencil);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
    const GLenum status = attachStencil(t.stencil, t.width, t.height);
    const bool ok = status == GL_FRAMEBUFFER_COMPLETE;
    if (ok) {
        // It may be made while a clip mask is drawn (colour writes off): clear it whole.
        GLboolean colourWrites[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
        glGetBooleanv(GL_COLOR_WRITEMASK, colourWrites);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // GlStencilClip uses a write mask of 0xFF in each of its modes, so this one is not saved
        // and restored as the colour mask is.
        glStencilMask(0xFF);
        glClearColor(0, 0, 0, 0);
        glClearStencil(0);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glColorMask(colourWrites[0], colourWrites[1], colourWrites[2], colourWrites[3]);
    } else {
        logTagged(LogLevel::Error, "render",
                  "cannot draw into canvas '%s' (%d x %d): framebuffer status 0x%04X",
                  texture.name().c_str(), t.width, t.height, static_cast<unsigned>(status));
        deleteTarget(t);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return ok;
}

GlImage GlTextureStore::white() {
    if (white_ == 0) {
        const std::uint8_t pixel[4] = {255, 255, 255, 255};
        white_ = newTexture(1, 1, pixel);
    }
    return {white_, true};
}

void GlTextureStore::filterBound(GLuint texture, bool nearest) {
    // A name not seen before gets the entry false, which agrees with the linear filters
    // newTexture() sets. The calls below act on whatever texture is bound, so `texture` must be
    // bound already or this record and GL would disagree.
    bool& now = nearest_[texture];
    if (now == nearest) return;
    now = nearest;
    const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

GLuint GlTextureStore::copySourceFor(GLuint texture) {
    auto found = copySources_.find(texture);
    if (found != copySources_.end()) return found->second;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glDeleteFramebuffers(1, &framebuffer);
        framebuffer = 0;
    }
    // Restored for both outcomes, so that draws following the lookup still go to the target they
    // were meant for.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    copySources_.emplace(texture, framebuffer);
    return framebuffer;
}

void GlTextureStore::forgetCopySource(GLuint texture) {
    auto found = copySources_.find(texture);
    if (found == copySources_.end()) return;
    // An entry of 0 records that GL refused the framebuffer, so there is nothing to delete.
    if (found->second != 0) glDeleteFramebuffers(1, &found->second);
    copySources_.erase(found);
}

void GlTextureStore::release(const std::vector<std::uint64_t>& ids) {
    for (std::uint64_t id : ids) {
        if (auto image = images_.find(id); image != images_.end()) {
            // GL may hand out a deleted name again. A stale entry would then make filterBound()
            // skip a change the new texture needs, or make copySourceFor() return a framebuffer
            // made for the old one.
            nearest_.erase(image->second.texture);
            forgetCopySource(image->second.texture);
            glDeleteTextures(1, &image->second.texture);
            images_.erase(image);
        }
        if (auto target = targets_.find(id); target != targets_.end()) {
            nearest_.erase(target->second.texture);
            deleteTarget(target->second);
            targets_.erase(target);
        }
        failed_.erase(id);
    }
}

// Leaves the maps empty and white_ at 0, so the destructor's call after an explicit one deletes
// nothing twice, and later uses create their objects afresh.
void GlTextureStore::releaseAll() {
    for (auto& [texture, framebuffer] : copySources_) {
        if (framebuffer != 0) glDeleteFramebuffers(1, &framebuffer);
    }
    copySources_.clear();
    for (auto& [id, image] : images_) glDeleteTextures(1, &image.texture);
    for (auto& [id, target] : targets_) deleteTarget(target);
    images_.clear();
    nearest_.clear();
    targets_.clear();
    failed_.clear();
    if (white_ != 0) glDeleteTextures(1, &white_);
    white_ = 0;
}

}  // namespace pf
