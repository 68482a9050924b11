#pragma once
// On the truck's traffic volume (tag "TToggle"): takes the truck's position and rotation every frame,
// after all movement, once a target is set. The clear-road routine stops and resumes it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class FollowPlayer : public engine::Component {
public:
    static constexpr const char* kTag = "TToggle";

    engine::Ref<engine::Object> Target;
    bool IsStartFollowing = false;

    void SetTarget(engine::Object& _Target);
    void OnAfterMovement() override;
};

} // namespace game
