#pragma once
// A view into the scene from its object's place, looking along the object's +Z. Cameras draw in order
// of depth (lower first) into their viewport rectangle of the screen, or into a target texture (the
// mirror views); they draw only objects on the layers of their culling mask.
//
// View space keeps the world's handedness: the camera looks along +Z, +X right, +Y up. Projections map
// depth to -1..1.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/image/Texture.h"
#include "engine/render/Bounds.h"
#include "engine/render/Color.h"
#include "engine/render/Frustum.h"
#include "engine/render/LayerMask.h"

namespace engine {

// A rectangle in the unit square of the screen: (0, 0) bottom left, (1, 1) top right.
struct ViewportRect {
    float x = 0, y = 0, width = 1, height = 1;
};

class Camera : public Component {
public:
    enum class Clear { Sky, Color, DepthOnly, None };

    float fieldOfView = 60;     // vertical, degrees
    float nearClipPlane = 0.3f; // metres
    float farClipPlane = 1000;  // metres
    bool orthographic = false;
    float orthographicHalfHeight = 5; // half the view height, metres
    Clear clear = Clear::Sky;
    Color clearColor{0.19f, 0.30f, 0.47f, 1.0f};
    float depth = 0;
    ViewportRect viewport;
    std::uint32_t cullingMask = kEveryLayer;
    // When set, the camera draws into this texture (its size) instead of the screen.
    std::shared_ptr<Texture> target;
    // Map views turn this off: the weather's fog belongs to the world seen from the road.
    bool fog = true;
    // A mirror's view: left and right swapped, as a driver sees the road behind in a mirror.
    bool mirrored = false;
    // Whether the sun's shadows fall in this view. Each view that has them draws its own shadow map,
    // so small views (the mirrors) leave them out: in a picture that size they cost more than they show.
    bool shadows = true;

    bool SeesLayer(int layer) const { return MaskContains(cullingMask, layer); }

    // Width over height of what the camera draws into: its target texture, or its viewport of a
    // screen of that size.
    float Aspect(int screenWidth, int screenHeight) const;
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;
    glm::mat4 ViewProjection(float aspect) const { return ProjectionMatrix(aspect) * ViewMatrix(); }
    Frustum ViewFrustum(float aspect) const { return Frustum(ViewProjection(aspect)); }
    bool IsVisible(const Bounds& bounds, float aspect) const {
        return ViewFrustum(aspect).Intersects(bounds);
    }

    // Where a world point lands: x, y in the viewport's unit square (0..1 inside it), z its distance in
    // front of the camera in metres. Nothing for a point at or behind the camera's plane.
    std::optional<glm::vec3> ProjectToViewport(const glm::vec3& world, float aspect) const;
    // The ray from the camera through a viewport point (0..1): origin on the near plane, unit direction.
    std::pair<glm::vec3, glm::vec3> RayThroughViewport(const glm::vec2& point, float aspect) const;

    // The clip distances as used: near above zero, far beyond near.
    float UsedNear() const;
    float UsedFar() const;
};

} // namespace engine
