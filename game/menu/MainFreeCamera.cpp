/*
 * Turns mouse movement into a yaw, a pitch and a distance, and places the camera at that distance
 * behind the target, facing it. OnStart takes the first angles from the camera's own rotation, so
 * the view does not jump at the first movement. OnAfterMovement then adds the new input to the
 * values kept from the call before.
 */
#include "game/menu/MainFreeCamera.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace game {

float MainFreeCamera::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void MainFreeCamera::OnStart() {
    // The axes cross over: x holds the turn about the vertical axis and y the tilt.
    glm::vec3 euler = object().Euler();
    x = euler.y;
    y = euler.x;
    // A body on the camera must not be spun by the physics while the player turns it.
    if (auto* body = object().GetComponent<engine::Rigidbody>()) {
        using namespace engine::freeze;
        body->SetConstraints(body->Constraints() | kRotationX | kRotationY | kRotationZ);
    }
}

void MainFreeCamera::OnAfterMovement() {
    if (!target) return;
    const engine::Input* input = engine::Input::Of(engine());
    auto axis = [input](const char* name) { return input ? input->Axis(name) : 0.0f; };
    // With the default speed and distance, an axis value of 1 turns the camera by 1 * 120 * 5 *
    // 0.02 = 12 degrees. The tilt below leaves out the distance and moves by 2.4.
    x += axis("Mouse X") * xSpeed * distance * 0.02f;
    y -= axis("Mouse Y") * ySpeed * 0.02f;
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    glm::quat rotation = engine::FromEuler({y, x, 0});
    distance = std::clamp(distance - axis("Mouse ScrollWheel") * 5, distanceMin, distanceMax);
    glm::vec3 targetPosition = target->Position();
    if (auto* physics = engine::PhysicsWorld::Of(engine())) {
        glm::vec3 toCamera = object().Position() - targetPosition;
        float length = glm::length(toCamera);
        // A camera standing on its target gives no direction, and dividing by that length would
        // spoil the ray.
        if (length > 1e-4f)
            if (auto hit = physics->Raycast(targetPosition, toCamera / length, length))
                distance -= hit->distance;
    }
    object().SetPositionAndRotation(rotation * glm::vec3(0, 0, -distance) + targetPosition, rotation);
}

} // namespace game
