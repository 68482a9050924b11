#pragma once
// The trailer's root: waits frozen on its slot until the truck's hitch reaches its coupling volume,
// then hangs on the truck by its joint and, once coupled, keeps itself upright with anti-roll bars
// over its wheel pairs and its centre of mass at the "COM" marker.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "kits/vehicle/VehicleController.h"

namespace game {

class TrailerScript : public engine::Component {
public:
    static constexpr double kStartJobDelay = 0.5;

    engine::Ref<kits::vehicle::VehicleController> carController;
    engine::Ref<engine::Rigidbody> rigid;
    engine::Ref<engine::Object> COM;
    std::vector<engine::Ref<engine::WheelCollider>> wheelColliders;
    std::vector<engine::Ref<engine::WheelCollider>> leftWheelColliders, rightWheelColliders;
    float antiRoll = 50000;
    float ydiff = 0;
    engine::Ref<engine::Object> LightsHolder;
    bool IsTrailerAttached = false;

    // Couples the trailer to the truck whose hitch node is `Pos`.
    void AttachTrailer(engine::Object& Pos, kits::vehicle::VehicleController& _Carcontroller);
    // Releases the truck held still while coupling and tells the scene the job can start.
    void Waitt();

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void collectWheels();
    void antiRollBars();
};

} // namespace game
