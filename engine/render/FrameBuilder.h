#pragma once
// Collects what a frame draws: the active cameras sorted into drawing order and, for each, the visible
// mesh renderers and particle systems (enabled, active in the hierarchy, on the camera's layers and
// inside its view), the lights that reach it and the shadow casters. Every backend renders from this,
// so the statistics a headless run reports are the draw calls a window would issue.
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/Bounds.h"

#include "engine/render/RenderFrame.h"

namespace engine {

class Engine;
class Component;
class Camera;
class MeshRenderer;
class ParticleSystem;
class GraphicsQuality;

class FrameBuilder {
public:
    // What a component is to the frame.
    enum class Kind { Other, Mesh, Camera, Particles, Light };

    // Fills `frame` with what the scene draws now. A builder kept from frame to frame, filling the same
    // frame, reuses its memory.
    void Build(const Engine& engine, const GraphicsQuality& quality, int screenWidth, int screenHeight,
               RenderFrame& frame);

private:
    void walk(const Engine& engine);
    void gather(const Engine& engine);
    void buildView(const Camera& camera, CameraView& view) const;
    void addRenderers(CameraView& view, const Camera& camera) const;
    void addParticles(CameraView& view, const Camera& camera) const;
    void addLights(CameraView& view) const;
    void addShadowCasters(CameraView& view, const Camera& camera) const;
    static void sortForDrawing(CameraView& view);
    static void addToStats(RenderStats& stats, const CameraView& view);

    // What the last walk of the scene found, in its order; walked again when the scene's tree changes.
    struct Drawable {
        const Component* component;
        Kind kind;
    };
    std::vector<Drawable> drawables_;
    const Engine* walkedEngine_ = nullptr;
    std::uint64_t walkedVersion_ = 0;

    const GraphicsQuality* quality_ = nullptr;
    int screenWidth_ = 1;
    int screenHeight_ = 1;
    std::vector<const Camera*> cameras_;
    // Placed once per frame, shared by every camera.
    struct PlacedRenderer {
        const MeshRenderer* renderer;
        glm::mat4 world;
        Bounds bounds;
    };
    std::vector<PlacedRenderer> renderers_;
    std::vector<const ParticleSystem*> particles_;
    std::vector<const Light*> lights_;
};

} // namespace engine
