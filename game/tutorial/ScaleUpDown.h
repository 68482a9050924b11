#pragma once
// A bar that pulses: its height swings between ten and three times its scale, a second each way.
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"

namespace game {

class ScaleUpDown : public engine::Component {
public:
    static constexpr float kHigh = 10, kLow = 3;
    static constexpr double kSeconds = 1;
    engine::Ease Easytype = engine::Ease::Linear;
    float ScaleToValue = 1;

    void OnStart() override;
    engine::Routine PulseCo();
};

} // namespace game
