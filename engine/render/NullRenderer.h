#pragma once
// The headless backend: it collects and counts every frame exactly as a window would, and draws nothing.
#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    using Renderer::Renderer;

protected:
    void Draw(const RenderFrame&) override {}
};

} // namespace engine
