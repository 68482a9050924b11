#include "app/driver/World.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "app/driver/Driver.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "game/drive/TrailerScript.h"
#include "kits/vehicle/PlayerVehicles.h"
#include "kits/vehicle/VehicleController.h"

namespace app {
namespace {

// A truck put on a volume or point stands this high over it, as on its starting slot.
constexpr float kTruckLift = 1.0f;

void stop(engine::Object& object) {
    for (auto* body : object.GetComponentsInChildren<engine::Rigidbody>(true)) {
        if (body->IsKinematic()) continue;
        body->SetVelocity(glm::vec3(0));
        body->SetAngularVelocity(glm::vec3(0));
    }
}

// Where on `target` the truck goes: a starting slot's truck marker, otherwise the object's own place
// facing its heading (only the turn about the vertical, so a tilted volume cannot roll the truck).
void placeOn(const engine::Object& target, glm::vec3& at, glm::quat& facing) {
    if (const engine::Object* marker = target.FindChild("TruckStartingPosition")) {
        at = marker->Position();
        facing = marker->Rotation();
        return;
    }
    at = target.Position() + glm::vec3(0, kTruckLift, 0);
    glm::vec3 ahead = target.Forward();
    float yaw = std::hypot(ahead.x, ahead.z) > 1e-4f ? std::atan2(ahead.x, ahead.z) : 0.0f;
    facing = glm::angleAxis(yaw, glm::vec3(0, 1, 0));
}

// teleport NAME: the player's truck, with the trailer it has coupled, onto the object NAME, at rest.
void teleport(Driver& d, const std::vector<std::string>& args) {
    if (args.size() != 1) throw DriverFailure("usage: teleport NAME");
    auto* vehicle = kits::vehicle::ActivePlayerVehicle(d.GameEngine());
    if (!vehicle) throw DriverFailure("there is no player vehicle to teleport");
    engine::Object& target = d.RequireObject(args.at(0));
    engine::Object& truck = vehicle->object();
    glm::vec3 at;
    glm::quat facing;
    placeOn(target, at, facing);
    truck.SetPositionAndRotation(at, facing);
    // A coupled trailer rides along as the truck's child, straightened behind it.
    for (auto* trailer : truck.GetComponentsInChildren<game::TrailerScript>(true))
        trailer->object().SetLocalRotation(glm::quat(1, 0, 0, 0));
    stop(truck);
}

} // namespace

void AddWorldCommands(Driver& driver) {
    driver.AddCommand("teleport", teleport);
}

} // namespace app
