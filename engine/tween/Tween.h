#pragma once
// A handle to a started tween, for settings right after starting it and to stop it later. Settings
// made after the first frame of the tween apply from then on; a handle to a finished or killed
// tween does nothing.
#include <functional>
#include <memory>

#include "engine/tween/TweenState.h"

namespace engine {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(double seconds);
    // `count` rounds in all; -1 for endless.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Real time runs on while the game is paused (time scale 0); game time is the default.
    Tween& SetRealTime(bool realTime = true);
    // Runs once, after the last round; an endless, killed or orphaned tween never completes.
    Tween& OnComplete(std::function<void()> call);

    // Stops it where it is; with `complete`, jumps to the end values and runs the completion call.
    void Kill(bool complete = false);
    bool IsActive() const;

private:
    std::shared_ptr<TweenState> live() const;
    std::weak_ptr<TweenState> state_;
};

} // namespace engine
