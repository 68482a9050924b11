#include "game/drive/Shake.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

namespace game {

void Shake::OnCreate() {
    engine::SetTimeScale(1);
    engine::InitTweens(engine());
}

void Shake::OnEnable() {
    tween_ = engine::TweenShakeScale(object(), ShakeDuration, ShakeStrength, ShakeVibration, ShakeRandomnes,
                                     ShakeFade)
                 .SetLoops(-1);
}

// A hidden element must not keep a tween running on it; showing it again starts a fresh pulse.
void Shake::OnDisable() {
    tween_.Kill(true);
}

} // namespace game
