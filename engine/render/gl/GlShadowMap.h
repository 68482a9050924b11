#pragma once
// The sun's shadow map: a depth texture the shadow casters are drawn into from the light, compared
// in the lit shader. Its edge follows the quality settings; a change of resolution reallocates it.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/gl/GlObject.h"

namespace engine::gl {

class GlShadowMap {
public:
    void Ensure(int size);
    int Size() const { return size_; }
    GLuint Framebuffer() const { return framebuffer_.get(); }
    GLuint DepthTexture() const { return depth_.get(); }

    // Light view-projection for a directional light shining along `direction`, covering a box of
    // `reach` metres in front of a camera at `eye` looking along `forward`. Snapped to whole texels
    // so the shadows do not shimmer as the camera moves.
    glm::mat4 LightMatrix(glm::vec3 direction, glm::vec3 eye, glm::vec3 forward, float reach) const;

private:
    int size_ = 0;
    GlTexture depth_;
    GlFramebuffer framebuffer_;
};

} // namespace engine::gl
