#pragma once
// The running state of one tween, kept by the tween runner and reached from a Tween handle.
#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class Component;
class Object;

enum class LoopType {
    Restart, // every round runs from the start value to the end value again
    Yoyo,    // rounds go there and back
};

struct TweenState {
    std::uint64_t id = 0;
    // The target: the tween ends silently once it is destroyed.
    LifeToken targetLife;
    const void* target = nullptr;
    const Object* targetObject = nullptr;
    const Component* owner = nullptr; // for logs; the target itself when it is a component

    double duration = 0;
    double delay = 0;
    double elapsed = 0; // within the current round
    Ease ease = Ease::OutQuad;
    int loops = 1; // -1: endless
    LoopType loopType = LoopType::Restart;
    int round = 0;
    bool realTime = false;
    bool started = false;
    bool killed = false;
    std::uint64_t createdFrame = 0;

    // Reads the start values on the first call (when the delay is over), then applies `progress`
    // (the eased fraction of the way to the end values).
    std::function<void(float progress)> apply;
    // Called when a round begins again (the shake draws new offsets).
    std::function<void()> restart;
    std::function<void()> onComplete;

    bool TargetAlive() const { return targetLife && targetLife->alive; }
    // Where the last round leaves the value: back at the start after an even number of yoyo rounds.
    float EndProgress() const {
        return loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0 ? 0.0f : 1.0f;
    }
};

} // namespace engine
