/*
 * Builds a drivable test scene in code and registers it with the engine as "TestTrack".
 * BuildTestTrack sets up the vehicle settings, skid marks and ground, then places a trailer and a
 * truck and points a chase camera at the truck. The templates have to be registered first, because
 * both vehicles are instantiated from them by name.
 */
#include "scenes/testtrack/TestTrackScene.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/drive/TrailerScript.h"
#include "game/world/GameContent.h"
#include "kits/vehicle/ChaseCamera.h"
#include "kits/vehicle/PlayerVehicles.h"
#include "kits/vehicle/SkidMarks.h"
#include "kits/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleSettings.h"
#include "scenes/templates/JobTemplates.h"
#include "scenes/templates/TruckTemplates.h"
#include "scenes/templates/TruckTemplatesParts.h"

namespace scenes {

namespace {
using namespace parts;
using namespace testtrack;
constexpr int kBuildIndex = 90;

// Mesh and collider share one object and one size, so the tilt applies to both and the wheels meet
// the surface that is drawn.
void slab(engine::Object& parent, const char* name, glm::vec3 at, glm::vec3 size, float pitchDegrees,
          engine::Color color) {
    engine::Object& o = Block(parent, name, at, size, Paint(name, color));
    o.SetLocalEuler({pitchDegrees, 0, 0});
    o.AddComponent<engine::BoxCollider>(size);
}

void ground(engine::Engine& e) {
    engine::Object& track = e.CreateObject("Track");
    slab(track, "Ground", {0, -0.5f, 0}, {3000, 1, 3000}, 0, {0.35f, 0.36f, 0.35f, 1});
    // A ramp to drive over, off to the side.
    slab(track, "Ramp", {-40, 0.2f, 60}, {6, 1, 20}, -8, {0.6f, 0.5f, 0.3f, 1});
    // The grade: a slab tilted so its top rises 6 m per 100 m along +Z, its foot at ground level.
    float angle = std::atan(kGrade);
    float half = kGradeLength / 2;
    // The position is the slab's centre, so it goes half a length up the slope and half the 1 m
    // thickness down. With a grade of 0.06 the angle is about 3.43 degrees, giving y = 17.97 -
    // 0.50 = 17.47 and z = 50 + 299.46 = 349.46; the top surface then starts at height 0 near z =
    // 50.
    glm::vec3 centre{kGradeLaneX, half * std::sin(angle) - 0.5f * std::cos(angle),
                     kGradeStartZ + half * std::cos(angle)};
    // The pitch is negative because a positive turn about X would lower the +Z end.
    slab(track, "Grade", centre, {40, 1, kGradeLength}, -glm::degrees(angle), {0.45f, 0.4f, 0.35f, 1});
}

void rig(engine::Engine& e, kits::vehicle::VehicleController& truck) {
    engine::Object& sun = e.CreateObject("Sun");
    sun.SetEuler({50, -30, 0});
    sun.AddComponent<engine::Light>();
    engine::Object& chase = e.CreateObject("ChaseCamera");
    auto& camera = chase.AddComponent<kits::vehicle::ChaseCamera>();
    e.CreateObject("Camera", &chase).AddComponent<engine::Camera>();
    camera.SetTarget(truck);
    camera.SetNearClip(1);
}
} // namespace

void EnsureVehicleTemplates(engine::Engine& engine) {
    // One name stands for the whole set, so templates registered earlier are not registered again.
    if (!engine.HasTemplate("Trucks/Truck (1)")) RegisterTruckTemplates(engine, game::GameContent());
    if (!engine.HasTemplate("Trailers/CloseTrailer")) RegisterTrailerTemplates(engine);
}

void BuildTestTrack(engine::Engine& engine) {
    EnsureVehicleTemplates(engine);
    auto& vehicleSettings = engine.CreateObject("VehicleSettings").AddComponent<kits::vehicle::VehicleSettings>();
    vehicleSettings.data.dontUseAnyParticleEffects = false; // the wheels throw dust
    engine.CreateObject("Skidmarks").AddComponent<kits::vehicle::SkidMarks>();
    ground(engine);
    // Created inactive so that it is already at its final place and height when it is switched on
    // below.
    engine::Object& trailer = engine.Instantiate("Trailers/CloseTrailer", nullptr, false);
    trailer.SetPosition(kTrailerKingpin +
                        glm::vec3(0, trailer.GetComponent<game::TrailerScript>()->ydiff, 0));
    trailer.SetActive(true);
    engine::Object& truck = engine.Instantiate("Trucks/Truck (1)");
    truck.SetPosition(kTruckStart);
    auto& vehicle = *truck.GetComponent<kits::vehicle::VehicleController>();
    kits::vehicle::RegisterPlayerVehicle(vehicle, true, false);
    rig(engine, vehicle);
}

void RegisterTestTrack(engine::Engine& engine) {
    engine.RegisterScene("TestTrack", kBuildIndex, BuildTestTrack);
}

} // namespace scenes
