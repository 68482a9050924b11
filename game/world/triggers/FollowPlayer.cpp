/*
 * Copies the target's pose onto this object, which stays put while the flag is off or the target
 * is gone.
 */
#include "game/world/triggers/FollowPlayer.h"

namespace game {

void FollowPlayer::SetTarget(engine::Object& _Target) {
    Target = _Target;
    IsStartFollowing = true;
}

void FollowPlayer::OnAfterMovement() {
    engine::Object* target = Target.get();
    if (IsStartFollowing && target) object().SetPositionAndRotation(target->Position(), target->Rotation());
}

} // namespace game
