/*
 * Opens an SDL window and drives the engine's frames in it, either one at a time for a script or
 * in a real-time loop. Open makes the window alone; MakeRenderer then creates the renderer and the
 * event pump that ties window, engine and input together, so it has to run before RunLoop, which
 * uses the pump unchecked. Both ways of stepping end in the same private frame function, which
 * gathers the numbers PrintStats reports.
 */
#include "app/runtime/WindowedRuntime.h"

#include <algorithm>
#include <chrono>
#include <ostream>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

#include "engine/platform/sdl/SdlEventPump.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/gl/GlRenderer.h"

namespace app {

namespace {
using Clock = std::chrono::steady_clock;
constexpr const char* kTitle = "Dravenko Truck Simulator";
} // namespace

std::unique_ptr<WindowedRuntime> WindowedRuntime::Open(const Options& options, std::string& why) {
    try {
        auto window = std::make_unique<engine::platform::SdlWindow>(kTitle, options.width, options.height);
        // The constructor is private, which std::make_unique cannot reach, hence the plain new.
        return std::unique_ptr<WindowedRuntime>(new WindowedRuntime(std::move(window)));
    } catch (const std::exception& e) {
        why = e.what();
        return nullptr;
    }
}

WindowedRuntime::WindowedRuntime(std::unique_ptr<engine::platform::SdlWindow> window)
    : window_(std::move(window)) {}

// Defined here because the header only forward-declares the window and pump types, and unique_ptr
// needs them complete to delete them.
WindowedRuntime::~WindowedRuntime() = default;

std::unique_ptr<engine::platform::Platform> WindowedRuntime::MakePlatform() const {
    return std::make_unique<engine::platform::SdlPlatform>();
}

std::unique_ptr<engine::Renderer> WindowedRuntime::MakeRenderer(engine::Engine& engine,
                                                                engine::Input& input) {
    auto renderer = std::make_unique<engine::gl::GlRenderer>(engine);
    // Only an observing pointer is kept, since ownership goes to the caller; it dangles once the
    // caller destroys the renderer.
    renderer_ = renderer.get();
    pump_ = std::make_unique<engine::platform::SdlEventPump>(*window_, engine, input, *renderer);
    pump_->ApplyScreenSize();
    return renderer;
}

void WindowedRuntime::frame(engine::Engine& engine, double seconds) {
    auto start = Clock::now();
    engine.Frame(seconds);
    // Timed before Swap, so a wait for the display under vsync doesn't count as CPU time.
    double cpu = std::chrono::duration<double>(Clock::now() - start).count();
    window_->Swap();
    ++frames_;
    cpuSeconds_ += cpu;
    cpuMaxSeconds_ = std::max(cpuMaxSeconds_, cpu);
    if (renderer_) drawCalls_ += renderer_->SceneDrawCalls() + renderer_->InterfaceDrawCalls();
}

void WindowedRuntime::StepFrame(engine::Engine& engine, double seconds) {
    // Scripted frames run as fast as they can; nothing waits for the display.
    window_->SetVsync(false);
    if (pump_) pump_->Pump();
    frame(engine, seconds);
}

long WindowedRuntime::RunLoop(engine::Engine& engine, const std::function<bool()>& quit) {
    window_->SetVsync(true);
    long ran = 0;
    auto last = Clock::now();
    while (!quit()) {
        pump_->Pump();
        // Checked right after pumping, so no frame runs once the window has closed.
        if (pump_->Closed()) break;
        if (!pump_->Focused()) {
            // The whole game stands still (the pump paused its sound on the way out), and the time
            // away is not simulated afterwards.
            pump_->WaitForFocus();
            last = Clock::now();
            continue;
        }
        auto now = Clock::now();
        frame(engine, std::chrono::duration<double>(now - last).count());
        // Takes the time read before the frame, so the frame's own duration counts in the next
        // step: starts at 100 ms and 116 ms give a step of 16 ms.
        last = now;
        ++ran;
    }
    return ran;
}

bool WindowedRuntime::Closed() const {
    return pump_ && pump_->Closed();
}

engine::image::Image WindowedRuntime::Capture() {
    if (!renderer_) return {};
    // Draws without advancing the engine, so a capture before the first frame leaves the game
    // state unstepped.
    if (renderer_->FramesRendered() == 0) renderer_->OnRender();
    return renderer_->ReadFrame();
}

void WindowedRuntime::PrintStats(std::ostream& out) const {
    // Also keeps the means below from dividing by zero.
    if (frames_ == 0) return;
    const engine::RenderStats& collected = renderer_->LastStats();
    out << fmt::format("window: {}x{}, {}\n", renderer_->ScreenWidth(), renderer_->ScreenHeight(),
                       window_->Description());
    out << fmt::format("frame CPU time: mean {:.3f} ms, max {:.3f} ms\n", cpuSeconds_ / double(frames_) * 1e3,
                       cpuMaxSeconds_ * 1e3);
    out << fmt::format("draw calls: mean {:.1f} per frame; last frame {} (scene {}, interface {}; {} before "
                       "batching)\n",
                       double(drawCalls_) / double(frames_),
                       renderer_->SceneDrawCalls() + renderer_->InterfaceDrawCalls(),
                       renderer_->SceneDrawCalls(), renderer_->InterfaceDrawCalls(), collected.drawCalls);
}

} // namespace app
