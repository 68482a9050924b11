#pragma once
// The engine's rendering subsystem. In the render phase of each frame it collects what the active
// cameras see (FrameBuilder) and hands that to its backend: the null backend only counts, the windowed
// one draws. It also keeps the quality settings (process-wide) and the environment of the open scene.
//
// A renderer adds itself to the engine it is made for and is found from there with Renderer::Of; an
// engine has at most one.
#include <cstdint>

#include "engine/core/Subsystem.h"
#include "engine/render/Environment.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Engine;

class Renderer : public Subsystem {
public:
    // Throws std::logic_error when the engine has a renderer already.
    explicit Renderer(Engine& engine);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer of that engine, or nullptr.
    static Renderer* Of(const Engine& engine);

    GraphicsQuality& quality() { return quality_; }
    const GraphicsQuality& quality() const { return quality_; }
    Environment& environment() { return environment_; }
    const Environment& environment() const { return environment_; }

    // The size of the screen the cameras' viewports divide, in pixels.
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }

    // What a frame would draw now.
    RenderFrame Collect() const;
    // The last frame rendered, and its statistics.
    const RenderFrame& LastFrame() const { return frame_; }
    const RenderStats& LastStats() const { return frame_.stats; }
    std::uint64_t FramesRendered() const { return frames_; }

    void OnRender() final;
    void OnSceneUnloading() override;

protected:
    // Draws the collected frame; the scene does not change while it runs.
    virtual void Draw(const RenderFrame& frame) = 0;
    Engine& engine() const { return engine_; }

private:
    Engine& engine_;
    GraphicsQuality quality_;
    Environment environment_;
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
    FrameBuilder builder_;
    RenderFrame frame_; // kept so its lists keep their memory from frame to frame
    std::uint64_t frames_ = 0;
};

} // namespace engine
