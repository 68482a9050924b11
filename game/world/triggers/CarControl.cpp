#include "game/world/triggers/CarControl.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "kits/traffic/CarDriver.h"

namespace game {

void CarControl::OnPhysicsStep() {
    kits::traffic::CarDriver* car = m_Car.get();
    engine::Input* input = engine::Input::Of(engine());
    if (!car || !input) return;
    float h = input->Axis("Horizontal");
    float v = input->Axis("Vertical");
    // Steering from the side-to-side axis, throttle (and, below zero, braking) from the other.
    car->Move(h, v, 0, 0);
}

} // namespace game
