#include "scenes/world/WorldPreviewTestDrive.h"

#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/world/WorldLayout.h"
#include "game/world/triggers/CarControl.h"
#include "kits/traffic/CarDriver.h"
#include "kits/traffic/TrafficPath.h"
#include "scenes/layout/Layout.h"
#include "scenes/world/FreeCamera.h"

namespace scenes::world {

namespace {
// One place on the lane, so the car is put exactly where the drive starts.
constexpr float kOnlySpot = 10;

void standAtTheStart(kits::traffic::TrafficPath& path) {
    path.settings.cars = 1;
    path.settings.minSpacing = path.settings.maxSpacing = kOnlySpot;
    // Placed without pace it stands; from then on it goes as fast as the lane allows when driven.
    path.settings.slowestPace = path.settings.fastestPace = 0;
    path.settings.setUp = [](engine::Object& car) {
        if (auto* driver = car.GetComponent<kits::traffic::CarDriver>()) driver->settings.pace = 1;
    };
}
} // namespace

void WorldPreviewTestDrive::OnFrame() {
    const engine::Input* input = engine::Input::Of(engine());
    if (input && input->KeyPressed(kKey)) Toggle();
}

void WorldPreviewTestDrive::Toggle() {
    if (drive_)
        end();
    else
        begin();
}

kits::traffic::CarDriver* WorldPreviewTestDrive::Car() const {
    const engine::Object* drive = drive_.get();
    if (!drive) return nullptr;
    const auto* control = drive->GetComponent<game::CarControl>();
    return control ? control->m_Car.get() : nullptr;
}

void WorldPreviewTestDrive::begin() {
    FreeCamera* camera = Camera.get();
    if (!camera) return;
    std::size_t from = 0;
    const Lane* lane = nearestLane(camera->object().Position(), from);
    if (!lane) {
        hint(kNoRoadHint);
        return;
    }
    engine::Object& drive = engine().CreateObject("TestDrive");
    // Made before the car, so each physics step it hands the axes to the car before the car drives.
    auto& control = drive.AddComponent<game::CarControl>();
    auto& path = drive.AddComponent<kits::traffic::TrafficPath>();
    standAtTheStart(path);
    // From the nearest point on, so the drive starts under the camera; at the end of the piece the car
    // starts again from there.
    path.SetWaypoints({lane->points.begin() + long(from), lane->points.end()}, false);
    path.SpawnCars();
    auto cars = path.Cars();
    if (cars.empty()) {
        engine().Destroy(drive);
        return;
    }
    control.m_Car = *cars.front();
    drive_ = drive;
    camera->Follow(cars.front()->object());
    hint(kDrivingHint);
}

void WorldPreviewTestDrive::end() {
    if (engine::Object* drive = drive_.get()) engine().Destroy(*drive);
    drive_ = {};
    if (FreeCamera* camera = Camera.get()) camera->StopFollowing();
    hint(kFlyingHint);
}

// Seen from above, the middle of the view is the point under the camera. The last point of a lane
// starts no drive, so the one before it stands in.
const WorldPreviewTestDrive::Lane* WorldPreviewTestDrive::nearestLane(const glm::vec3& to,
                                                                      std::size_t& from) const {
    const engine::Object* road = Road.get();
    const Lane* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Lane& lane : Lanes) {
        const engine::Object* piece = road ? road->FindChild(lane.piece) : nullptr;
        if (!piece || !piece->ActiveInHierarchy() || lane.points.size() < 2) continue;
        for (std::size_t i = 0; i + 1 < lane.points.size(); ++i) {
            glm::vec3 p = lane.points.at(i).position;
            float d = glm::length(glm::vec2(p.x - to.x, p.z - to.z));
            if (d >= bestDistance) continue;
            bestDistance = d;
            best = &lane;
            from = i;
        }
    }
    return best;
}

void WorldPreviewTestDrive::hint(const char* text) {
    if (engine::Text* label = Hint.get()) label->text = text;
}

WorldPreviewTestDrive& AddTestDrive(engine::Engine& engine, const game::WorldLayout& world) {
    using namespace layout;
    engine::Object& canvas = Canvas(engine, "PreviewHints");
    engine::Object& card = Card(canvas, "PreviewHintCard", {kBottom, {1760, 64}, {0, 36}}, kDimColor);
    auto& drive = engine.CreateObject("PreviewTestDrive").AddComponent<WorldPreviewTestDrive>();
    drive.Hint =
        Label(card, "PreviewHint", WorldPreviewTestDrive::kFlyingHint, {kCenter, {1720, 56}, {0, 0}}, 30);
    for (const auto& link : world.links)
        for (const auto& piece : link.pieces)
            for (const auto& lane : piece.lanes)
                drive.Lanes.push_back({piece.name, lane.points});
    if (engine::Object* road = engine.Find("Road")) drive.Road = *road;
    if (engine::Object* rig = engine.Find("PreviewCamera"))
        if (auto* camera = rig->GetComponent<FreeCamera>()) drive.Camera = *camera;
    return drive;
}

} // namespace scenes::world
