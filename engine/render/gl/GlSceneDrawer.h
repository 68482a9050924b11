#pragma once
// Draws one camera's view of the collected frame: its shadow map, its clear or sky, the opaque
// surfaces batched into instanced draws (one call per mesh part and material, however many objects
// share them), then the blended surfaces and particle systems far to near. Plain surfaces and terrain
// ("Terrain" materials) share one lit program, so both are lit, shadowed, wetted and fogged alike.
#include <cstddef>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/CameraView.h"
#include "engine/render/Environment.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlShadowMap.h"
#include "engine/render/gl/GlTextureCache.h"

namespace engine::gl {

struct PixelViewport {
    int x = 0, y = 0, width = 1, height = 1;
};

class GlSceneDrawer {
public:
    GlSceneDrawer(GlMeshCache& meshes, GlTextureCache& textures);

    // Draws into `framebuffer` within `viewport`.
    void DrawView(const CameraView& view, const Environment& environment, const GraphicsQuality& quality,
                  GLuint framebuffer, PixelViewport viewport);
    std::size_t DrawCalls() const { return drawCalls_; }
    void ResetCounters() { drawCalls_ = 0; }

private:
    struct Batch {
        const DrawItem* item; // the first of the run; its mesh part and material stand for all
        std::size_t first;    // into matrices_
        std::size_t count;
    };

    void drawShadows(const CameraView& view, const Environment& environment, const GraphicsQuality& quality);
    void clear(const CameraView& view, const Environment& environment);
    void drawSky(const CameraView& view, const Environment& environment);
    void setFrameUniforms(const CameraView& view, const Environment& environment);
    void drawOpaque(const CameraView& view);
    void drawTransparent(const CameraView& view);
    void drawParticles(const CameraView& view, const DrawItem& item);
    void setMaterial(const Material* material);
    void setTerrain(const Material& material, float wetResponse);
    void bindTexture(int unit, const std::shared_ptr<Texture>& texture);
    void makeBatches(std::vector<const DrawItem*>& items, bool byMaterial);
    void uploadMatrices();
    void drawBatches(GlProgram& program, bool withMaterials);

    GlMeshCache& meshes_;
    GlTextureCache& textures_;
    GlProgram lit_;
    GlProgram depth_;
    GlProgram sky_;
    GlProgram particle_;
    GlShadowMap shadowMap_;
    GlBuffer instances_;
    GlVertexArray emptyArray_;
    GlVertexArray particleArray_;
    GlBuffer particleCorners_;
    GlBuffer particleInstances_;
    std::vector<const DrawItem*> sorted_;
    std::vector<glm::mat4> matrices_;
    std::vector<Batch> batches_;
    std::vector<float> particleData_;
    std::vector<const Light*> localLights_;
    GLenum frontFace_ = GL_CW;
    glm::mat4 shadowMatrix_{1.0f};
    int shadowKernel_ = 0;
    std::size_t drawCalls_ = 0;
};

} // namespace engine::gl
