#pragma once
// The camera that follows the player vehicle: behind and above it (third person), from the driver's
// seat (first person) or from the vehicle's wheel camera mount. With a trailer it keeps a close or a
// far distance of its own. The camera it moves is the Camera in its children.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "kits/vehicle/VehicleTypes.h"

namespace kits::vehicle {

class VehicleController;

struct ChasePlacement {
    float distance = 8;
    float height = 3;
};

class ChaseCamera : public engine::Component {
public:
    engine::Ref<VehicleController> playerCar;
    CameraMode cameraMode = CameraMode::ThirdPerson;
    ChasePlacement alone{8, 3};
    ChasePlacement closeWithTrailer{16, 4.5f};
    ChasePlacement farWithTrailer{24, 6.5f};
    bool withTrailer = false;
    bool far = false;
    float followSharpness = 6; // how fast the camera closes on its place, per second

    void SetTarget(VehicleController& vehicle);
    void SetMode(CameraMode mode) { cameraMode = mode; }
    // The placement third person uses now.
    ChasePlacement Placement() const;
    // Sets the distance and height of the placement in use.
    void SetPlacement(float distance, float height);
    void SetNearClip(float metres);
    void SetFarClip(float metres);
    engine::Camera* ViewCamera() const;

    void OnAfterMovement() override;

private:
    void follow(const engine::Object& target, float dt);
    bool placed_ = false;
};

} // namespace kits::vehicle
