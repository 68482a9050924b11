/*
 * Shows the first child on entry and hides it at the end of the frame after an exit, so
 * re-entering before then cancels the hide and the child stays on.
 */
#include "game/world/streaming/FirstChildToggle.h"

#include "engine/physics/Collider.h"

namespace game {

void FirstChildToggle::OnTriggerEnter(engine::Collider& other) {
    if (other.object().Tag() != kFollowerTag || object().ChildCount() == 0) return;
    StopRoutine(pendingHide_);
    pendingHide_ = {};
    object().Child(0).SetActive(true);
}

void FirstChildToggle::OnTriggerExit(engine::Collider& other) {
    if (other.object().Tag() != kFollowerTag || object().ChildCount() == 0) return;
    StopRoutine(pendingHide_);
    pendingHide_ = StartRoutine(HideCo());
}

engine::Routine FirstChildToggle::HideCo() {
    co_await engine::EndOfFrame{};
    pendingHide_ = {};
    // Checked again because the children may have changed while the routine waited.
    if (object().ChildCount() > 0) object().Child(0).SetActive(false);
}

} // namespace game
