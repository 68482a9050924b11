#include "scenes/playmode/PlayModeScene.h"

#include <memory>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/drive/GamePlayTrucksAndTrailerHandler.h"
#include "game/drive/PlayController.h"
#include "game/garage/RoadBillboardPicture.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioController.h"
#include "game/state/GameController.h"
#include "game/world/GameContent.h"
#include "kits/sky/Sky.h"
#include "kits/vehicle/ChaseCamera.h"
#include "kits/vehicle/SkidMarks.h"
#include "kits/vehicle/VehicleSettings.h"
#include "scenes/drive/DrivingPanel.h"
#include "scenes/drive/JobPanels.h"
#include "scenes/layout/Layout.h"
#include "scenes/menu/DirectStartServices.h"
#include "scenes/templates/TruckTemplatesParts.h"
#include "scenes/testtrack/TestTrackScene.h"
#include "scenes/world/Minimap.h"
#include "scenes/world/RoadGeometry.h"

namespace scenes {

namespace {
using engine::Object;
constexpr const char* kSlotHolder = "TruckAndTrailerPositions";
// The truck's origin rides this high over the ground it stands on; the trailer lifts itself.
constexpr float kTruckLift = 1.0f;

void marker(Object& parent, const char* name, glm::vec3 at, float heading) {
    Object& o = parent.Owner().CreateObject(name, &parent);
    o.SetPosition(at);
    o.SetEuler({0, heading, 0});
}

// A country: its ground stays in "GamePlay/Ground"; here are its starting slots.
Object& country(engine::Engine& e, Object* parent, const game::WorldCountry& c) {
    Object& root = e.CreateObject(c.name, parent);
    Object& slots = e.CreateObject(kSlotHolder, &root);
    for (const auto& slot : c.slots) {
        Object& place = e.CreateObject(slot.name, &slots);
        marker(place, "TruckStartingPosition", slot.truck + glm::vec3(0, kTruckLift, 0), slot.heading);
        marker(place, "TrailerPosition", slot.trailer, slot.heading);
    }
    return root;
}

Object& ground(engine::Engine& e, Object* parent, const game::WorldLayout& layout) {
    Object& root = e.CreateObject("Ground", parent);
    for (const auto& c : layout.countries)
        world::BuildGround(e.CreateObject(c.name, &root), c);
    return root;
}

// Every piece of every link, each a child named after the piece, so the route switches them by name.
Object& road(engine::Engine& e, Object* parent, const game::WorldLayout& layout) {
    static const auto kAsphalt = parts::Paint("Asphalt", {0.16f, 0.16f, 0.17f, 1});
    Object& root = e.CreateObject("Road", parent);
    for (const auto& link : layout.links)
        for (std::size_t i = 0; i < link.pieces.size(); ++i) {
            Object& piece = e.CreateObject(link.pieces.at(i).name, &root);
            Object& surface = e.CreateObject("Surface", &piece);
            auto mesh = world::RoadMesh(link, i, layout.roadWidth);
            surface.AddComponent<engine::MeshRenderer>(mesh, kAsphalt);
            world::AddRoadCollider(surface, *mesh);
        }
    return root;
}

void rig(engine::Engine& e) {
    Object& sun = e.CreateObject("Sun");
    sun.SetEuler({50, -30, 0});
    sun.AddComponent<engine::Light>();
    e.CreateObject("Sky").AddComponent<kits::sky::Sky>();
    Object& chase = e.CreateObject("ChaseCamera");
    auto& camera = chase.AddComponent<kits::vehicle::ChaseCamera>();
    e.CreateObject("Camera", &chase).AddComponent<engine::Camera>();
    game::PlayController::SetUpChaseCamera(camera);
}

// The loading bar and the job's description on the loading panel.
void loadingDetails(game::PlayController& pc) {
    using namespace layout;
    Object& panel = *pc.LoadingPanel;
    pc.LoadingSlider = Slider(panel, "LoadingSlider", 0, 100, {kBottom, {1200, 40}, {0, 160}});
    pc.JobTitleTexts = {Label(panel, "JobTitleText", "", {kTop, {1500, 80}, {0, -120}}, 44)};
    pc.FromCountryTexts = {Label(panel, "FromCountryText", "", {kTop, {700, 60}, {-380, -220}}, 34)};
    pc.ToCountryTexts = {Label(panel, "ToCountryText", "", {kTop, {700, 60}, {380, -220}}, 34)};
    pc.DistanceBtxCountriesText = {
        Label(panel, "DistanceBtxCountriesText", "", {kTop, {700, 60}, {0, -300}}, 34)};
    pc.RewardAmountText = {Label(panel, "RewardAmountText", "", {kTop, {700, 60}, {0, -380}}, 34)};
    pc.TotalCashText.push_back(
        Label(*pc.PlayPanel, "TotalCashText", "", {kTopRight, {300, 60}, {-170, -60}}, 32));
}
} // namespace

void RegisterWorldTemplates(engine::Engine& engine, const game::WorldLayout& layout) {
    // The templates outlive the caller's layout, so they share a copy of it.
    auto world = std::make_shared<const game::WorldLayout>(layout);
    engine.RegisterTemplate("GamePlay/Ground", [world](engine::Engine& e, Object* parent) -> Object& {
        return ground(e, parent, *world);
    });
    engine.RegisterTemplate("GamePlay/Road", [world](engine::Engine& e, Object* parent) -> Object& {
        return road(e, parent, *world);
    });
    for (std::size_t i = 0; i < world->countries.size(); ++i)
        engine.RegisterTemplate("GamePlay/" + world->countries.at(i).name,
                                [world, i](engine::Engine& e, Object* parent) -> Object& {
                                    return country(e, parent, world->countries.at(i));
                                });
    // The traffic and the scenery are holders until their contents exist.
    for (const char* holder : {"Traffic", "EnvBase"})
        engine.RegisterTemplate(std::string("GamePlay/") + holder,
                                [holder](engine::Engine& e, Object* parent) -> Object& {
                                    return e.CreateObject(holder, parent);
                                });
}

void BuildPlayMode(engine::Engine& engine) {
    // The game's long-lived services, for a scene opened directly; copies step aside when the entry
    // scene's are alive.
    engine.CreateObject("GameController")
        .AddComponent<game::GameController>(game::GameContent().upgrades.startingGold);
    engine.CreateObject("AudioController").AddComponent<game::AudioController>();
    engine.CreateObject("AdsManager").AddComponent<game::AdsManager>();
    engine.CreateObject("AnalyticsManager").AddComponent<game::AnalyticsManager>();
    engine.CreateObject("DirectStartServices").AddComponent<menu::DirectStartServices>();
    EnsureVehicleTemplates(engine);
    if (!engine.HasTemplate("GamePlay/Ground")) {
        const auto& world = game::GameContent().world;
        if (!world) throw std::logic_error("PlayMode: the world layout is not loaded");
        RegisterWorldTemplates(engine, *world);
    }
    engine.CreateObject("VehicleSettings").AddComponent<kits::vehicle::VehicleSettings>();
    engine.CreateObject("Skidmarks").AddComponent<kits::vehicle::SkidMarks>();
    engine.CreateObject("RoadBillboardPicture").AddComponent<game::RoadBillboardPicture>();
    rig(engine);
    // Wired while inactive, so the controller's start finds every reference in place.
    Object& holder = engine.CreateObject("PlayController", nullptr, false);
    auto& controller = holder.AddComponent<game::PlayController>();
    controller.BuildsJob = true;
    engine::Object& canvas = BuildDrivingPanel(engine, controller);
    BuildJobPanels(canvas, controller);
    controller.PlayPanel->SetActive(false);
    controller._GamePlayTrucksAndTrailerHandler = engine.CreateObject("GamePlayTrucksAndTrailerHandler")
                                                      .AddComponent<game::GamePlayTrucksAndTrailerHandler>();
    loadingDetails(controller);
    BuildMiniMap(engine, controller);
    holder.SetActive(true);
}

void RegisterPlayMode(engine::Engine& engine) {
    engine.RegisterScene("PlayMode", kPlayModeBuildIndex, BuildPlayMode);
}

} // namespace scenes
