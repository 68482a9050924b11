#include "engine/render/Renderer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Engines and their renderers; game code finds the renderer from the engine it runs in.
std::vector<std::pair<const Engine*, Renderer*>>& registry() {
    static std::vector<std::pair<const Engine*, Renderer*>> entries;
    return entries;
}

} // namespace

Renderer::Renderer(Engine& engine) : engine_(engine) {
    if (Of(engine)) throw std::logic_error("this engine has a renderer already");
    registry().emplace_back(&engine, this);
    engine.AddSubsystem(*this);
}

Renderer::~Renderer() {
    engine_.RemoveSubsystem(*this);
    std::erase_if(registry(), [&](const auto& entry) { return entry.second == this; });
}

Renderer* Renderer::Of(const Engine& engine) {
    for (const auto& [e, renderer] : registry())
        if (e == &engine) return renderer;
    return nullptr;
}

void Renderer::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
}

RenderFrame Renderer::Collect() const {
    RenderFrame frame;
    FrameBuilder().Build(engine_, quality_, screenWidth_, screenHeight_, frame);
    return frame;
}

void Renderer::OnRender() {
    builder_.Build(engine_, quality_, screenWidth_, screenHeight_, frame_);
    ++frames_;
    Draw(frame_);
}

void Renderer::OnSceneUnloading() {
    environment_ = Environment{};
}

} // namespace engine
