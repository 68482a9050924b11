#pragma once
// Where the trailer's sound effects leave for the game's audio: the audio controller, unless a player
// of named effects is offered as an engine service (tests listen that way).
#include <string_view>

namespace engine {
class Engine;
}

namespace game {

class TrailerSfxPlayer {
public:
    virtual ~TrailerSfxPlayer() = default;
    virtual void PlaySFX(std::string_view name) = 0;
};

void PlayTrailerSfx(engine::Engine& engine, std::string_view name);

} // namespace game
