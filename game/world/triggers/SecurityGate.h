#pragma once
// A border post's boom: it swings up (to −90° about Z) while the truck's follower volume is inside
// the gate's trigger and back down when it has left, over `InTime` seconds each way.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace game {

class SecurityGate : public engine::Component {
public:
    float InTime = 2;
    engine::Ref<engine::Object> GateMovingPart;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void swing(float degrees);
    engine::Tween swing_;
};

} // namespace game
