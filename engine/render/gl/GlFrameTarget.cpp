/*
 * Keeps an off-screen framebuffer at the requested size and sample count. Ensure settles the
 * values and rebuilds everything when one differs; the scene is then drawn, and Resolve brings a
 * multisampled picture into the texture. Allocating and resolving both leave framebuffer 0 bound,
 * so the caller has to bind its target afterwards.
 */
#include "engine/render/gl/GlFrameTarget.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace engine::gl {
namespace {

// Checks whichever framebuffer is bound at the moment, so it must follow the attachments directly.
void requireComplete(const char* what) {
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("the {} framebuffer is incomplete (0x{:x})", what, status));
}

GlRenderbuffer storage(GLenum format, int samples, int width, int height) {
    GlRenderbuffer buffer = GlRenderbuffer::Make();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.get());
    if (samples > 1)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    return buffer;
}

} // namespace

void GlFrameTarget::Ensure(int width, int height, int samples) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Settled before the comparison, so a request for 8 where the driver allows 4 does not
    // reallocate each time. No multisampling becomes 0, which still differs from the initial -1,
    // so the first call always allocates.
    samples = samples > 1 ? std::min(samples, int(most)) : 0;
    if (width == width_ && height == height_ && samples == samples_) return;
    width_ = width;
    height_ = height;
    samples_ = samples;
    allocate();
}

void GlFrameTarget::allocate() {
    color_ = GlTexture::Make();
    glBindTexture(GL_TEXTURE_2D, color_.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Only level 0 exists; the default minifying filter expects mipmaps and would leave the
    // texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    depth_ = storage(GL_DEPTH24_STENCIL8, 0, width_, height_);
    resolve_ = GlFramebuffer::Make();
    glBindFramebuffer(GL_FRAMEBUFFER, resolve_.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.get(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_.get());
    requireComplete("frame");
    // Dropped first so that turning multisampling off leaves no old buffers behind.
    msaa_.reset();
    msaaColor_.reset();
    msaaDepth_.reset();
    if (samples_ > 1) {
        msaaColor_ = storage(GL_RGBA8, samples_, width_, height_);
        msaaDepth_ = storage(GL_DEPTH24_STENCIL8, samples_, width_, height_);
        msaa_ = GlFramebuffer::Make();
        glBindFramebuffer(GL_FRAMEBUFFER, msaa_.get());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor_.get());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  msaaDepth_.get());
        requireComplete("multisampled");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlFrameTarget::Resolve() const {
    if (samples_ <= 1) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaa_.get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve_.get());
    // Only colour is copied; depth stays in the multisampled buffer. Source and destination
    // rectangles match because a multisampled blit cannot scale.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace engine::gl
