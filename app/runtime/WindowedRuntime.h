#pragma once
// The game in a window: the SDL window with its GL context, the GL renderer, the event pump and the
// real-time loop (suspended while the window does not have the focus). Frames the game driver runs
// go through here too, so scripts see a window exactly as a player does. Keeps the frame statistics
// that --stats prints in windowed mode.
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/runtime/Options.h"
#include "engine/image/Image.h"

namespace engine {
class Engine;
class Input;
class Renderer;
namespace gl {
class GlRenderer;
}
namespace platform {
class Platform;
class SdlEventPump;
class SdlWindow;
} // namespace platform
} // namespace engine

namespace app {

class WindowedRuntime {
public:
    // The window, or nullptr with `why` saying what is missing (no display, no OpenGL 3.3).
    static std::unique_ptr<WindowedRuntime> Open(const Options& options, std::string& why);
    ~WindowedRuntime();
    WindowedRuntime(const WindowedRuntime&) = delete;
    WindowedRuntime& operator=(const WindowedRuntime&) = delete;

    std::unique_ptr<engine::platform::Platform> MakePlatform() const;
    // The drawing renderer for the engine (the caller owns it; it must go before this does). The
    // screen sizes of the renderer and the interface follow the window from here on.
    std::unique_ptr<engine::Renderer> MakeRenderer(engine::Engine& engine, engine::Input& input);

    // One frame of `seconds`: events, the engine's frame, present.
    void StepFrame(engine::Engine& engine, double seconds);
    // Real time until the window closes or `quit` says so; returns the frames run.
    long RunLoop(engine::Engine& engine, const std::function<bool()>& quit);
    bool Closed() const;
    // The current frame as the player sees it (one is drawn if none was yet).
    engine::image::Image Capture();
    void PrintStats(std::ostream& out) const;

private:
    explicit WindowedRuntime(std::unique_ptr<engine::platform::SdlWindow> window);
    void frame(engine::Engine& engine, double seconds);

    std::unique_ptr<engine::platform::SdlWindow> window_;
    std::unique_ptr<engine::platform::SdlEventPump> pump_;
    engine::gl::GlRenderer* renderer_ = nullptr;
    // --stats
    long frames_ = 0;
    double cpuSeconds_ = 0;
    double cpuMaxSeconds_ = 0;
    std::size_t drawCalls_ = 0;
};

} // namespace app
