/*
 * Tweens the object's Y scale between kHigh and kLow without end, waiting one tween's length
 * before reversing.
 */
#include "game/tutorial/ScaleUpDown.h"

#include "engine/tween/Tweens.h"

namespace game {

void ScaleUpDown::OnStart() {
    StartRoutine("PulseCo", PulseCo());
}

engine::Routine ScaleUpDown::PulseCo() {
    for (bool up = true;; up = !up) {
        engine::TweenScaleAxis(object(), engine::Axis::Y, up ? kHigh : kLow, kSeconds).SetEase(Easytype);
        co_await engine::WaitSeconds{kSeconds};
    }
}

} // namespace game
