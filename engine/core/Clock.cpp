#include "engine/core/Clock.h"

#include <algorithm>

namespace engine {

int Clock::BeginFrame(double realSeconds) {
    ++frame_;
    realSeconds = std::max(0.0, realSeconds);
    unscaledDeltaTime_ = realSeconds;
    realTime_ += realSeconds;
    deltaTime_ = std::min(realSeconds, kMaximumDeltaTime) * timeScale_;
    gameTime_ += deltaTime_;
    fixedAccumulator_ += deltaTime_;
    // A small tolerance keeps 1/60 s frames from drifting a step late through rounding.
    constexpr double kEpsilon = 1e-9;
    int steps = 0;
    while (fixedAccumulator_ + kEpsilon >= kFixedDeltaTime) {
        fixedAccumulator_ -= kFixedDeltaTime;
        ++steps;
    }
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
    return steps;
}

} // namespace engine
