#pragma once
// SDL's physical key codes to the engine's keys (by position, so WASD stays WASD on any layout).
#include <optional>

#include <SDL_scancode.h>

#include "engine/input/Key.h"

namespace engine::platform {

std::optional<Key> KeyFromScancode(SDL_Scancode code);

} // namespace engine::platform
