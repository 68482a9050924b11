#pragma once
// Plays one of the game's sound effects through the audio controller.
#include <string_view>

namespace game {
void PlayGameSoundEffect(std::string_view name);
}
