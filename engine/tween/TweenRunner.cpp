/*
 * Steps the running tweens once per frame and drops those that are over. Start adds a state to the
 * list and returns a handle; OnAfterMovement advances each state, applies its eased value and runs
 * the completion call after the last round. Killing only sets a flag, and the sweep at the end of
 * the step removes the entry, so callbacks may kill tweens while the list is being walked.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Logged with the component the tween drives, when it drives one.
template <typename F> bool guarded(const TweenState& s, const char* what, F&& call) {
    // The owner and the target object are used only once TargetAlive has confirmed them.
    if (s.owner && s.TargetAlive()) return SafeCall(s.owner, what, call);
    const Object* o = s.targetObject;
    return SafeCall(fmt::format("{} of '{}'", what, o && s.TargetAlive() ? o->Path() : "?"), call);
}

} // namespace

void TweenRunner::OnCreate() {
    engine().ProvideService<TweenRunner>(*this);
}

void TweenRunner::OnDestroy() {
    engine().WithdrawService<TweenRunner>(*this);
}

TweenRunner& TweenRunner::Of(Engine& engine) {
    // OnCreate provides this service; a host object is made only when no runner is found.
    if (auto* runner = engine.Service<TweenRunner>()) return *runner;
    Object& host = engine.CreateObject(kObjectName);
    engine.SurviveSceneChanges(host);
    return host.AddComponent<TweenRunner>();
}

Tween TweenRunner::Start(std::shared_ptr<TweenState> state) {
    state->id = nextId_++;
    state->createdFrame = engine().clock().FrameCount();
    tweens_.push_back(state);
    return Tween(state);
}

int TweenRunner::KillTarget(const void* target) {
    int killed = 0;
    // Matches by address and runs no completion calls.
    for (auto& t : tweens_)
        if (!t->killed && t->target == target) t->killed = true, ++killed;
    return killed;
}

int TweenRunner::KillObject(const Object& object) {
    int killed = 0;
    for (auto& t : tweens_)
        if (!t->killed && t->targetObject == &object) t->killed = true, ++killed;
    return killed;
}

std::size_t TweenRunner::ActiveCount() const {
    return std::count_if(tweens_.begin(), tweens_.end(),
                         [](auto& t) { return !t->killed && t->TargetAlive(); });
}

void TweenRunner::OnAfterMovement() {
    const Clock& clock = engine().clock();
    // Tweens started by completion calls join the list and wait for the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Holds its own reference, because a callback that starts a tween can reallocate the list.
        std::shared_ptr<TweenState> s = tweens_[i];
        // A tween takes its first step in the frame after Start.
        if (s->killed || !s->TargetAlive() || s->createdFrame == clock.FrameCount()) continue;
        double seconds = s->realTime ? clock.UnscaledDeltaTime() : clock.DeltaTime();
        bool done = true;
        bool ok = guarded(*s, "tween step", [&] { done = advance(*s, seconds); });
        if (!ok || !done) {
            // A step that fails ends the tween without its completion call.
            s->killed = s->killed || !ok;
            continue;
        }
        complete(*s);
    }
    std::erase_if(tweens_, [](auto& t) { return t->killed || !t->TargetAlive(); });
}

void TweenRunner::complete(TweenState& s) {
    s.killed = true; // over: handles read inactive from here on
    if (s.onComplete) guarded(s, "tween completion", s.onComplete);
}

bool TweenRunner::advance(TweenState& s, double seconds) {
    if (s.delay > 0) {
        s.delay -= seconds;
        if (s.delay > 0) return false;
        // With 0.01 s of delay left and a 0.016 s frame, 0.006 s goes to the tween.
        seconds = -s.delay; // the rest of the frame counts towards the tween
        s.delay = 0;
    }
    s.started = true;
    if (s.duration <= 0) {
        s.apply(s.EndProgress());
        // Without a duration all finite rounds finish at once; an endless tween stays and applies
        // its end value every frame.
        return s.loops >= 0;
    }
    s.elapsed += seconds;
    // Frames of 1/60 s add up to a hair under a whole second; that is the end, not one frame short.
    constexpr double kTolerance = 1e-9;
    if (s.elapsed + kTolerance >= s.duration && s.elapsed < s.duration) s.elapsed = s.duration;
    // A long frame can finish several rounds: with duration 1, three loops and elapsed 2.5, round
    // becomes 2 and elapsed 0.5. The last round is not wrapped, so elapsed stays at or past the
    // duration and the check below ends the tween.
    while (s.elapsed >= s.duration && (s.loops < 0 || s.round + 1 < s.loops)) {
        s.elapsed -= s.duration;
        ++s.round;
        if (s.restart) s.restart();
    }
    if (s.elapsed >= s.duration) {
        s.apply(s.EndProgress());
        return true;
    }
    float t = float(s.elapsed / s.duration);
    // Odd rounds run backwards. Time is flipped before easing, so the curve itself plays in
    // reverse.
    if (s.loopType == LoopType::Yoyo && s.round % 2 == 1) t = 1.0f - t;
    s.apply(Evaluate(s.ease, t));
    return false;
}

} // namespace engine
