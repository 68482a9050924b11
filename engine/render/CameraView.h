#pragma once
// Everything one camera draws in a frame, in drawing order: the culling result a backend renders from.
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/DrawItem.h"

namespace engine {

class Camera;
class Light;

struct CameraView {
    const Camera* camera = nullptr;
    float aspect = 1;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    bool drawsSky = false;
    std::vector<DrawItem> opaque;      // grouped by material, then near to far
    std::vector<DrawItem> transparent; // far to near, particle systems among them
    std::vector<const Light*> lights;  // the lights that reach the view
    // Drawn once into the shadow map of each shadow light (empty with shadows off).
    std::vector<const Light*> shadowLights;
    std::vector<DrawItem> shadowCasters;
    std::size_t visibleObjects = 0;
    std::size_t culledObjects = 0;

    std::size_t ShadowDrawCalls() const { return shadowLights.size() * shadowCasters.size(); }
    std::size_t DrawCalls() const {
        return opaque.size() + transparent.size() + ShadowDrawCalls() + (drawsSky ? 1 : 0);
    }
};

} // namespace engine
