#pragma once
// The windowed backend: draws the collected frame with OpenGL 3.3 core (or OpenGL ES 3.0) into its
// own frame target (multisampled when the quality asks), draws the interface over it and copies the
// result to the window. The finished frame stays in the target, so it can be read back at any time
// (screenshots). Needs a current GL context for its whole life.
#include <cstddef>
#include <memory>

#include "engine/image/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlFrameTarget.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlSceneDrawer.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/ui/gl/GlUiPainter.h"

namespace engine::gl {

class GlRenderer : public Renderer {
public:
    explicit GlRenderer(Engine& engine);
    ~GlRenderer() override;

    // The last frame drawn, top row first, opaque; an empty image before the first frame.
    image::Image ReadFrame() const;
    // GL draw calls of the last frame: the scene's (after batching) and the interface's.
    std::size_t SceneDrawCalls() const { return sceneCalls_; }
    std::size_t InterfaceDrawCalls() const { return interfaceCalls_; }
    // The input field the player types into, for its caret.
    void SetFocusedField(const InputField* field) { painter_.SetFocusedField(field); }

protected:
    void Draw(const RenderFrame& frame) override;

private:
    PixelViewport viewportOf(const Camera& camera) const;
    void present() const;

    GlMeshCache meshes_;
    GlTextureCache textures_;
    GlSceneDrawer drawer_;
    ui::GlUiPainter painter_;
    GlFrameTarget frame_;
    bool drawn_ = false;
    std::size_t sceneCalls_ = 0;
    std::size_t interfaceCalls_ = 0;
};

} // namespace engine::gl
