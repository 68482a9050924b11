#pragma once
// A looping pulse on an interface element: while enabled, its scale shakes about where it is, round
// after round, to draw the eye (the engine-start hint).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace game {

class Shake : public engine::Component {
public:
    float ShakeDuration = 1;
    float ShakeStrength = 1;
    std::int32_t ShakeVibration = 10;
    float ShakeRandomnes = 90;
    bool ShakeFade = false;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tween tween_;
};

} // namespace game
