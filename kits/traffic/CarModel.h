#pragma once
// The kit's own traffic car: a kinematic body with a box collider on the "Vehicles" layer, a painted
// body with dark windows and brake lights, two wheel axles that turn, and the driver; three renderers. The
// meshes and materials are made once per model and shared by every car it builds; the paint is picked from a
// few colours with the engine's random numbers.
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "kits/traffic/DriverSettings.h"

namespace engine {
class Object;
}

namespace kits::traffic {

class CarModel {
public:
    static constexpr float kWheelRadius = 0.33f;

    CarModel();
    // Builds a car under `parent`, sized by the driver's length and width.
    engine::Object& Build(engine::Object& parent, const DriverSettings& driver) const;

private:
    std::shared_ptr<engine::Mesh> body_;
    std::shared_ptr<engine::Mesh> axle_;
    std::vector<std::shared_ptr<engine::Material>> paints_;
    std::shared_ptr<engine::Material> glass_;
    std::shared_ptr<engine::Material> tyre_;
    std::shared_ptr<engine::Material> lightsOff_;
    std::shared_ptr<engine::Material> lightsOn_;
};

} // namespace kits::traffic
