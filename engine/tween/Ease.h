#pragma once
// Easing curves: how a tween's progress (0 to 1 in time) maps to how far along its value is. Every
// curve starts at 0 and ends at exactly 1; Back and Elastic overshoot in between.
namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

float Evaluate(Ease ease, float t);

} // namespace engine
