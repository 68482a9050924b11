/*
 * Holds vertices on the CPU until the texture or clip changes or End is called, then uploads and
 * draws them with one call. Begin must come first: it sets the blend, sampler, program and vertex
 * array state that flush relies on without setting it again. Since the vertices carry no texture
 * or clip of their own, both have to be set before the shapes that use them.
 */
#include "engine/ui/gl/UiQuadBatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/gl/GlShaders.h"

namespace engine::ui {

UiQuadBatch::UiQuadBatch()
    : program_("interface", gl::shaders::kUiVertex, gl::shaders::kUiFragment),
      array_(gl::GlVertexArray::Make()), buffer_(gl::GlBuffer::Make()), sampler_(gl::GlSampler::Make()) {
    glBindVertexArray(array_.get());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
    // The attribute pointer records the buffer bound at that moment, so the buffer is bound before
    // this runs. The indices 0 to 2 must match the inputs of the vertex shader.
    auto attribute = [](GLuint index, int size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, offsetof(UiVertex, position));
    attribute(1, 2, offsetof(UiVertex, uv));
    attribute(2, 4, offsetof(UiVertex, color));
    glBindVertexArray(0);
    // Pictures are clamped at their edges here, whatever wrapping the texture has for meshes.
    glSamplerParameteri(sampler_.get(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler_.get(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Neither filter reads mipmaps, so a texture without them can still be sampled.
    glSamplerParameteri(sampler_.get(), GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_.get(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void UiQuadBatch::Begin(GLuint framebuffer, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour is mixed by source alpha, while the target's alpha accumulates coverage: 0.5 drawn
    // over 0.5 leaves 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glUniform2f(program_.Uniform("uScreen"), float(width), float(height));
    glUniform1i(program_.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, sampler_.get());
    glBindVertexArray(array_.get());
    texture_ = 0;
    vertices_.clear();
    width_ = width;
    height_ = height;
    clip_.reset();
    glDisable(GL_SCISSOR_TEST);
}

// The flush comes before the new value is stored, because the collected vertices belong to the old
// texture. SetClip keeps the same order.
void UiQuadBatch::SetTexture(GLuint texture) {
    if (texture == texture_) return;
    flush();
    texture_ = texture;
}

void UiQuadBatch::SetClip(const std::optional<UiRect>& clip) {
    if (clip == clip_) return;
    flush();
    clip_ = clip;
}

// Whole pixels whose centres lie inside the clip, so two masks that meet at an edge share no pixel.
void UiQuadBatch::applyClip() {
    if (!clip_) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // An edge at 20.6 rounds to 21 for both neighbours: one mask ends with pixel 20 and the next
    // starts at 21. Clamping keeps the box inside the target.
    auto pixel = [](float v, int limit) { return std::clamp(int(std::lround(v)), 0, limit); };
    int x0 = pixel(clip_->min.x, width_), y0 = pixel(clip_->min.y, height_);
    int x1 = pixel(clip_->max.x, width_), y1 = pixel(clip_->max.y, height_);
    glEnable(GL_SCISSOR_TEST);
    // A clip turned inside out becomes an empty box, since glScissor rejects negative sizes.
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

// Splits along the diagonal from a to c, so corners given out of order would make the triangles
// overlap.
void UiQuadBatch::Quad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d) {
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void UiQuadBatch::Triangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    vertices_.insert(vertices_.end(), {a, b, c});
}

// Unbinding the sampler lets later draws on unit 0 use their textures' own settings. Depth testing
// and culling stay off and the framebuffer stays bound.
void UiQuadBatch::End() {
    flush();
    glDisable(GL_SCISSOR_TEST);
    glBindSampler(0, 0);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

// Changes with nothing collected cost no draw call. The array buffer is bound again because a
// vertex array does not keep that binding.
void UiQuadBatch::flush() {
    if (vertices_.empty()) return;
    applyClip();
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(UiVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
    ++drawCalls_;
    vertices_.clear();
}

} // namespace engine::ui
