#include "scenes/tutorial/TruckTutorialScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipBank.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/drive/PlayController.h"
#include "game/drive/TruckInterior.h"
#include "game/tutorial/TruckTutorial.h"
#include "game/tutorial/TruckTutorialWalkThrough.h"
#include "kits/vehicle/ChaseCamera.h"
#include "kits/vehicle/PlayerVehicles.h"
#include "kits/vehicle/SkidMarks.h"
#include "kits/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleSettings.h"
#include "scenes/drive/DrivingPanel.h"
#include "scenes/layout/Layout.h"
#include "scenes/templates/TruckTemplatesParts.h"
#include "scenes/testtrack/TestTrackScene.h"
#include "scenes/tutorial/TutorialInstructions.h"
#include "scenes/tutorial/TutorialPanelWiring.h"

namespace scenes {

namespace {

using namespace layout;
using engine::Object;
using game::TruckTutorial;

constexpr glm::vec3 kTruckPlace{0, 1.0f, 0};

void ground(engine::Engine& e) {
    glm::vec3 size{600, 1, 600};
    Object& slab = parts::Block(e.CreateObject("Yard"), "Ground", {0, -0.5f, 0}, size,
                                parts::Paint("Ground", {0.35f, 0.36f, 0.35f, 1}));
    slab.AddComponent<engine::BoxCollider>(size);
}

kits::vehicle::VehicleController& parkedTruck(engine::Engine& e) {
    Object& truck = e.Instantiate("Trucks/Truck (1)");
    truck.SetPosition(kTruckPlace);
    auto& cab = truck.AddComponent<game::TruckInterior>();
    cab.Body = {*truck.FindChild("Body")};
    cab.Interior = {*truck.FindChild("Interior")};
    auto& vehicle = *truck.GetComponent<kits::vehicle::VehicleController>();
    kits::vehicle::RegisterPlayerVehicle(vehicle, true, false);
    return vehicle;
}

void rig(engine::Engine& e, kits::vehicle::VehicleController& vehicle) {
    Object& sun = e.CreateObject("Sun");
    sun.SetEuler({50, -30, 0});
    sun.AddComponent<engine::Light>();
    Object& chase = e.CreateObject("ChaseCamera");
    auto& camera = chase.AddComponent<kits::vehicle::ChaseCamera>();
    e.CreateObject("Camera", &chase).AddComponent<engine::Camera>();
    camera.SetTarget(vehicle);
    game::PlayController::SetUpChaseCamera(camera);
}

void truckFields(TruckTutorial& t, kits::vehicle::VehicleController& vehicle) {
    Object& truck = vehicle.object();
    t.Truck = vehicle;
    t.WheelCameraMount = vehicle.wheelCameraMount;
    t.FrontCameraPosition = *truck.FindChild("FrontCameraPosition");
    t.RightSideCameraPoition = *truck.FindChild("RightSideCameraPoition");
    t.LeftSideCameraPosition = *truck.FindChild("LeftSideCameraPosition");
    t.TopCameraPosition = *truck.FindChild("TopCameraPosition");
}

// The seat belt has no button on the driving screen (the job checks it); the tutorial shows it.
void seatBelt(Object& play, TruckTutorial& t) {
    // Under WEATHER in the left-hand column, sized like its neighbours.
    engine::Button& belt = Button(play, "SeatBelt", "SEAT BELT", {kTopLeft, {160, 80}, {100, -440}});
    CaptionOf(belt).fontSize = 28;
    OnClick(belt, t, "OnBtnClick", &TruckTutorial::OnBtnClick, "SeatBelt", std::string("SeatBelt"));
    t.SeatbeltImage = Picture(belt.object(), "SeatbeltImage", {kLeft, {24, 24}, {16, 0}});
    Object& sound = play.Owner().CreateObject("SeatBeltAudioSource", &play);
    t.SeatBeltAudioSource = sound.AddComponent<engine::AudioSource>();
    t.SeatBeltFastened = engine::ClipBank::Shared().Get("SeatBeltFastened");
}

// The driving panel leaves the weather report to the driving scene; the tutorial shows its own.
void weatherPopUp(Object& play, TruckTutorial& t) {
    // Below the instruction panels, so the weather panel's own instruction leaves it in view.
    Object& popUp = Card(play, "WeatherPopUp", {kCenter, {600, 220}, {0, -300}});
    Label(popUp, "WeatherTitle", "WEATHER", {kTop, {560, 50}, {0, -40}}, 36);
    Label(popUp, "WeatherText", "Clear skies and dry roads ahead.", {kCenter, {560, 50}, {0, 5}}, 28);
    engine::Button& close = Button(popUp, "WeatherCloseBtn", "OK", {kBottom, {180, 60}, {0, 45}});
    engine::Ref<Object> ref(popUp);
    close.AddBinding("WeatherPopUp", "Close", "", [ref] {
        if (ref) ref->SetActive(false);
    });
    popUp.SetActive(false);
    t.WeatherPopUp = popUp;
}

void finishAndLoading(TruckTutorial& t) {
    Object& play = *t.PlayPanel;
    engine::Button& go = Button(play, "LetsGo", "LET'S GO", {kCenter, {420, 120}, {0, 0}});
    OnClick(go, t, "OnBtnClick", &TruckTutorial::OnBtnClick, "LetsGo", std::string("LetsGo"));
    go.object().SetActive(false);
    t.LetsGo = go.object();
    t.LoadingSlider = Slider(*t.LoadingPanel, "LoadingSlider", 0, 100, {kCenter, {900, 30}, {0, -90}});
    // The driving screen's pause has no place in the tutorial.
    if (Object* pause = play.FindChild("OnPause")) pause->SetActive(false);
    play.SetActive(false); // shown once loading is done
}

} // namespace

void BuildTruckTutorial(engine::Engine& engine) {
    EnsureVehicleTemplates(engine);
    engine.CreateObject("VehicleSettings").AddComponent<kits::vehicle::VehicleSettings>();
    engine.CreateObject("Skidmarks").AddComponent<kits::vehicle::SkidMarks>();
    ground(engine);
    kits::vehicle::VehicleController& vehicle = parkedTruck(engine);
    rig(engine, vehicle);
    // The driving panel is built for the driving screen's controller, then handed to the tutorial's.
    Object& builder = engine.CreateObject("PanelBuilder");
    auto& driving = builder.AddComponent<game::PlayController>();
    Object& canvas = BuildDrivingPanel(engine, driving);
    Object& owner = engine.CreateObject("TruckTutorial", nullptr, false);
    auto& tutorial = owner.AddComponent<TruckTutorial>();
    auto& walkThrough = owner.AddComponent<game::TruckTutorialWalkThrough>();
    tutorial::TakeOverPanel(canvas, driving, tutorial);
    // The meter and the engine lamps are kept by the driving screen's controller, not the tutorial's.
    for (Object* kept : {&driving.Meter->object(), driving.EngineOn.get(), driving.EngineOff.get()})
        kept->SetActive(false);
    builder.SetActive(false); // never runs: it only lent its fields to the panel builder
    engine.Destroy(builder);
    truckFields(tutorial, vehicle);
    seatBelt(*tutorial.PlayPanel, tutorial);
    weatherPopUp(*tutorial.PlayPanel, tutorial);
    finishAndLoading(tutorial);
    tutorial.TempInstructionsHolder = tutorial::BuildInstructions(canvas, walkThrough);
    owner.SetActive(true); // every field is set before the tutorial starts
}

} // namespace scenes
