/*
 * Sends each named trailer sound to exactly one place, looking the TrailerSfxPlayer service up
 * anew at every call.
 */
#include "game/drive/TrailerSfxSeam.h"

#include "engine/core/Engine.h"
#include "game/services/PlayGameSoundEffect.h"

namespace game {

void PlayTrailerSfx(engine::Engine& engine, std::string_view name) {
    if (TrailerSfxPlayer* player = engine.Service<TrailerSfxPlayer>()) {
        player->PlaySFX(name);
        return;
    }
    PlayGameSoundEffect(name);
}

} // namespace game
