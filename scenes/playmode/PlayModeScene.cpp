/*
 * Puts together the driving scene and registers its builder under a name and a build index.
 * BuildPlayMode makes the services, the templates and the camera rig, then an inactive
 * PlayController that the panel, weather, minimap and world helpers fill with references, and
 * activates it last. The order matters: panels have to exist before the helpers that draw on them,
 * and the controller's references have to be assigned before it is switched on.
 */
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
#include "game/world/triggers/PlayerTrigger.h"
#include "kits/sky/Sky.h"
#include "kits/vehicle/ChaseCamera.h"
#include "kits/vehicle/SkidMarks.h"
#include "kits/vehicle/VehicleSettings.h"
#include "scenes/drive/DrivingPanel.h"
#include "scenes/drive/JobPanels.h"
#include "scenes/layout/Layout.h"
#include "scenes/menu/DirectStartServices.h"
#include "scenes/playmode/DriveStartVoice.h"
#include "scenes/playmode/DriveTimeAndWeather.h"
#include "scenes/templates/TruckTemplatesParts.h"
#include "scenes/testtrack/TestTrackScene.h"
#include "scenes/world/Minimap.h"
#include "scenes/world/TruckFollowers.h"
#include "scenes/world/WorldHolders.h"
#include "scenes/world/WorldTemplates.h"

namespace scenes {

namespace {
using engine::Object;

// The camera is a child of the chase object, so moving that object carries the view with it. The
// chase settings come from PlayController, not from here.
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
    // Both LoadingPanel and PlayPanel are dereferenced in this function, so it has to run after
    // the panels are built.
    Object& panel = *pc.LoadingPanel;
    pc.LoadingSlider = Slider(panel, "LoadingSlider", 0, 100, {kBottom, {1200, 40}, {0, 160}});
    pc.JobTitleTexts = {Label(panel, "JobTitleText", "", {kTop, {1500, 80}, {0, -120}}, 44)};
    pc.FromCountryTexts = {Label(panel, "FromCountryText", "", {kTop, {700, 60}, {-380, -220}}, 34)};
    pc.ToCountryTexts = {Label(panel, "ToCountryText", "", {kTop, {700, 60}, {380, -220}}, 34)};
    pc.DistanceBtxCountriesText = {
        Label(panel, "DistanceBtxCountriesText", "", {kTop, {700, 60}, {0, -300}}, 34)};
    pc.RewardAmountText = {Label(panel, "RewardAmountText", "", {kTop, {700, 60}, {0, -380}}, 34)};
    // Appended, where the lists above are replaced whole, so cash labels that were put in the list
    // earlier stay in it.
    pc.TotalCashText.push_back(
        Label(*pc.PlayPanel, "TotalCashText", "", {kTopRight, {260, 60}, {-520, -60}}, 32));
}
} // namespace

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
    // One template stands for the whole group: if the ground is registered, the rest of the
    // world's templates are taken to be there too. Registering them without a loaded world layout
    // throws here instead of going on to build a drive with no world.
    if (!engine.HasTemplate("GamePlay/Ground")) {
        const auto& world = game::GameContent().world;
        if (!world) throw std::logic_error("PlayMode: the world layout is not loaded");
        RegisterWorldTemplates(engine, *world);
    }
    auto& vehicleSettings = engine.CreateObject("VehicleSettings").AddComponent<kits::vehicle::VehicleSettings>();
    vehicleSettings.data.dontUseAnyParticleEffects = false; // the wheels throw dust
    engine.CreateObject("Skidmarks").AddComponent<kits::vehicle::SkidMarks>();
    engine.CreateObject("RoadBillboardPicture").AddComponent<game::RoadBillboardPicture>();
    rig(engine);
    // Wired while inactive, so the controller's start finds every reference in place.
    Object& holder = engine.CreateObject("PlayController", nullptr, false);
    auto& controller = holder.AddComponent<game::PlayController>();
    // Set while the holder is inactive, so the flag is in place before the controller starts.
    controller.BuildsJob = true;
    engine::Object& canvas = BuildDrivingPanel(engine, controller);
    BuildJobPanels(canvas, controller);
    // Builds the weather panel on PlayPanel, so it has to follow the calls that create the panels.
    playmode::PlaceTimeAndWeather(engine, controller);
    playmode::PlaceJobAnnouncement(engine);
    // Hidden after the weather panel has been attached. The cash label is still added to it
    // further down, while it is inactive.
    controller.PlayPanel->SetActive(false);
    controller._GamePlayTrucksAndTrailerHandler = engine.CreateObject("GamePlayTrucksAndTrailerHandler")
                                                      .AddComponent<game::GamePlayTrucksAndTrailerHandler>();
    loadingDetails(controller);
    BuildMiniMap(engine, controller);
    // The truck's two follower volumes, the delivery points (off until coupling) and the places a
    // distance cut leads to.
    const game::WorldLayout& layout = *game::GameContent().world;
    // The layout read just above is needed even when the world's templates were registered before,
    // so it must still be loaded at this point.
    controller.playerTrigger = world::AddTruckFollowers(engine).playerTrigger;
    controller.FinalPoints = world::AddFinalPoints(engine, layout);
    controller.CutDistanceTruckPositions = world::AddCutDistanceTruckPositions(engine, layout);
    // Has to stay the last step: a reference assigned after this would come too late for the
    // controller's start.
    holder.SetActive(true);
}

void RegisterPlayMode(engine::Engine& engine) {
    // Hands over the builder without running it; the scene's objects are made when BuildPlayMode
    // is called.
    engine.RegisterScene("PlayMode", kPlayModeBuildIndex, BuildPlayMode);
}

} // namespace scenes
