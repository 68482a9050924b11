/*
 * Queues the show as a named call on enabling, so that disabling can cancel it by that name before
 * hiding the target.
 */
#include "game/world/triggers/AutoOnAfterTime.h"

namespace game {

void AutoOnAfterTime::OnEnable() {
    CallLater("AutoOn", kDelay, [this] {
        if (engine::Object* target = TargetObj.get()) target->SetActive(true);
    });
}

void AutoOnAfterTime::OnDisable() {
    CancelCall("AutoOn");
    if (engine::Object* target = TargetObj.get()) target->SetActive(false);
}

} // namespace game
