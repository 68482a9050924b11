/*
 * Draws a whole frame: every camera view goes to its own target or to the shared frame, the shared
 * frame is resolved, the interface is painted over it, and the result is copied to the window.
 * Draw drives these steps in that order and records the call counts. ReadFrame later reads the
 * same resolved image, which present leaves untouched.
 */
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Camera.h"

namespace engine::gl {
namespace {
constexpr std::uint64_t kPruneEveryFrames = 600;
}

GlRenderer::GlRenderer(Engine& engine) : Renderer(engine), drawer_(meshes_, textures_), painter_(textures_) {}

GlRenderer::~GlRenderer() = default;

PixelViewport GlRenderer::viewportOf(const Camera& camera) const {
    const ViewportRect& r = camera.viewport;
    float w = float(ScreenWidth()), h = float(ScreenHeight());
    // Edges are rounded rather than sizes, so neighbouring views meet without a gap or overlap: at
    // 101 pixels wide, two halves become 0 to 51 and 51 to 101.
    int x0 = int(std::lround(std::clamp(r.x, 0.0f, 1.0f) * w));
    int y0 = int(std::lround(std::clamp(r.y, 0.0f, 1.0f) * h));
    int x1 = int(std::lround(std::clamp(r.x + r.width, 0.0f, 1.0f) * w));
    int y1 = int(std::lround(std::clamp(r.y + r.height, 0.0f, 1.0f) * h));
    return {x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)};
}

void GlRenderer::Draw(const RenderFrame& frame) {
    drawer_.ResetCounters();
    painter_.ResetCounters();
    frame_.Ensure(ScreenWidth(), ScreenHeight(), quality().MsaaSamples());
    glBindFramebuffer(GL_FRAMEBUFFER, frame_.DrawFramebuffer());
    glViewport(0, 0, frame_.Width(), frame_.Height());
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const CameraView& view : frame.views) {
        const Camera& camera = *view.camera;
        // A target with no area is passed over, and its camera draws into the shared frame
        // instead.
        if (camera.target && camera.target->width > 0 && camera.target->height > 0) {
            GlFrameTarget& target = textures_.TargetFor(camera.target);
            drawer_.DrawView(view, environment(), quality(), target.DrawFramebuffer(),
                             {0, 0, target.Width(), target.Height()});
        } else {
            drawer_.DrawView(view, environment(), quality(), frame_.DrawFramebuffer(), viewportOf(camera));
        }
    }
    frame_.Resolve();
    painter_.Draw(engine(), frame_.ResolvedFramebuffer(), frame_.Width(), frame_.Height());
    present();
    sceneCalls_ = drawer_.DrawCalls();
    interfaceCalls_ = painter_.DrawCalls();
    drawn_ = true;
    // Pruning waits until the frame has been presented, so no entry goes while this frame's draws
    // still need it.
    if (FramesRendered() % kPruneEveryFrames == 0) {
        meshes_.Prune();
        textures_.Prune();
    }
}

void GlRenderer::present() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.ResolvedFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, frame_.Width(), frame_.Height(), 0, 0, ScreenWidth(), ScreenHeight(),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Binds the window for both reading and drawing again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

image::Image GlRenderer::ReadFrame() const {
    image::Image out;
    if (!drawn_) return out;
    out.width = frame_.Width();
    out.height = frame_.Height();
    std::vector<std::uint8_t> bottomUp(out.stride() * std::size_t(out.height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.ResolvedFramebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, out.width, out.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // The pixels must have their size before pixel() can point into them.
    out.pixels.resize(bottomUp.size());
    // The GL returns the bottom row first; with a height of 4, row 0 is copied from row 3.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.pixel(0, y), bottomUp.data() + std::size_t(out.height - 1 - y) * out.stride(),
                    out.stride());
    // Blending leaves arbitrary alpha in the frame, so every fourth byte is made opaque.
    for (std::size_t i = 3; i < out.pixels.size(); i += 4)
        out.pixels[i] = 255;
    return out;
}

} // namespace engine::gl
