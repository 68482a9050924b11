#pragma once
// Collects interface triangles that share a texture and a clip rectangle and draws them in one call;
// a change of either, or the end of the interface, flushes what was collected. Keeps the painter's
// draw calls to a few per screen.
#include <cstddef>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/ui/Color.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

struct UiVertex {
    glm::vec2 position; // screen pixels, y up
    glm::vec2 uv;
    Color color;
};

class UiQuadBatch {
public:
    UiQuadBatch();

    // Sets up state for drawing into `framebuffer` of that size.
    void Begin(GLuint framebuffer, int width, int height);
    void SetTexture(GLuint texture);
    // What follows is cut to this screen rectangle (pixels, y up); none draws on the whole target.
    void SetClip(const std::optional<UiRect>& clip);
    // Corners in order around the quad.
    void Quad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d);
    void Triangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
    void End();
    std::size_t DrawCalls() const { return drawCalls_; }
    void ResetCounters() { drawCalls_ = 0; }

private:
    void flush();
    void applyClip();

    gl::GlProgram program_;
    gl::GlVertexArray array_;
    gl::GlBuffer buffer_;
    gl::GlSampler sampler_;
    GLuint texture_ = 0;
    std::optional<UiRect> clip_;
    int width_ = 0, height_ = 0;
    std::vector<UiVertex> vertices_;
    std::size_t drawCalls_ = 0;
};

} // namespace engine::ui
