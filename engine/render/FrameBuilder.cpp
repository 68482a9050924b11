#include "engine/render/FrameBuilder.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"

namespace engine {
namespace {

template <typename T> void collect(const Component& c, std::vector<const T*>& into) {
    if (auto* t = dynamic_cast<const T*>(&c)) into.push_back(t);
}

bool drawable(const MeshRenderer& r) {
    return r.IsActiveAndEnabled() && r.GetMesh() && r.DrawCallCount() > 0;
}

float distanceFrom(const glm::vec3& eye, const Bounds& bounds) {
    return glm::distance(eye, bounds.Center());
}

} // namespace

FrameBuilder::FrameBuilder(const Engine& engine, const QualitySettings& quality, int screenWidth,
                           int screenHeight)
    : quality_(quality), screenWidth_(screenWidth), screenHeight_(screenHeight) {
    engine.ForEachObject(false, [&](Object& o) {
        for (const auto& c : o.Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            collect(*c, cameras_);
            collect(*c, renderers_);
            collect(*c, particles_);
            collect(*c, lights_);
        }
        return true;
    });
    // Cameras that fill a texture go first, so the screen cameras can show what they drew.
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) {
        bool aTexture = a->targetTexture != nullptr, bTexture = b->targetTexture != nullptr;
        if (aTexture != bTexture) return aTexture;
        return a->depth < b->depth;
    });
}

RenderFrame FrameBuilder::Build() const {
    RenderFrame frame;
    frame.lights = lights_;
    for (const Camera* camera : cameras_) {
        frame.views.push_back(buildView(*camera));
        addToStats(frame.stats, frame.views.back());
    }
    frame.stats.cameras = cameras_.size();
    frame.stats.lights = lights_.size();
    return frame;
}

CameraView FrameBuilder::buildView(const Camera& camera) const {
    CameraView view;
    view.camera = &camera;
    view.aspect = camera.Aspect(screenWidth_, screenHeight_);
    view.view = camera.ViewMatrix();
    view.projection = camera.ProjectionMatrix(view.aspect);
    view.drawsSky = camera.clear == Camera::Clear::Sky;
    addRenderers(view, camera);
    addParticles(view, camera);
    addLights(view);
    addShadowCasters(view, camera);
    sortForDrawing(view);
    return view;
}

void FrameBuilder::addRenderers(CameraView& view, const Camera& camera) const {
    Frustum frustum(view.projection * view.view);
    glm::vec3 eye = camera.object().Position();
    for (const MeshRenderer* r : renderers_) {
        if (!drawable(*r)) continue;
        Bounds bounds = r->WorldBounds();
        if (!camera.SeesLayer(r->object().Layer()) || !frustum.Intersects(bounds)) {
            ++view.culledObjects;
            continue;
        }
        ++view.visibleObjects;
        const Mesh& mesh = *r->GetMesh();
        for (std::size_t s = 0; s < mesh.SubMeshCount(); ++s) {
            DrawItem item{r,
                          nullptr,
                          &mesh,
                          mesh.SubMeshAt(s),
                          r->MaterialForSubMesh(s),
                          r->object().WorldMatrix(),
                          distanceFrom(eye, bounds)};
            bool transparent = item.material && item.material->Transparent();
            (transparent ? view.transparent : view.opaque).push_back(item);
        }
    }
}

void FrameBuilder::addParticles(CameraView& view, const Camera& camera) const {
    Frustum frustum(view.projection * view.view);
    glm::vec3 eye = camera.object().Position();
    for (const ParticleSystem* p : particles_) {
        if (p->ParticleCount() == 0) continue;
        Bounds bounds = p->WorldBounds();
        if (!camera.SeesLayer(p->object().Layer()) || !frustum.Intersects(bounds)) {
            ++view.culledObjects;
            continue;
        }
        ++view.visibleObjects;
        view.transparent.push_back(
            DrawItem{nullptr, p, nullptr, {}, p->material.get(), glm::mat4(1.0f), distanceFrom(eye, bounds)});
    }
}

void FrameBuilder::addLights(CameraView& view) const {
    Frustum frustum(view.projection * view.view);
    for (const Light* light : lights_) {
        bool reaches = light->type == Light::Type::Directional ||
                       frustum.IntersectsSphere(light->Position(), light->range);
        if (!reaches) continue;
        view.lights.push_back(light);
        if (light->CastsShadows() && quality_.ShadowsEnabled()) view.shadowLights.push_back(light);
    }
}

void FrameBuilder::addShadowCasters(CameraView& view, const Camera& camera) const {
    if (view.shadowLights.empty()) return;
    // Shadows reach as far as the quality allows, never past what the camera sees.
    float reach = std::min(quality_.ShadowDistance(), camera.UsedFar());
    glm::vec3 eye = camera.object().Position();
    for (const MeshRenderer* r : renderers_) {
        if (!drawable(*r) || !r->castShadows || !camera.SeesLayer(r->object().Layer())) continue;
        Bounds bounds = r->WorldBounds();
        if (bounds.DistanceTo(eye) > reach) continue;
        const Mesh& mesh = *r->GetMesh();
        for (std::size_t s = 0; s < mesh.SubMeshCount(); ++s)
            view.shadowCasters.push_back(DrawItem{r, nullptr, &mesh, mesh.SubMeshAt(s), nullptr,
                                                  r->object().WorldMatrix(), distanceFrom(eye, bounds)});
    }
}

void FrameBuilder::sortForDrawing(CameraView& view) {
    std::stable_sort(view.opaque.begin(), view.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.material != b.material) return std::less<const Material*>()(a.material, b.material);
        return a.distance < b.distance;
    });
    std::stable_sort(view.transparent.begin(), view.transparent.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
}

void FrameBuilder::addToStats(RenderStats& stats, const CameraView& view) {
    stats.visibleObjects += view.visibleObjects;
    stats.culledObjects += view.culledObjects;
    stats.drawCalls += view.DrawCalls();
    stats.shadowDrawCalls += view.ShadowDrawCalls();
    for (const auto* list : {&view.opaque, &view.transparent})
        for (const DrawItem& item : *list) {
            if (item.particles) {
                stats.particles += item.particles->ParticleCount();
                stats.triangles += 2 * item.particles->ParticleCount();
            } else {
                stats.triangles += item.submesh.indexCount / 3;
            }
        }
}

} // namespace engine
