#include "game/world/streaming/EnvToggle.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

namespace game {

void EnvToggle::OnTriggerEnter(engine::Collider& other) {
    if (other.object().Tag() != kFollowerTag || Env) return;
    std::string path = "GamePlay/" + Name();
    // Nothing to load keeps Env empty, so the next entry tries again.
    if (!engine().HasTemplate(path)) {
        engine::log::Error("EnvToggle: no scenery chunk \"{}\"", path);
        return;
    }
    Env = engine().Instantiate(path, nullptr, false);
    Env->SetActive(true);
}

void EnvToggle::OnTriggerExit(engine::Collider& other) {
    if (other.object().Tag() != kFollowerTag || !Env) return;
    engine().Destroy(*Env);
    Env = {};
}

} // namespace game
