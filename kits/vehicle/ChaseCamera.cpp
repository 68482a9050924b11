/*
 * Moves the camera rig once per frame after movement, either locking it to a mount on the vehicle
 * or easing it towards a point behind and above. The camera mode picks the mount, and a missing
 * mount falls back to the chase view. A flag shared by these paths decides whether the next chase
 * step glides or jumps.
 */
#include "kits/vehicle/ChaseCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "kits/vehicle/VehicleController.h"

namespace kits::vehicle {

void ChaseCamera::SetTarget(VehicleController& vehicle) {
    playerCar = &vehicle;
    // Makes the next chase step jump straight to the new vehicle instead of gliding across the
    // scene.
    placed_ = false;
}

ChasePlacement ChaseCamera::Placement() const {
    if (!withTrailer) return far ? ChasePlacement{alone.distance + 8, alone.height} : alone;
    return far ? farWithTrailer : closeWithTrailer;
}

void ChaseCamera::SetPlacement(float distance, float height) {
    ChasePlacement& p = !withTrailer ? alone : (far ? farWithTrailer : closeWithTrailer);
    p = {distance, height};
}

engine::Camera* ChaseCamera::ViewCamera() const {
    return object().GetComponentInChildren<engine::Camera>(true);
}

void ChaseCamera::SetNearClip(float metres) {
    if (engine::Camera* c = ViewCamera()) c->nearClipPlane = metres;
}

void ChaseCamera::SetFarClip(float metres) {
    if (engine::Camera* c = ViewCamera()) c->farClipPlane = metres;
}

void ChaseCamera::follow(const engine::Object& target, float dt) {
    ChasePlacement p = Placement();
    glm::vec3 forward = target.Forward();
    forward.y = 0;
    // A vehicle pointing straight up or down has no horizontal heading, and normalising a zero
    // vector would give NaN, so world forward stands in.
    forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : glm::vec3(0, 0, 1);
    glm::vec3 wanted = target.Position() - forward * p.distance + glm::vec3(0, p.height, 0);
    // At sharpness 6 a 0.02 s frame closes 12 % of the gap; the clamp stops long frames from
    // overshooting.
    float blend = placed_ ? std::clamp(dt * followSharpness, 0.0f, 1.0f) : 1.0f;
    object().SetPosition(object().Position() + (wanted - object().Position()) * blend);
    object().LookAt(target.Position() + glm::vec3(0, p.height * 0.3f, 0));
    placed_ = true;
}

void ChaseCamera::OnAfterMovement() {
    VehicleController* vehicle = playerCar.get();
    if (!vehicle) return;
    float dt = static_cast<float>(engine::DeltaTime());
    const engine::Object* mount = cameraMode == CameraMode::FirstPerson  ? vehicle->firstPersonMount.get()
                                  : cameraMode == CameraMode::WheelMount ? vehicle->wheelCameraMount.get()
                                                                         : nullptr;
    if (mount) {
        object().SetPositionAndRotation(mount->Position(), mount->Rotation());
        // Leaving the mount later then snaps to the chase position.
        placed_ = false;
        return;
    }
    follow(vehicle->object(), dt);
}

} // namespace kits::vehicle
