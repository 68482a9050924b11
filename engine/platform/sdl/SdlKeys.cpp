/*
 * Translates an SDL scancode into an engine key: letters, digits 1 to 9 and F1 to F12 by their
 * offset within a run, other known keys through a table.
 */
#include "engine/platform/sdl/SdlKeys.h"

namespace engine::platform {
namespace {

struct Named {
    SDL_Scancode code;
    Key key;
};
// Keys outside those runs. Digit0 is here because SDL places it after 9, and both Enter keys share
// one engine key.
constexpr Named kNamed[] = {
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
};

} // namespace

std::optional<Key> KeyFromScancode(SDL_Scancode code) {
    // Needs Key::A to Key::Z to be consecutive and in order: SDL_SCANCODE_D is 3 past A, giving
    // Key::A + 3.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Key(int(Key::A) + (code - SDL_SCANCODE_A));
    // SDL numbers the digit row 1..9, then 0.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return Key(int(Key::Digit1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return Key(int(Key::F1) + (code - SDL_SCANCODE_F1));
    for (const Named& n : kNamed)
        if (n.code == code) return n.key;
    // Callers ignore a key that has no counterpart.
    return std::nullopt;
}

} // namespace engine::platform
