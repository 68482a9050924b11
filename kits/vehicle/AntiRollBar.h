#pragma once
// An anti-roll bar between the two wheels of an axle: the difference in their suspension travel
// pushes the compressed side up and the extended side down, so the body leans less in a turn.
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace kits::vehicle {

// Travel of a wheel's suspension: 0 fully compressed … 1 fully extended (1 in the air).
float SuspensionTravel(const engine::WheelCollider& wheel);
// Pushes `body` at both wheels by (travel left − travel right) × stiffness; nothing when both are in the air.
void ApplyAntiRoll(engine::Rigidbody& body, const engine::WheelCollider& left,
                   const engine::WheelCollider& right, float stiffness);

} // namespace kits::vehicle
