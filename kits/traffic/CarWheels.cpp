/*
 * Adds up the angle rolled each frame from the driver's speed and gives every axle that same
 * rotation; a standing car's wheels keep their last angle.
 */
#include "kits/traffic/CarWheels.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "kits/traffic/CarDriver.h"

namespace kits::traffic {

void CarWheels::OnStart() {
    driver_ = GetComponent<CarDriver>();
}

void CarWheels::OnFrame() {
    const CarDriver* driver = driver_.get();
    if (!driver || radius <= 0.0f || driver->Speed() <= 0.0f) return;
    // Distance rolled over radius gives radians: 10 m/s for 0.02 s on a 0.33 m wheel is about
    // 0.61.
    float turned = driver->Speed() * static_cast<float>(engine().clock().DeltaTime()) / radius;
    angle_ = std::fmod(angle_ + turned, 2.0f * glm::pi<float>());
    glm::quat spin = glm::angleAxis(angle_, glm::vec3(1, 0, 0));
    for (const auto& axle : axles)
        if (engine::Object* o = axle.get()) o->SetLocalRotation(spin);
}

} // namespace kits::traffic
