/*
 * Ties a backend to its engine as both a service and a subsystem, and turns each render call into
 * a built frame, a raised count and a Draw.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
Renderer::Renderer(Engine& engine) : engine_(engine) {
    engine.ProvideService<Renderer>(*this);
    engine.AddSubsystem(*this);
}

Renderer::~Renderer() {
    engine_.RemoveSubsystem(*this);
    engine_.WithdrawService<Renderer>(*this);
}

Renderer* Renderer::Of(const Engine& engine) {
    return engine.Service<Renderer>();
}

void Renderer::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
}

// Uses its own builder and frame, so asking leaves LastFrame and the frame count alone.
RenderFrame Renderer::Collect() const {
    RenderFrame frame;
    FrameBuilder().Build(engine_, quality_, screenWidth_, screenHeight_, frame);
    return frame;
}

void Renderer::OnRender() {
    builder_.Build(engine_, quality_, screenWidth_, screenHeight_, frame_);
    // Counted before drawing, so a backend reading FramesRendered inside Draw sees the current
    // frame included.
    ++frames_;
    Draw(frame_);
}

void Renderer::OnSceneUnloading() {
    environment_ = Environment{};
}

} // namespace engine
