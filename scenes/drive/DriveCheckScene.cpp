/*
 * Builds a plain driving scene: flat ground, one player truck, a sun, a chase camera and the
 * driving panel. The vehicle templates are ensured first because the truck is instantiated from
 * one by its path. The finished truck is then handed to the camera rig, and the play controller to
 * the panel; the stored controls are applied in a delayed call.
 */
#include "scenes/drive/DriveCheckScene.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/drive/PlayController.h"
#include "game/drive/TruckInterior.h"
#include "kits/vehicle/ChaseCamera.h"
#include "kits/vehicle/PlayerVehicles.h"
#include "kits/vehicle/SkidMarks.h"
#include "kits/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleSettings.h"
#include "scenes/drive/DrivingPanel.h"
#include "scenes/templates/TruckTemplatesParts.h"
#include "scenes/testtrack/TestTrackScene.h"

namespace scenes {

namespace {
constexpr int kBuildIndex = 92;
constexpr glm::vec3 kTruckStart{0, 1.0f, 0};

void ground(engine::Engine& e) {
    // One unit thick and centred at -0.5, the slab has its top at height 0, and the truck's start
    // position lies 1 above that. The collider takes the same size as the visible block.
    glm::vec3 size{2000, 1, 2000};
    engine::Object& slab = parts::Block(e.CreateObject("Flat"), "Ground", {0, -0.5f, 0}, size,
                                        parts::Paint("Ground", {0.35f, 0.36f, 0.35f, 1}));
    slab.AddComponent<engine::BoxCollider>(size);
}

kits::vehicle::VehicleController& truck(engine::Engine& e) {
    engine::Object& truck = e.Instantiate("Trucks/Truck (1)");
    truck.SetPosition(kTruckStart);
    auto& cab = truck.AddComponent<game::TruckInterior>();
    // The truck template must have children named Body and Interior and carry a VehicleController,
    // since the results are dereferenced directly.
    cab.Body = {*truck.FindChild("Body")};
    cab.Interior = {*truck.FindChild("Interior")};
    auto& vehicle = *truck.GetComponent<kits::vehicle::VehicleController>();
    kits::vehicle::RegisterPlayerVehicle(vehicle, true, false);
    return vehicle;
}

void rig(engine::Engine& e, kits::vehicle::VehicleController& vehicle) {
    engine::Object& sun = e.CreateObject("Sun");
    sun.SetEuler({50, -30, 0});
    sun.AddComponent<engine::Light>();
    engine::Object& chase = e.CreateObject("ChaseCamera");
    auto& camera = chase.AddComponent<kits::vehicle::ChaseCamera>();
    // The camera sits on a child object, so it follows whatever movement ChaseCamera gives the
    // parent.
    e.CreateObject("Camera", &chase).AddComponent<engine::Camera>();
    camera.SetTarget(vehicle);
    game::PlayController::SetUpChaseCamera(camera);
}
} // namespace

void BuildDriveCheck(engine::Engine& engine) {
    EnsureVehicleTemplates(engine);
    engine.CreateObject("VehicleSettings").AddComponent<kits::vehicle::VehicleSettings>();
    engine.CreateObject("Skidmarks").AddComponent<kits::vehicle::SkidMarks>();
    ground(engine);
    // The argument is evaluated first, so the truck exists and is registered as the player's
    // before the camera takes it as its target.
    rig(engine, truck(engine));
    // The component belongs to its object and not to this function, so the reference captured for
    // the delayed call outlives the return.
    auto& controller = engine.CreateObject("PlayController").AddComponent<game::PlayController>();
    BuildDrivingPanel(engine, controller);
    // On the first frame, once the scene's objects (the sound controller among them) are created.
    controller.CallLater("ApplyStoredControls", 0, [&controller] {
        controller.ApplyStoredControls();
        controller.Show360Hint();
    });
}

void RegisterDriveCheck(engine::Engine& engine) {
    engine.RegisterScene("DriveCheck", kBuildIndex, BuildDriveCheck);
}

} // namespace scenes
