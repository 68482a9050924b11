#pragma once
// Turns a traffic car's wheels (whole axles, about their X axis) as fast as the car drives.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kits::traffic {

class CarDriver;

class CarWheels : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> axles;
    float radius = 0.33f;

    // Radians turned so far, wrapped to one turn.
    float Angle() const { return angle_; }

    void OnStart() override;
    void OnFrame() override;

private:
    engine::Ref<CarDriver> driver_;
    float angle_ = 0.0f;
};

} // namespace kits::traffic
