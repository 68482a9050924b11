#include "game/world/triggers/SecurityGate.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/world/triggers/PlayerTrigger.h"

namespace game {

void SecurityGate::swing(float degrees) {
    engine::Object* boom = GateMovingPart.get();
    if (!boom) return;
    // A boom still on its way turns from where it is.
    swing_.Kill();
    swing_ = engine::TweenLocalRotation(*boom, {0, 0, degrees}, InTime);
}

void SecurityGate::OnTriggerEnter(engine::Collider& other) {
    if (other.object().Tag() == PlayerTrigger::kTag) swing(-90);
}

void SecurityGate::OnTriggerExit(engine::Collider& other) {
    if (other.object().Tag() == PlayerTrigger::kTag) swing(0);
}

} // namespace game
