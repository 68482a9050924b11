/*
 * Forwards to AudioController::Instance(), which makes a silent controller when none is live.
 */
#include "game/services/PlayGameSoundEffect.h"

#include "game/services/AudioController.h"

namespace game {
void PlayGameSoundEffect(std::string_view name) {
    AudioController::Instance().PlaySFX(name);
}
} // namespace game
