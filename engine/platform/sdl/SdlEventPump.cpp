/*
 * Drains SDL's event queue and passes each event on to the input model, the interface router, the
 * controllers or the window state. Handle is the one dispatcher, used by both the per-frame Pump
 * and the blocking WaitForFocus. Pointer positions are turned into screen pixels first, then go to
 * Input and after it to the router. The handlers only set closed_ and focused_; the loop reads
 * them through the getters and decides what to do.
 */
#include "engine/platform/sdl/SdlEventPump.h"

#include <memory>

#include <SDL.h>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/sdl/SdlKeys.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/UiSystem.h"

namespace engine::platform {

SdlEventPump::SdlEventPump(SdlWindow& window, Engine& engine, Input& input, gl::GlRenderer& renderer)
    : window_(window), engine_(engine), input_(input), renderer_(renderer), controllers_(input),
      router_(engine) {
    // textInputOn_ starts false, so SDL has to be brought to the same state here; syncTextInput
    // acts on changes only.
    SDL_StopTextInput(); // SDL starts with text input on; it follows the focused field instead
}

// Both get the drawable size in pixels, the same space ToScreen maps the mouse into, so hits and
// drawing line up.
void SdlEventPump::ApplyScreenSize() {
    glm::ivec2 size = window_.DrawableSize();
    renderer_.SetScreenSize(size.x, size.y);
    UiSystem::Of(engine_).SetScreenSize(glm::vec2(size));
}

void SdlEventPump::Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
    // The desktop's file chooser answers like an event, once it has closed.
    Platform::Current().PollPictureChoice();
    // Runs after the events, since a press or Enter among them may have moved the focus.
    syncTextInput();
}

void SdlEventPump::WaitForFocus() {
    SDL_Event event;
    // SDL_WaitEvent sleeps until something arrives and returns 0 on an error, which also ends the
    // wait.
    while (!focused_ && !closed_ && SDL_WaitEvent(&event))
        Handle(event);
}

void SdlEventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_WINDOWEVENT:
        windowEvent(event);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        key(event);
        break;
    case SDL_TEXTINPUT:
        router_.TextEntry().Type(event.text.text);
        break;
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID) break; // the finger itself is handled below
        glm::vec2 p = window_.ToScreen(event.motion.x, event.motion.y);
        input_.PointerMove(0, p);
        router_.Move(0, p);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
        glm::vec2 p = window_.ToScreen(event.button.x, event.button.y);
        // Remembered for finger(), which passes it to TouchIds when a new finger lands.
        mouseHeld_ = event.type == SDL_MOUSEBUTTONDOWN;
        if (mouseHeld_) {
            input_.PointerDown(0, p);
            router_.Down(0, p);
        } else {
            input_.PointerUp(0, p);
            router_.Up(0, p);
        }
        break;
    }
    case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID) input_.AddScroll(event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        finger(event);
        break;
    case SDL_DROPFILE:
        dropFile(event);
        break;
    case SDL_DROPTEXT:
        SDL_free(event.drop.file); // dragged text means nothing to the game
        break;
    default:
        // Whatever is not handled above is offered to the controllers; their answer is not needed
        // here.
        controllers_.Handle(event);
        break;
    }
}

void SdlEventPump::finger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& f = event.tfinger;
    TouchIds::Finger which{std::int64_t(f.touchId), std::int64_t(f.fingerId)};
    // Finger positions are shares of the window, from its top-left corner.
    glm::vec2 size(window_.DrawableSize());
    // SDL's y grows downwards and the interface's upwards, hence the flip: on a 1920x1080
    // drawable, (0.25, 0.1) becomes (480, 972).
    glm::vec2 p{f.x * size.x, (1.0f - f.y) * size.y};
    if (event.type == SDL_FINGERDOWN) {
        int id = touches_.Down(which, mouseHeld_);
        input_.PointerDown(id, p);
        router_.Down(id, p);
    } else if (event.type == SDL_FINGERMOTION) {
        // A finger without an id is ignored, such as one still on the glass after a focus loss
        // cleared touches_.
        if (auto id = touches_.Find(which)) {
            input_.PointerMove(*id, p);
            router_.Move(*id, p);
        }
    } else if (auto id = touches_.Up(which)) {
        input_.PointerUp(*id, p);
        router_.Up(*id, p);
    }
}

void SdlEventPump::windowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
        closed_ = true;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // SDL sends this for changes made by the program as well as by the user, so
        // ToggleFullscreen ends up here too.
        ApplyScreenSize();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        focused_ = false;
        // Releases made while another window has the focus may not reach this one, so everything
        // held is dropped now; otherwise a key or pedal could stay down.
        input_.ReleaseAll();
        router_.ReleaseAll();
        touches_.Clear();
        mouseHeld_ = false;
        if (AudioBackend* audio = AudioBackend::Of(engine_)) audio->Suspend();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        focused_ = true;
        if (AudioBackend* audio = AudioBackend::Of(engine_)) audio->Resume();
        break;
    default:
        break;
    }
}

void SdlEventPump::dropFile(const SDL_Event& event) {
    // The name is ours to free.
    std::unique_ptr<char, decltype(&SDL_free)> file(event.drop.file, SDL_free);
    // The name is freed when this method returns, so a pointer into it must not be kept.
    if (file) Platform::Current().DropFile(file.get());
}

void SdlEventPump::key(const SDL_Event& event) {
    bool down = event.type == SDL_KEYDOWN;
    SDL_Scancode code = event.key.keysym.scancode;
    // Checked before the text field, so it works while typing too. Repeats are left out, or
    // holding the key would flip the window back and forth.
    if (down && code == SDL_SCANCODE_F11 && !event.key.repeat) {
        window_.ToggleFullscreen();
        return;
    }
    UiTextEntry& text = router_.TextEntry();
    if (text.Focused()) {
        // The keyboard belongs to the field while it is typed into.
        if (!down) return;
        // Repeats are let through here, so holding Backspace keeps deleting.
        if (code == SDL_SCANCODE_BACKSPACE) text.Backspace();
        if (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER || code == SDL_SCANCODE_ESCAPE)
            text.Finish();
        return;
    }
    // The input model is told of real presses and releases only.
    if (event.key.repeat) return;
    if (auto k = KeyFromScancode(code)) input_.SetKey(*k, down);
}

void SdlEventPump::syncTextInput() {
    InputField* field = router_.TextEntry().Focused();
    renderer_.SetFocusedField(field);
    // SDL is called only when the wanted state changes, not on every frame.
    if (bool want = field != nullptr; want != textInputOn_) {
        textInputOn_ = want;
        want ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

} // namespace engine::platform
