#pragma once
// A scenery chunk that is built while the truck is near: entering loads the template "GamePlay/" +
// this object's name, leaving destroys it. A trigger holds at most one chunk.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class EnvToggle : public engine::Component {
public:
    static constexpr const char* kFollowerTag = "PlayerTrigger";

    engine::Ref<engine::Object> Env;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace game
