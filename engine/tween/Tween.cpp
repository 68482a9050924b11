/*
 * Changes the shared tween state through a weak handle. Each call goes through live first, so a
 * handle whose tween is gone, killed or without its target quietly does nothing, and chained
 * setters still work.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Component.h"

namespace engine {

std::shared_ptr<TweenState> Tween::live() const {
    auto s = state_.lock();
    return s && !s->killed && s->TargetAlive() ? s : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto s = live()) s->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    if (auto s = live()) s->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto s = live()) {
        // Zero becomes one round, and any negative count means endless.
        s->loops = count < 0 ? -1 : count == 0 ? 1 : count;
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    if (auto s = live()) s->realTime = realTime;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    if (auto s = live()) s->onComplete = std::move(call);
    return *this;
}

void Tween::Kill(bool complete) {
    auto s = live();
    if (!s) return;
    // Marked before the calls below, so code they run already sees the tween as inactive.
    s->killed = true;
    if (!complete) return;
    s->apply(s->EndProgress());
    if (s->onComplete) SafeCall("tween completion", s->onComplete);
}

bool Tween::IsActive() const {
    return live() != nullptr;
}

} // namespace engine
