#pragma once
// A helicopter flying a straight beat along its holder's Z axis: past 500 m it starts again at −500.
#include "engine/core/Component.h"

namespace game {

class HeliPos : public engine::Component {
public:
    static constexpr float kReach = 500;

    void OnAfterMovement() override;
};

} // namespace game
