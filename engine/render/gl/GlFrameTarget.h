#pragma once
// A framebuffer the backend draws into: a colour texture with a depth buffer, optionally with a
// multisampled pair in front that is resolved into the texture. Anti-aliasing can change while the
// game runs (the graphics settings), which a window's own framebuffer cannot do, so the frame is
// drawn here and copied to the window.
#include <epoxy/gl.h>

#include "engine/render/gl/GlObject.h"

namespace engine::gl {

class GlFrameTarget {
public:
    // Reallocates only when the size or the sample count changed. 0 or 1 samples: no multisampling.
    void Ensure(int width, int height, int samples);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Samples() const { return samples_; }
    // The framebuffer to draw the scene into (the multisampled one when there is one).
    GLuint DrawFramebuffer() const { return samples_ > 1 ? msaa_.get() : resolve_.get(); }
    // The single-sampled framebuffer that holds the finished picture.
    GLuint ResolvedFramebuffer() const { return resolve_.get(); }
    GLuint ColorTexture() const { return color_.get(); }
    // Copies the multisampled picture into the texture (nothing without multisampling).
    void Resolve() const;

private:
    void allocate();

    int width_ = 0, height_ = 0, samples_ = -1;
    GlFramebuffer resolve_;
    GlTexture color_;
    GlRenderbuffer depth_;
    GlFramebuffer msaa_;
    GlRenderbuffer msaaColor_;
    GlRenderbuffer msaaDepth_;
};

} // namespace engine::gl
