/*
 * Keeps a square depth texture with a framebuffer around it, and works out the light's
 * view-projection for drawing into it. Ensure creates both GL objects, so it has to come before
 * the map is drawn into or sampled.
 */
#include "engine/render/gl/GlShadowMap.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::gl {

void GlShadowMap::Ensure(int size) {
    size = std::max(size, 16);
    // An unchanged size leaves all GL state alone; a new one ends with framebuffer 0 bound, so
    // callers bind their own target afterwards.
    if (size == size_ && depth_) return;
    size_ = size;
    depth_ = GlTexture::Make();
    glBindTexture(GL_TEXTURE_2D, depth_.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // sampler2DShadow needs compare mode: a lookup tells whether the given depth is at most the
    // stored one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    framebuffer_ = GlFramebuffer::Make();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.get(), 0);
    // There is no colour attachment to draw to or read from.
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

glm::mat4 GlShadowMap::LightMatrix(glm::vec3 direction, glm::vec3 eye, glm::vec3 forward, float reach) const {
    direction = glm::length(direction) > 0 ? glm::normalize(direction) : glm::vec3(0, -1, 0);
    // A reach of 100 gives radius 50, centred 50 ahead of the eye.
    float radius = std::max(reach * 0.5f, 1.0f);
    glm::vec3 center = eye + forward * radius;
    // lookAt breaks down when up is parallel to the view direction.
    glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::mat4 view = glm::lookAt(center - direction * radius * 4.0f, center, up);
    // Snap the centre to whole texels of the map.
    float texel = 2.0f * radius / float(std::max(size_, 1));
    glm::vec4 origin = view * glm::vec4(center, 1.0f);
    glm::vec2 snap = glm::vec2(std::round(origin.x / texel), std::round(origin.y / texel)) * texel;
    glm::mat4 projection =
        glm::ortho(snap.x - radius, snap.x + radius, snap.y - radius, snap.y + radius, 0.0f, radius * 8.0f);
    return projection * view;
}

} // namespace engine::gl
