#pragma once
// Collects what a frame draws: the active cameras sorted into drawing order and, for each, the visible
// mesh renderers and particle systems (enabled, active in the hierarchy, on the camera's layers and
// inside its view), the lights that reach it and the shadow casters. Every backend renders from this,
// so the statistics a headless run reports are the draw calls a window would issue.
#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

class Engine;
class Camera;
class MeshRenderer;
class ParticleSystem;
class QualitySettings;

class FrameBuilder {
public:
    FrameBuilder(const Engine& engine, const QualitySettings& quality, int screenWidth, int screenHeight);

    RenderFrame Build() const;

private:
    CameraView buildView(const Camera& camera) const;
    void addRenderers(CameraView& view, const Camera& camera) const;
    void addParticles(CameraView& view, const Camera& camera) const;
    void addLights(CameraView& view) const;
    void addShadowCasters(CameraView& view, const Camera& camera) const;
    static void sortForDrawing(CameraView& view);
    static void addToStats(RenderStats& stats, const CameraView& view);

    const QualitySettings& quality_;
    int screenWidth_;
    int screenHeight_;
    std::vector<const Camera*> cameras_;
    std::vector<const MeshRenderer*> renderers_;
    std::vector<const ParticleSystem*> particles_;
    std::vector<const Light*> lights_;
};

} // namespace engine
