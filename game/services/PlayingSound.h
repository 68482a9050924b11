#pragma once
// Answers the game driver's "playing NAME": the audio source on the object of that name (inactive
// ones included, as the driver finds them), or else the AudioController effect of that name.
#include <string_view>

#include "engine/core/Engine.h"

namespace game {

bool IsPlayingSound(const engine::Engine& engine, std::string_view name);

} // namespace game
