#pragma once
// A trigger that shows its object's first child while the truck's follower volume (tag
// "PlayerTrigger") is inside it. Hiding waits for the end of the frame, so leaving one trigger and
// entering it again at once (a teleport, the follower's collider reset) never blinks the child.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class FirstChildToggle : public engine::Component {
public:
    static constexpr const char* kFollowerTag = "PlayerTrigger";

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Routine HideCo();
    engine::RoutineHandle pendingHide_;
};

} // namespace game
