#pragma once
// The game's window: SDL's video and controller subsystems, a resizable window and its OpenGL
// context (3.3 core, or OpenGL ES 3.0 where that is all there is). Opening fails with a
// WindowError saying why (no display, no GL 3.3), so the caller can fall back to headless.
#include <memory>
#include <stdexcept>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace engine::platform {

struct WindowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SdlWindow {
public:
    // Throws WindowError. The context is current on this thread afterwards.
    SdlWindow(const std::string& title, int width, int height);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Handle() const { return window_; }
    // Size of the GL framebuffer in pixels (differs from window units on high-density screens).
    glm::ivec2 DrawableSize() const;
    glm::ivec2 WindowSize() const;
    // Window coordinates (origin top-left) to screen pixels of the interface (origin bottom-left).
    glm::vec2 ToScreen(int x, int y) const;
    void ToggleFullscreen();
    void SetVsync(bool on);
    void Swap();
    // "OpenGL 3.3 (core) Mesa …": what the context turned out to be.
    const std::string& Description() const { return description_; }

private:
    void createContext();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::string description_;
};

} // namespace engine::platform
