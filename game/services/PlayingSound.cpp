/*
 * A source found on the named object settles the answer even when silent; otherwise Live() is
 * asked, so a query never creates a controller.
 */
#include "game/services/PlayingSound.h"

#include "engine/audio/AudioSource.h"
#include "game/services/AudioController.h"

namespace game {

bool IsPlayingSound(const engine::Engine& engine, std::string_view name) {
    if (engine::Object* object = engine.FindAny(name))
        if (auto* source = object->GetComponent<engine::AudioSource>()) return source->IsPlaying();
    AudioController* controller = AudioController::Live();
    return controller && controller->IsEffectPlaying(name);
}

} // namespace game
