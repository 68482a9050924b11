/*
 * Wraps the flight in local space; the wrap also zeroes X and Y.
 */
#include "game/world/triggers/HeliPos.h"

namespace game {

void HeliPos::OnAfterMovement() {
    if (object().LocalPosition().z > kReach) object().SetLocalPosition({0, 0, -kReach});
}

} // namespace game
