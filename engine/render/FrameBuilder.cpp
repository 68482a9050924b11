/*
 * Turns the scene into a list of camera views that a backend can draw. Build first gathers the
 * active cameras, meshes, particles and lights, then culls, lists and sorts them separately for
 * each camera. The tree walk is cached between frames, while world matrices and bounds are taken
 * afresh in each gather. The gathered lists are shared by all views of the frame, so gather must
 * run before any view is built.
 */
#include "engine/render/FrameBuilder.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
namespace {

// gather relies on this before it dereferences the mesh for its bounds.
bool drawable(const MeshRenderer& r) {
    return r.IsActiveAndEnabled() && r.GetMesh() && r.DrawCallCount() > 0;
}

float distanceFrom(const glm::vec3& eye, const Bounds& bounds) {
    return glm::distance(eye, bounds.Center());
}

} // namespace

// The frame is meant to be passed in again: its views are resized and refilled, so their lists can
// reuse memory. Statistics start from zero on each call.
void FrameBuilder::Build(const Engine& engine, const GraphicsQuality& quality, int screenWidth,
                         int screenHeight, RenderFrame& frame) {
    // addLights and addShadowCasters read the quality through this pointer, so it has to be set
    // before the views are built.
    quality_ = &quality;
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    gather(engine);
    frame.lights = lights_;
    frame.stats = {};
    frame.views.resize(cameras_.size());
    for (std::size_t i = 0; i < cameras_.size(); ++i) {
        // Views follow the sorted order of cameras_, so a backend going through them by index
        // draws texture cameras first.
        buildView(*cameras_[i], frame.views[i]);
        addToStats(frame.stats, frame.views[i]);
    }
    frame.stats.cameras = cameras_.size();
    frame.stats.lights = lights_.size();
}

namespace {
using Kind = FrameBuilder::Kind;

// What a component is to the frame, asked once per component type.
Kind kindOf(const Component& c) {
    // Keyed by the exact runtime type, so the chain of dynamic_casts runs once per type and
    // thread. Being thread_local, the map needs no lock.
    thread_local std::unordered_map<const std::type_info*, Kind> kinds;
    const std::type_info* type = &typeid(c);
    auto known = kinds.find(type);
    if (known != kinds.end()) return known->second;
    // The first match wins, so the order would decide for a type that fits several kinds.
    Kind kind = dynamic_cast<const MeshRenderer*>(&c)     ? Kind::Mesh
                : dynamic_cast<const Camera*>(&c)         ? Kind::Camera
                : dynamic_cast<const ParticleSystem*>(&c) ? Kind::Particles
                : dynamic_cast<const Light*>(&c)          ? Kind::Light
                                                          : Kind::Other;
    return kinds.emplace(type, kind).first->second;
}
} // namespace

// Rebuilds the cached list of components that matter to drawing. It holds raw pointers, which
// gather reuses until the engine or its structure version changes. A component inactive during the
// walk stays out until the next one.
void FrameBuilder::walk(const Engine& engine) {
    drawables_.clear();
    auto collect = [&](const Object& o) {
        for (const auto& c : o.Components())
            if (c->IsActiveAndEnabled())
                if (Kind kind = kindOf(*c); kind != Kind::Other) drawables_.push_back({c.get(), kind});
        return true;
    };
    // The scene's roots, then the survivors', each tree parents first: the order a window draws in.
    for (const auto* roots : {&engine.SceneRoots(), &engine.SurvivorRoots()})
        for (std::size_t i = 0; i < roots->size(); ++i)
            (*roots)[i]->visit(false, collect);
    // Both are remembered, since two engines could have the same version number.
    walkedEngine_ = &engine;
    walkedVersion_ = engine.StructureVersion();
}

void FrameBuilder::gather(const Engine& engine) {
    // Most frames change nothing in the scene's tree; what moved is placed anew every frame.
    if (walkedEngine_ != &engine || walkedVersion_ != engine.StructureVersion()) walk(engine);
    cameras_.clear();
    renderers_.clear();
    particles_.clear();
    lights_.clear();
    for (const auto& [c, kind] : drawables_) {
        // The cached list may be older than this frame, so a component switched off since the walk
        // is dropped here.
        if (!c->IsActiveAndEnabled()) continue;
        switch (kind) {
        case Kind::Mesh: {
            auto* r = static_cast<const MeshRenderer*>(c);
            if (!drawable(*r)) break;
            glm::mat4 world = r->object().WorldMatrix();
            // World bounds are computed once here and reused by each view's culling and shadow
            // test.
            renderers_.push_back({r, world, r->GetMesh()->LocalBounds().Transformed(world)});
            break;
        }
        case Kind::Camera:
            cameras_.push_back(static_cast<const Camera*>(c));
            break;
        case Kind::Particles:
            particles_.push_back(static_cast<const ParticleSystem*>(c));
            break;
        case Kind::Light:
            lights_.push_back(static_cast<const Light*>(c));
            break;
        case Kind::Other:
            break;
        }
    }
    // Cameras that fill a texture go first, so the screen cameras can show what they drew.
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) {
        bool aTexture = a->target != nullptr, bTexture = b->target != nullptr;
        if (aTexture != bTexture) return aTexture;
        return a->depth < b->depth;
    });
}

void FrameBuilder::buildView(const Camera& camera, CameraView& view) const {
    // Cleared, not replaced: the lists keep their memory for the next frame.
    view.opaque.clear();
    view.transparent.clear();
    view.lights.clear();
    view.shadowLights.clear();
    view.shadowCasters.clear();
    view.visibleObjects = view.culledObjects = 0;
    view.camera = &camera;
    // The aspect feeds the projection, and the add steps below build their frustum from both
    // matrices, so these come first.
    view.aspect = camera.Aspect(screenWidth_, screenHeight_);
    view.view = camera.ViewMatrix();
    view.projection = camera.ProjectionMatrix(view.aspect);
    view.drawsSky = camera.clear == Camera::Clear::Sky;
    addRenderers(view, camera);
    addParticles(view, camera);
    addLights(view);
    // Needs the shadow lights that addLights has just chosen.
    addShadowCasters(view, camera);
    sortForDrawing(view);
}

// Adds one draw item per submesh of each mesh that passes the layer and frustum tests. Objects are
// counted once, whatever their number of submeshes.
void FrameBuilder::addRenderers(CameraView& view, const Camera& camera) const {
    Frustum frustum(view.projection * view.view);
    glm::vec3 eye = camera.object().Position();
    for (const auto& [r, world, bounds] : renderers_) {
        // An object on a layer the camera does not see counts as culled, just like one outside the
        // frustum.
        if (!camera.SeesLayer(r->object().Layer()) || !frustum.Intersects(bounds)) {
            ++view.culledObjects;
            continue;
        }
        ++view.visibleObjects;
        const Mesh& mesh = *r->GetMesh();
        for (std::size_t s = 0; s < mesh.SubMeshCount(); ++s) {
            // The distance is to the centre of the whole mesh, so its submeshes share one value
            // and stay in submesh order when sorted far to near.
            DrawItem item{r, nullptr, &mesh, mesh.SubMeshAt(s), r->MaterialForSubMesh(s), world,
                          distanceFrom(eye, bounds)};
            // A submesh without a material goes to the opaque list.
            bool transparent = item.material && item.material->Transparent();
            (transparent ? view.transparent : view.opaque).push_back(item);
        }
    }
}

void FrameBuilder::addParticles(CameraView& view, const Camera& camera) const {
    Frustum frustum(view.projection * view.view);
    glm::vec3 eye = camera.object().Position();
    for (const ParticleSystem* p : particles_) {
        // A system without live particles counts as neither visible nor culled.
        if (p->ParticleCount() == 0) continue;
        Bounds bounds = p->WorldBounds();
        if (!camera.SeesLayer(p->object().Layer()) || !frustum.Intersects(bounds)) {
            ++view.culledObjects;
            continue;
        }
        ++view.visibleObjects;
        // Particle systems join the transparent list whatever their material, so they are sorted
        // among the other transparent items.
        view.transparent.push_back(
            DrawItem{nullptr, p, nullptr, {}, p->material.get(), glm::mat4(1.0f), distanceFrom(eye, bounds)});
    }
}

void FrameBuilder::addLights(CameraView& view) const {
    Frustum frustum(view.projection * view.view);
    for (const Light* light : lights_) {
        // A directional light reaches everything; others count when the sphere of their range
        // touches the frustum.
        bool reaches = light->type == Light::Type::Directional ||
                       frustum.IntersectsSphere(light->Position(), light->range);
        if (!reaches) continue;
        view.lights.push_back(light);
        // The light, the quality settings and the camera must all allow shadows. A light that
        // fails this still lights the view.
        if (light->CastsShadows() && quality_->ShadowsEnabled() && view.camera->shadows)
            view.shadowLights.push_back(light);
    }
}

// Lists casters without a frustum test, because an object outside the view can still throw its
// shadow into it.
void FrameBuilder::addShadowCasters(CameraView& view, const Camera& camera) const {
    if (view.shadowLights.empty()) return;
    // Shadows reach as far as the quality allows, never past what the camera sees.
    float reach = std::min(quality_->ShadowDistance(), camera.UsedFar());
    glm::vec3 eye = camera.object().Position();
    for (const auto& [r, world, bounds] : renderers_) {
        // Measured to the nearest point of the box, not its centre, so a long wall that starts
        // close by still casts. An eye inside the box gives 0.
        if (!r->castShadows || !camera.SeesLayer(r->object().Layer()) || bounds.DistanceTo(eye) > reach)
            continue;
        const Mesh& mesh = *r->GetMesh();
        // Transparent submeshes are listed too, and no item carries a material.
        for (std::size_t s = 0; s < mesh.SubMeshCount(); ++s)
            view.shadowCasters.push_back(
                DrawItem{r, nullptr, &mesh, mesh.SubMeshAt(s), nullptr, world, distanceFrom(eye, bounds)});
    }
}

// Transparent items must be drawn far to near to blend correctly. Opaque ones are grouped by
// material to save state changes, and near to far within a group so that hidden pixels can be
// rejected early.
void FrameBuilder::sortForDrawing(CameraView& view) {
    std::stable_sort(view.opaque.begin(), view.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        // std::less gives a consistent order for unrelated pointers, which a plain < does not
        // promise. The order of the groups themselves carries no meaning.
        if (a.material != b.material) return std::less<const Material*>()(a.material, b.material);
        return a.distance < b.distance;
    });
    std::stable_sort(view.transparent.begin(), view.transparent.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
}

// Adds up per view, so an object seen by two cameras counts twice. With 3 opaque items, 1
// transparent, the sky and 2 shadow lights over 4 casters, a view adds 3 + 1 + 1 + 8 = 13 draw
// calls.
void FrameBuilder::addToStats(RenderStats& stats, const CameraView& view) {
    stats.visibleObjects += view.visibleObjects;
    stats.culledObjects += view.culledObjects;
    stats.drawCalls += view.DrawCalls();
    stats.shadowDrawCalls += view.ShadowDrawCalls();
    // Triangles drawn into shadow maps are not included.
    for (const auto* list : {&view.opaque, &view.transparent})
        for (const DrawItem& item : *list) {
            if (item.particles) {
                stats.particles += item.particles->ParticleCount();
                // Each particle is counted as a quad of two triangles.
                stats.triangles += 2 * item.particles->ParticleCount();
            } else {
                stats.triangles += item.submesh.indexCount / 3;
            }
        }
}

} // namespace engine
