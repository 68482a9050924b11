/*
 * Derives the view and projection matrices from the camera's public settings and its object's
 * pose, and maps points between world and viewport. Settings are corrected on use rather than when
 * set, so the fields may hold out-of-range values. Projection and culling share the same corrected
 * clip distances.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace engine {
namespace {
constexpr float kMinimumNear = 0.001f;
}

float Camera::UsedNear() const {
    return std::max(nearClipPlane, kMinimumNear);
}

float Camera::UsedFar() const {
    // Keeps the depth range from collapsing: near 0.3 with far 0.1 gives a far of about 0.3013.
    return std::max(farClipPlane, UsedNear() * 1.001f + kMinimumNear);
}

float Camera::Aspect(int screenWidth, int screenHeight) const {
    // A target ignores the viewport rectangle. On a 1920 by 1080 screen, a viewport of width 0.5
    // gives 960 / 1080, about 0.89.
    float w = target ? float(target->width) : float(screenWidth) * viewport.width;
    float h = target ? float(target->height) : float(screenHeight) * viewport.height;
    return w > 0 && h > 0 ? w / h : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
    // The inverse of the camera's pose; its scale is left out so a scaled parent does not zoom.
    glm::mat4 pose =
        glm::translate(glm::mat4(1.0f), object().Position()) * glm::mat4_cast(object().Rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    // Written as a negation so that NaN is caught as well.
    if (!(aspect > 0)) aspect = 1;
    glm::mat4 projection;
    if (orthographic) {
        float h = std::max(orthographicHalfHeight, kMinimumNear), w = h * aspect;
        projection = glm::orthoLH_NO(-w, w, -h, h, UsedNear(), UsedFar());
    } else {
        float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
        projection = glm::perspectiveLH_NO(glm::radians(fov), aspect, UsedNear(), UsedFar());
    }
    // Applied after the projection, so it flips clip-space x and leaves depth alone. It also
    // reverses the winding of triangles on screen.
    if (mirrored) projection = glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)) * projection;
    return projection;
}

std::optional<glm::vec3> Camera::ProjectToViewport(const glm::vec3& world, float aspect) const {
    glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    // In perspective, clip.w equals view.z, so the divide below needs it above zero.
    if (!orthographic && view.z <= 0) return std::nullopt;
    glm::vec4 clip = ProjectionMatrix(aspect) * view;
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return glm::vec3(ndc * 0.5f + 0.5f, view.z);
}

std::pair<glm::vec3, glm::vec3> Camera::RayThroughViewport(const glm::vec2& point, float aspect) const {
    glm::mat4 inverse = glm::inverse(ViewProjection(aspect));
    glm::vec2 ndc = point * 2.0f - 1.0f;
    // Unprojects the point at both ends of the -1..1 depth range; the line between them is the
    // ray.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w, b = glm::vec3(farPoint) / farPoint.w;
    return {a, glm::normalize(b - a)};
}

} // namespace engine
