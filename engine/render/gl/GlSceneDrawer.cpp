/*
 * Draws one camera view in passes: the shadow map, the clear or sky, the opaque meshes, then
 * transparent meshes and particles. The shadow pass runs first and leaves its matrix and kernel
 * for setFrameUniforms to hand to the lit program. Mesh passes share one route: items are gathered
 * in sorted_, turned into matrices_ and batches_, uploaded, and drawn by drawBatches. Those lists
 * and the instance buffer are reused, so a pass must finish drawing before the next one fills
 * them.
 */
#include "engine/render/gl/GlSceneDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TerrainMaterial.h"
#include "engine/render/gl/GlShaders.h"

namespace engine::gl {
namespace {

// Spot lights count towards this limit as well.
constexpr int kMaxPointLights = 4;
// Texture units of the lit program: the colour and emission maps, the shadow map, then terrain's.
constexpr int kColorUnit = 0, kEmissionUnit = 1, kShadowUnit = 2, kSplatUnit = 3, kFirstLayerUnit = 4;
const Color kDefaultSurface{0.8f, 0.8f, 0.8f, 1.0f};

void setVec3(GLint location, const Color& c, float scale = 1) {
    glUniform3f(location, c.r * scale, c.g * scale, c.b * scale);
}

// The light that plays the sun: the environment's, else the first directional light in view.
const Light* sunOf(const CameraView& view, const Environment& environment) {
    // The environment's sun need not be among the view's lights, but one that is switched off
    // gives way to the search below.
    if (const Light* sun = environment.sun.get(); sun && sun->IsActiveAndEnabled()) return sun;
    for (const Light* light : view.lights)
        if (light->type == Light::Type::Directional) return light;
    return nullptr;
}

std::shared_ptr<Texture> colorMapOf(const Material& material) {
    if (auto t = material.GetTexture(Material::kColorMap)) return t;
    return material.GetTexture("_MainTex");
}

bool unlit(const Material& material) {
    return material.Shader().find("Unlit") != std::string::npos;
}

bool terrain(const Material& material) {
    return material.Shader() == terrain::kShader;
}

// The gradient goes in front because GLSL needs functions declared before use. Lit surfaces and
// the sky share it this way, and GlProgram still puts the version line ahead of both.
std::string withSkyGradient(const char* fragment) {
    return std::string(shaders::kSkyGradient) + fragment;
}

void bindUnit(int unit, GLuint texture) {
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

// The numbers are the values of uFogMode in the lit program, with 0 for no fog; a new mode needs a
// number here and a branch in the shader.
int fogModeOf(const Environment::Fog& fog) {
    if (!fog.enabled) return 0;
    switch (fog.mode) {
    case Environment::FogMode::Linear:
        return 1;
    case Environment::FogMode::Exp:
        return 2;
    case Environment::FogMode::Exp2:
        return 3;
    }
    return 0;
}

} // namespace

// Compiles all four programs at once, so a shader error throws here rather than in the middle of a
// frame. The caches are held by reference and must outlive the drawer.
GlSceneDrawer::GlSceneDrawer(GlMeshCache& meshes, GlTextureCache& textures)
    : meshes_(meshes), textures_(textures),
      lit_("lit", shaders::kLitVertex, withSkyGradient(shaders::kLitFragment)),
      depth_("depth", shaders::kDepthVertex, shaders::kDepthFragment),
      sky_("sky", shaders::kSkyVertex, withSkyGradient(shaders::kSkyFragment)),
      particle_("particles", shaders::kParticleVertex, shaders::kParticleFragment),
      instances_(GlBuffer::Make()), emptyArray_(GlVertexArray::Make()), particleArray_(GlVertexArray::Make()),
      particleCorners_(GlBuffer::Make()), particleInstances_(GlBuffer::Make()) {
    // A unit square centred on the origin, in triangle strip order: lower left, lower right, upper
    // left, upper right.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glBindVertexArray(particleArray_.get());
    glBindBuffer(GL_ARRAY_BUFFER, particleCorners_.get());
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    // An attribute pointer remembers the buffer bound when it is set, so this buffer must be bound
    // before the loop. Refilling it later under the same name needs no new pointers.
    glBindBuffer(GL_ARRAY_BUFFER, particleInstances_.get());
    // Per particle: centre and size, colour, velocity (for streaks).
    for (GLuint i = 1; i <= 3; ++i) {
        glEnableVertexAttribArray(i);
        // Each particle takes 12 floats, or 48 bytes, with the attributes at bytes 0, 16 and 32.
        // Velocity reads three floats and skips the fourth as padding. drawParticles must write
        // the same layout.
        glVertexAttribPointer(i, i == 3 ? 3 : 4, GL_FLOAT, GL_FALSE, 12 * sizeof(float),
                              reinterpret_cast<const void*>((i - 1) * 4 * sizeof(float)));
        glVertexAttribDivisor(i, 1);
    }
    glBindVertexArray(0);
}

void GlSceneDrawer::DrawView(const CameraView& view, const Environment& environment,
                             const GraphicsQuality& quality, GLuint framebuffer, PixelViewport viewport) {
    // This binds its own framebuffer and viewport, so it has to come before the view's are set.
    drawShadows(view, environment, quality);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    // glClear ignores the viewport; without the scissor, one camera's clear would wipe the views
    // beside it.
    glEnable(GL_SCISSOR_TEST);
    clear(view, environment);
    // Enabled after the clear, because drawing the sky turns the depth test off.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The world is left-handed: front faces run clockwise on screen, unless a mirror turns it round.
    frontFace_ = view.camera->mirrored ? GL_CCW : GL_CW;
    glEnable(GL_CULL_FACE);
    glFrontFace(frontFace_);
    glCullFace(GL_BACK);
    setFrameUniforms(view, environment);
    drawOpaque(view);
    drawTransparent(view);
    // Left on, the scissor would also cut the next view's shadow map clear down to this view's
    // rectangle.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
}

void GlSceneDrawer::drawShadows(const CameraView& view, const Environment& environment,
                                const GraphicsQuality& quality) {
    // Reset first, so that an early return means no shadows, even though shadowMatrix_ still holds
    // an earlier view's matrix.
    shadowKernel_ = 0;
    // The shadows belong to the light that lights the scene (the sun, or the moon at night).
    const Light* lighting = environment.sun.get();
    auto light = std::find(view.shadowLights.begin(), view.shadowLights.end(), lighting);
    if (light == view.shadowLights.end())
        light = std::find_if(view.shadowLights.begin(), view.shadowLights.end(),
                             [](const Light* l) { return l->type == Light::Type::Directional; });
    if (light == view.shadowLights.end() || view.shadowCasters.empty()) return;
    shadowMap_.Ensure(quality.ShadowMapSize());
    const Object& eye = view.camera->object();
    // Nothing past the far plane is seen, so a shadow distance of 150 with a far plane at 100
    // gives 100.
    float reach = std::min(quality.ShadowDistance(), view.camera->UsedFar());
    shadowMatrix_ = shadowMap_.LightMatrix((*light)->Direction(), eye.Position(), eye.Forward(), reach);
    bool soft = (*light)->shadows == Light::Shadows::Soft &&
                quality.Shadows() == GraphicsQuality::ShadowMode::HardAndSoft;
    // 2 is soft and 1 is hard. A light that asks for soft shadows still gets hard ones when the
    // quality does not allow soft.
    shadowKernel_ = soft ? 2 : 1;

    glBindFramebuffer(GL_FRAMEBUFFER, shadowMap_.Framebuffer());
    glViewport(0, 0, shadowMap_.Size(), shadowMap_.Size());
    glEnable(GL_DEPTH_TEST);
    // The depth mask applies to glClear as well; with it off, the old shadow depths would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Both faces cast, whatever their winding; the offset keeps lit faces from shadowing themselves.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    sorted_.clear();
    for (const DrawItem& item : view.shadowCasters)
        sorted_.push_back(&item);
    // The depth program needs no material, so items that differ only in material share a batch
    // here.
    makeBatches(sorted_, false);
    uploadMatrices();
    depth_.Use();
    glUniformMatrix4fv(depth_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(shadowMatrix_));
    drawBatches(depth_, false);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlSceneDrawer::clear(const CameraView& view, const Environment& environment) {
    const Camera& camera = *view.camera;
    // With depth writes off, the depth clears below would do nothing.
    glDepthMask(GL_TRUE);
    switch (camera.clear) {
    case Camera::Clear::Sky:
        // Colour is not cleared, since the sky is drawn over the whole view.
        glClear(GL_DEPTH_BUFFER_BIT);
        drawSky(view, environment);
        break;
    case Camera::Clear::Color:
        glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, camera.clearColor.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    // Keeps the colours already drawn, so this camera's picture lies over earlier ones whatever
    // their depth.
    case Camera::Clear::DepthOnly:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case Camera::Clear::None:
        break;
    }
}

void GlSceneDrawer::drawSky(const CameraView& view, const Environment& environment) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    sky_.Use();
    // The inverse takes screen positions back to world space, which gives the sky a direction at
    // each pixel.
    glm::mat4 inverse = glm::inverse(view.projection * view.view);
    glUniformMatrix4fv(sky_.Uniform("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
    setVec3(sky_.Uniform("uSky"), environment.skyColor);
    setVec3(sky_.Uniform("uHorizon"), environment.horizonColor);
    setVec3(sky_.Uniform("uGround"), environment.groundColor);
    setVec3(sky_.Uniform("uFogColor"), environment.fog.color);
    // Fogged as much as geometry at the far plane, so distant ground fades into the sky without a
    // hard edge.
    glUniform1f(sky_.Uniform("uFogAmount"), environment.FogAmount(view.camera->UsedFar()));
    // Core GL will not draw without a vertex array, even when the vertices have no attributes. The
    // three corners come from the vertex index alone.
    glBindVertexArray(emptyArray_.get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
    glDepthMask(GL_TRUE);
}

// Sets what stays the same for a whole view. Uniform values stay with the program, so the opaque
// and transparent passes both use them, while setMaterial changes the rest per material.
void GlSceneDrawer::setFrameUniforms(const CameraView& view, const Environment& environment) {
    lit_.Use();
    glm::mat4 viewProjection = view.projection * view.view;
    glUniformMatrix4fv(lit_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(lit_.Uniform("uShadowMatrix"), 1, GL_FALSE, glm::value_ptr(shadowMatrix_));
    glUniform1i(lit_.Uniform("uShadowKernel"), shadowKernel_);
    // One texel's width in shadow map coordinates; a size of 0 counts as 1 to avoid dividing by
    // zero.
    glUniform1f(lit_.Uniform("uShadowTexel"), 1.0f / float(std::max(shadowMap_.Size(), 1)));
    glm::vec3 eye = view.camera->object().Position();
    glUniform3f(lit_.Uniform("uEye"), eye.x, eye.y, eye.z);
    if (const Light* sun = sunOf(view, environment)) {
        // Direction() is the way the light travels, and the shader wants the way back to it.
        glm::vec3 toLight = -glm::normalize(sun->Direction());
        glUniform3f(lit_.Uniform("uSunDirection"), toLight.x, toLight.y, toLight.z);
        setVec3(lit_.Uniform("uSunColor"), sun->color, sun->intensity);
    } else {
        // The direction may keep an old value, since a black sun adds nothing.
        glUniform3f(lit_.Uniform("uSunColor"), 0, 0, 0);
    }
    setVec3(lit_.Uniform("uAmbient"), environment.ambientColor, environment.ambientIntensity);
    glUniform1f(lit_.Uniform("uExposure"), std::max(environment.exposure, 0.0f));
    // The shader takes a few local lights: the nearest to the eye (the truck's own lamps) win.
    localLights_.clear();
    for (const Light* light : view.lights)
        if (light->type != Light::Type::Directional) localLights_.push_back(light);
    auto nearer = [&eye](const Light* a, const Light* b) {
        return glm::distance(a->Position(), eye) < glm::distance(b->Position(), eye);
    };
    // Only this many lights need to be in order: with 10 in view, the nearest 4 are sorted to the
    // front and the rest stay unordered.
    std::size_t used = std::min<std::size_t>(localLights_.size(), kMaxPointLights);
    std::partial_sort(localLights_.begin(), localLights_.begin() + std::ptrdiff_t(used), localLights_.end(),
                      nearer);
    for (std::size_t i = 0; i < used; ++i) {
        const Light* light = localLights_[i];
        glm::vec3 p = light->Position();
        std::string index = std::to_string(i);
        glUniform4f(lit_.Uniform(("uPointPosition[" + index + "]").c_str()), p.x, p.y, p.z, light->range);
        setVec3(lit_.Uniform(("uPointColor[" + index + "]").c_str()), light->color, light->intensity);
        glm::vec3 d = light->Direction();
        // spotAngle is the full angle, so the cosine is taken of half: 60 degrees gives cos 30,
        // about 0.87. Point lights get -2, which lies below every cosine, so no direction falls
        // outside their cone.
        float cone = light->type == Light::Type::Spot
                         ? std::cos(glm::radians(std::clamp(light->spotAngle, 1.0f, 179.0f) / 2))
                         : -2.0f;
        glUniform4f(lit_.Uniform(("uPointCone[" + index + "]").c_str()), d.x, d.y, d.z, cone);
    }
    // Array entries past this count may still hold lights from an earlier view.
    glUniform1i(lit_.Uniform("uPointCount"), int(used));
    const auto& fog = environment.fog;
    glUniform1i(lit_.Uniform("uFogMode"), view.camera->fog ? fogModeOf(fog) : 0);
    glUniform3f(lit_.Uniform("uFog"), fog.density, fog.start, fog.end);
    setVec3(lit_.Uniform("uFogColor"), fog.color);
    // Wet ground belongs to the world seen from the road, as the fog does.
    glUniform1f(lit_.Uniform("uWetness"),
                view.camera->fog ? std::clamp(environment.wetness, 0.0f, 1.0f) : 0.0f);
    setVec3(lit_.Uniform("uSky"), environment.skyColor);
    setVec3(lit_.Uniform("uHorizon"), environment.horizonColor);
    setVec3(lit_.Uniform("uGround"), environment.groundColor);
    // Samplers start out on unit 0, and the GL rejects a draw in which samplers of different types
    // share a unit, so each gets its own, whether or not the material uses it.
    glUniform1i(lit_.Uniform("uColorMap"), kColorUnit);
    glUniform1i(lit_.Uniform("uEmissionMap"), kEmissionUnit);
    glUniform1i(lit_.Uniform("uShadowMap"), kShadowUnit);
    glUniform1i(lit_.Uniform("uSplatMap"), kSplatUnit);
    for (int i = 0; i < terrain::kLayers; ++i)
        glUniform1i(lit_.Uniform(("uLayer" + std::to_string(i) + "Map").c_str()), kFirstLayerUnit + i);
    bindUnit(kShadowUnit, shadowKernel_ ? shadowMap_.DepthTexture() : 0);
    // Leaves unit 0 active, so a later bind does not replace the shadow map.
    glActiveTexture(GL_TEXTURE0);
}

void GlSceneDrawer::drawOpaque(const CameraView& view) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    sorted_.clear();
    for (const DrawItem& item : view.opaque)
        sorted_.push_back(&item);
    // The depth test settles what is in front, so opaque items may be reordered freely to save
    // material changes and calls.
    makeBatches(sorted_, true);
    uploadMatrices();
    lit_.Use();
    drawBatches(lit_, true);
}

void GlSceneDrawer::drawTransparent(const CameraView& view) {
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage builds up: 0.5 over 0.5 gives 0.75, where the
    // colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Far to near as collected; neighbours that share everything still go in one call.
    std::size_t i = 0;
    // Meshes are drawn in runs between particle systems: mesh, mesh, particles, mesh becomes a run
    // of two, the particles, then a run of one.
    while (i < view.transparent.size()) {
        if (view.transparent[i].particles) {
            drawParticles(view, view.transparent[i++]);
            continue;
        }
        sorted_.clear();
        for (; i < view.transparent.size() && !view.transparent[i].particles; ++i)
            sorted_.push_back(&view.transparent[i]);
        // makeBatches would sort by material and lose the far to near order, so each item becomes
        // a batch of one in its place.
        matrices_.clear();
        batches_.clear();
        for (const DrawItem* item : sorted_) {
            matrices_.push_back(item->world);
            batches_.push_back({item, matrices_.size() - 1, 1});
        }
        uploadMatrices();
        // drawParticles may have left its own program in use.
        lit_.Use();
        drawBatches(lit_, true);
    }
    // Turned back on for whatever clears or draws depth next.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlSceneDrawer::drawParticles(const CameraView& view, const DrawItem& item) {
    const auto& particles = item.particles->Particles();
    particleData_.clear();
    for (const auto& p : particles) {
        particleData_.insert(particleData_.end(), {p.position.x, p.position.y, p.position.z, p.size});
        particleData_.insert(particleData_.end(), {p.color.r, p.color.g, p.color.b, p.color.a});
        particleData_.insert(particleData_.end(), {p.velocity.x, p.velocity.y, p.velocity.z, 0.0f});
    }
    glBindBuffer(GL_ARRAY_BUFFER, particleInstances_.get());
    // Giving the buffer new contents as a whole lets the driver hand out fresh storage instead of
    // waiting for earlier draws that still read the old.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(particleData_.size() * sizeof(float)), particleData_.data(),
                 GL_STREAM_DRAW);
    particle_.Use();
    glm::mat4 viewProjection = view.projection * view.view;
    glUniformMatrix4fv(particle_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    // The rows of the view matrix's rotation are the camera's axes in world space. glm indexes by
    // column first, so row 0 is [0][0], [1][0], [2][0].
    glm::vec3 right(view.view[0][0], view.view[1][0], view.view[2][0]);
    glm::vec3 up(view.view[0][1], view.view[1][1], view.view[2][1]);
    glUniform3f(particle_.Uniform("uRight"), right.x, right.y, right.z);
    glUniform3f(particle_.Uniform("uUp"), up.x, up.y, up.z);
    glm::vec3 eye = view.camera->object().Position();
    glUniform3f(particle_.Uniform("uEye"), eye.x, eye.y, eye.z);
    glUniform1f(particle_.Uniform("uStretch"), std::max(item.particles->stretch, 0.0f));
    const Material* material = item.material;
    Color tint = material ? material->MainColor() : colors::White;
    glUniform4f(particle_.Uniform("uTint"), tint.r, tint.g, tint.b, tint.a);
    auto texture = material ? colorMapOf(*material) : nullptr;
    glUniform1i(particle_.Uniform("uTextured"), texture ? 1 : 0);
    glUniform1i(particle_.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(texture));
    // Particles must show whichever way their corners wind on screen; culling is restored below
    // for the meshes that follow.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(particleArray_.get());
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(particles.size()));
    ++drawCalls_;
    glEnable(GL_CULL_FACE);
    glFrontFace(frontFace_);
}

// Reorders items so that equal keys lie together, then merges each run into one instanced batch.
// Items A, B, A become A, A, B, giving a batch of A with first 0 and count 2, and one of B with
// first 2 and count 1. The batches point into the view's items, which must stay alive until they
// are drawn.
void GlSceneDrawer::makeBatches(std::vector<const DrawItem*>& items, bool byMaterial) {
    auto key = [byMaterial](const DrawItem* d) {
        return std::make_tuple(byMaterial ? d->material : nullptr, d->mesh, d->submesh.firstIndex,
                               d->submesh.indexCount);
    };
    std::stable_sort(items.begin(), items.end(),
                     [&](const DrawItem* a, const DrawItem* b) { return key(a) < key(b); });
    matrices_.clear();
    batches_.clear();
    for (const DrawItem* item : items) {
        matrices_.push_back(item->world);
        if (!batches_.empty() && key(batches_.back().item) == key(item))
            ++batches_.back().count;
        else
            batches_.push_back({item, matrices_.size() - 1, 1});
    }
}

// A batch's first counts matrices in this buffer, so the upload must follow the filling of
// matrices_ and come before drawBatches.
void GlSceneDrawer::uploadMatrices() {
    glBindBuffer(GL_ARRAY_BUFFER, instances_.get());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(matrices_.size() * sizeof(glm::mat4)), matrices_.data(),
                 GL_STREAM_DRAW);
}

void GlSceneDrawer::drawBatches(GlProgram& program, bool withMaterials) {
    (void)program;
    const Material* current = nullptr;
    // A null material equals the starting value of current, so without this flag the default
    // surface would never be set. It also makes each call bind its textures anew after particles
    // have used unit 0.
    bool first = true;
    for (const Batch& batch : batches_) {
        const DrawItem& item = *batch.item;
        // A skipped item's matrix stays in the buffer, so the other batches' offsets still hold.
        if (!item.renderer || !item.mesh) continue;
        if (withMaterials && (first || item.material != current)) {
            setMaterial(item.material);
            current = item.material;
            first = false;
        }
        // The first item's mesh stands for the whole batch, as batches never mix meshes.
        GlMesh& mesh = meshes_.Get(item.renderer->GetMesh());
        glBindVertexArray(mesh.vertexArray.get());
        // OpenGL 3.3 and ES 3.0 have no base instance, so the attributes are pointed at the
        // batch's first matrix instead: first 2 starts at byte 128. The vertex array must already
        // be bound, as it stores these pointers.
        GlMeshCache::BindInstanceMatrices(instances_.get(), batch.first * sizeof(glm::mat4));
        glDrawElementsInstanced(
            GL_TRIANGLES, GLsizei(item.submesh.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(item.submesh.firstIndex * sizeof(std::uint32_t)),
            GLsizei(batch.count));
        ++drawCalls_;
    }
    // Keeps later buffer bindings from changing the last mesh's vertex array.
    glBindVertexArray(0);
}

// Writes to the program in use, so lit_ must be current. A null material is drawn as a lit, light
// grey surface without emission.
void GlSceneDrawer::setMaterial(const Material* material) {
    Color color = material ? material->MainColor() : kDefaultSurface;
    Color emission = material ? material->GetColor(Material::kEmissionColor, colors::Black) : colors::Black;
    glUniform4f(lit_.Uniform("uColor"), color.r, color.g, color.b, color.a);
    setVec3(lit_.Uniform("uEmission"), emission);
    glUniform1i(lit_.Uniform("uLit"), material && unlit(*material) ? 0 : 1);
    float wetResponse =
        material ? material->GetFloat(Environment::kWetnessProperty, Environment::kDefaultWetnessResponse)
                 : Environment::kDefaultWetnessResponse;
    glUniform1f(lit_.Uniform("uWetResponse"), wetResponse);
    bool ground = material && terrain(*material);
    glUniform1i(lit_.Uniform("uSurface"), ground ? 1 : 0);
    // The material's own wet response is passed on as the fallback for layers that set none.
    if (ground) setTerrain(*material, wetResponse);
    // Terrain takes its colour from the layer maps, so its plain colour map is left out.
    bindTexture(kColorUnit, material && !ground ? colorMapOf(*material) : nullptr);
    bindTexture(kEmissionUnit, material ? material->GetTexture(Material::kEmissionMap) : nullptr);
    glActiveTexture(GL_TEXTURE0);
}

void GlSceneDrawer::bindTexture(int unit, const std::shared_ptr<Texture>& texture) {
    // The unit first: a texture uploaded on first use is bound while it uploads, and must not take
    // the place of what another unit holds.
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, textures_.Get(texture));
}

void GlSceneDrawer::setTerrain(const Material& material, float wetResponse) {
    bindTexture(kSplatUnit, material.GetTexture(terrain::kSplatMap));
    std::array<float, terrain::kLayers> wetness{};
    std::array<Color, terrain::kLayers> colors{};
    for (int i = 0; i < terrain::kLayers; ++i) {
        auto layer = std::size_t(i);
        // Layer maps follow the splat map's unit, so layer 2 goes to unit 6.
        bindTexture(kFirstLayerUnit + i, material.GetTexture(terrain::kLayerMaps.at(layer)));
        colors.at(layer) = material.GetColor(terrain::kLayerColors.at(layer));
        wetness.at(layer) = material.GetFloat(terrain::kLayerWetness.at(layer), wetResponse);
    }
    // Sends all the layer colours in one run, which relies on Color being four packed floats.
    glUniform4fv(lit_.Uniform("uLayerColor"), terrain::kLayers, glm::value_ptr(colors.front()));
    // All the layers' values travel in a single vec4, so this reads four floats and kLayers must
    // not drop below 4.
    glUniform4fv(lit_.Uniform("uLayerWetness"), 1, wetness.data());
    float scale = material.GetFloat(terrain::kLayerScale, terrain::kDefaultLayerScale);
    // A scale of zero or less falls back to the default.
    glUniform1f(lit_.Uniform("uLayerScale"), scale > 0 ? scale : terrain::kDefaultLayerScale);
}

} // namespace engine::gl
