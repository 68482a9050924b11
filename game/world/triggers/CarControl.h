#pragma once
// Lets the player's input axes drive one traffic car (a test drive of the traffic cars): "Horizontal"
// steers, "Vertical" drives forward or brakes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kits::traffic {
class CarDriver;
}

namespace game {

class CarControl : public engine::Component {
public:
    engine::Ref<kits::traffic::CarDriver> m_Car;

    void OnPhysicsStep() override;
};

} // namespace game
