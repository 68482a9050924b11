#include "game/drive/TrailerSfxSeam.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

void PlayTrailerSfx(engine::Engine& engine, std::string_view name) {
    if (TrailerSfxPlayer* player = engine.Service<TrailerSfxPlayer>()) {
        player->PlaySFX(name);
        return;
    }
    engine::log::Info("sound effect {} (no audio player)", name);
}

} // namespace game
