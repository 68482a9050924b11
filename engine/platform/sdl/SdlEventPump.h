#pragma once
// Turns the window's events into the game's input each frame: keys (not while an input field has the
// keyboard), the mouse as pointer 0 with its wheel, each finger on a touch screen as a pointer of its
// own (SDL's mouse made from touches is ignored, so a tap counts once), presses and drags on the
// interface, typed text, controllers, wheels and accelerometers, resizes (the screen size of the
// renderer and the interface follow), F11 for full screen, closing, and focus: losing it lets go of
// everything held and pauses the sound until the focus comes back.
#include "engine/input/TouchIds.h"
#include "engine/platform/sdl/SdlControllers.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/platform/sdl/UiPointerRouter.h"

union SDL_Event;

namespace engine {
class Engine;
class Input;
} // namespace engine

namespace engine::gl {
class GlRenderer;
}

namespace engine::platform {

class SdlEventPump {
public:
    SdlEventPump(SdlWindow& window, Engine& engine, Input& input, gl::GlRenderer& renderer);

    // Handles every pending event.
    void Pump();
    // Blocks until the window has the focus again or is closed (the loop stands still meanwhile).
    void WaitForFocus();
    void Handle(const SDL_Event& event);

    bool Closed() const { return closed_; }
    bool Focused() const { return focused_; }
    // Sizes the renderer and the interface to the window.
    void ApplyScreenSize();

private:
    void key(const SDL_Event& event);
    void windowEvent(const SDL_Event& event);
    void finger(const SDL_Event& event);
    // A file dropped onto the window goes to the picture being chosen.
    void dropFile(const SDL_Event& event);
    void syncTextInput();

    SdlWindow& window_;
    Engine& engine_;
    Input& input_;
    gl::GlRenderer& renderer_;
    SdlControllers controllers_;
    UiPointerRouter router_;
    bool closed_ = false;
    TouchIds touches_;
    bool mouseHeld_ = false;
    bool focused_ = true;
    bool textInputOn_ = false;
};

} // namespace engine::platform
