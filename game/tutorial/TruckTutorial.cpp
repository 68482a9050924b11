// The tutorial's command table, its loading and finish, the way home and the music buttons.
#include "game/tutorial/TruckTutorial.h"

#include <fmt/format.h>

#include <functional>
#include <map>

#include "engine/core/Engine.h"
#include "engine/prefs/PrefStore.h"
#include "game/drive/PlayControllerUi.h"
#include "game/services/AudioController.h"
#include "game/tutorial/TruckTutorialWalkThrough.h"
#include "kits/vehicle/ChaseCamera.h"
#include "kits/vehicle/PlayerVehicles.h"
#include "kits/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleSettings.h"

namespace game {

using namespace drive;

namespace {
constexpr engine::Color kGreen{0, 1, 0, 1}, kWhite{1, 1, 1, 1};
constexpr double kLoadingStep = 0.1, kLoadingSettle = 1, kHomeWait = 2;
constexpr float kNearClip = 0.1f;
constexpr float kStandstillKmh = 1;
constexpr const char* kMenuScene = "GamePlay";

engine::prefs::PrefStore& prefs() {
    return engine::prefs::PrefStore::Shared();
}
} // namespace

// Looked up afresh on each call and possibly null, so callers test the result.
kits::vehicle::ChaseCamera* TruckTutorial::camera() const {
    return kits::vehicle::ActivePlayerCamera(engine());
}

// "Stop" here starts the music: PlaylistBtnClick takes the face being pressed, not the wanted
// state. Without a stored "Yes" nothing is started.
void TruckTutorial::OnStart() {
    // The music is started through its own button, so the panel's faces follow.
    if (prefs().GetString("IsPlayingPlaylist") == "Yes") PlaylistBtnClick("Stop");
    StartRoutine("LoadingCo", LoadingCo());
    setColor(DriveText, kGreen);
    setColor(ReverseText, kWhite);
    if (steeringWheelController) steeringWheelController->Initialise();
}

void TruckTutorial::OnFrame() {
    kits::vehicle::VehicleController* truck = Truck.get();
    if (!truck) return;
    // "Drive" forbids reversing while the truck rolls forward; once it stands, reverse is allowed
    // again, or the gear could never be changed back.
    if (truck->Speed() <= kStandstillKmh) truck->canGoReverseNow = true;
    indicatorTick(*truck);
}

void TruckTutorial::slider(float value) {
    if (LoadingSlider) LoadingSlider->SetValue(value);
}

// The tutorial steers with the on-screen wheel, on the side the player keeps for the driving screen.
void TruckTutorial::layOutControls() {
    // The wheel is repositioned last, after the controls have been shown and placed on the
    // player's side.
    ShowSteeringControls(Controls, kits::vehicle::MobileInputKind::SteeringWheel);
    PlaceDrivingControls(Controls, prefs().GetString("ControlSide"), false);
    if (steeringWheelController) steeringWheelController->Reposition();
}

// The slider values are fixed stages, not measured progress. The waits use real time and add up to
// 1.8 s: eight of 0.1 s, then one of 1 s to let the full bar be seen.
engine::Routine TruckTutorial::LoadingCo() {
    setText(LoadingText, "LOADING TUTORIAL");
    Show(LoadingPanel, true);
    slider(10);
    co_await engine::WaitRealtime(kLoadingStep);
    for (float value : {40.0f, 50.0f, 60.0f, 65.0f, 70.0f}) {
        slider(value);
        co_await engine::WaitRealtime(kLoadingStep);
    }
    if (kits::vehicle::ChaseCamera* c = camera(); c && Truck) {
        c->SetTarget(*Truck);
        c->SetNearClip(kNearClip);
    }
    // Keeps the vehicle settings in agreement with the wheel that layOutControls puts on screen
    // next.
    if (auto* settings = kits::vehicle::VehicleSettings::FindEditable(engine()))
        settings->data.mobileController = kits::vehicle::MobileInputKind::SteeringWheel;
    layOutControls();
    slider(75);
    co_await engine::WaitRealtime(kLoadingStep);
    // Anything but a stored "Yes", including a missing value, shows the stopped face.
    bool playing = prefs().GetString("IsPlayingPlaylist") == "Yes";
    Show(PlayingBtn, playing);
    Show(StopedBtn, !playing);
    slider(90);
    co_await engine::WaitRealtime(kLoadingStep);
    slider(100);
    co_await engine::WaitRealtime(kLoadingSettle);
    showMaxSpeed();
    Show(LoadingPanel, false);
    Show(PlayPanel, true);
    Show(TempInstructionsHolder, true);
    // Comes last because the instruction panels need the driving panel and the overlay holder to
    // be active. The walk-through component is optional.
    if (auto* walkThrough = GetComponent<TruckTutorialWalkThrough>()) walkThrough->ShowCurrent();
}

void TruckTutorial::OnBtnClick(std::string btnname) {
    command(btnname); // any other name does nothing
}

// Returns whether the name is known, not whether the handler did anything: "EngineStartOrStop"
// without a truck still gives true. The table is built on the first call and shared by all
// instances, so the handlers capture nothing and receive the tutorial as an argument.
bool TruckTutorial::command(const std::string& name) {
    static const std::map<std::string, std::function<void(TruckTutorial&)>, std::less<>> kTable = {
        {"Horn", [](TruckTutorial& t) { t.horn(); }},
        {"Weather", [](TruckTutorial& t) { t.weather(); }},
        {"Light", [](TruckTutorial& t) { t.lightCycle(); }},
        {"HazardLight", [](TruckTutorial& t) { t.indicator(3); }},
        {"LeftIndicator", [](TruckTutorial& t) { t.indicator(2); }},
        {"RightIndicator", [](TruckTutorial& t) { t.indicator(1); }},
        {"SideMirrors", [](TruckTutorial& t) { t.mirrorCycle(); }},
        {"EngineStartOrStop",
         [](TruckTutorial& t) {
             Click();
             if (t.Truck) t.Truck->ToggleEngine();
         }},
        {"SeatBelt", [](TruckTutorial& t) { t.seatBelt(); }},
        {"Drive", [](TruckTutorial& t) { t.drive(); }},
        {"Reverse", [](TruckTutorial& t) { t.reverse(); }},
        {"Camera", [](TruckTutorial& t) { t.nextCamera(); }},
        {"PlaylistOnOff",
         [](TruckTutorial& t) {
             Click();
             Toggle(t.PlayerListPopUp);
         }},
        {"SpeedChangeHolder",
         [](TruckTutorial& t) {
             Click();
             // Refreshed before the toggle, so the selector opens with the truck's current limit.
             t.showMaxSpeed();
             Toggle(t.SpeedChangeHolder);
         }},
        {"LoadingHome", [](TruckTutorial& t) { t.finish(); }},
        {"LetsGo", [](TruckTutorial& t) { t.letsGo(); }},
    };
    auto it = kTable.find(name);
    if (it == kTable.end()) return false;
    it->second(*this);
    return true;
}

// The last instruction panel is done: the tutorial is marked finished for good before the player
// chooses to leave, so quitting now still counts.
void TruckTutorial::finish() {
    // Removes the instruction overlay but leaves the driving panel up; the scene changes once the
    // "LetsGo" command arrives.
    Show(TempInstructionsHolder, false);
    prefs().SetString("IsTruckTutorial", "No");
    Show(LetsGo, true);
}

// Reuses the loading panel with another text. The slider is not reset, so after a completed
// LoadingCo it still stands at 100.
void TruckTutorial::letsGo() {
    Click();
    Show(PlayPanel, false);
    setText(LoadingText, "LOADING HOME");
    Show(LoadingPanel, true);
    // The scene load is left to a routine, which keeps the panel on screen for two real seconds
    // first.
    StartRoutine("HomeCo", HomeCo());
}

engine::Routine TruckTutorial::HomeCo() {
    co_await engine::WaitRealtime(kHomeWait);
    engine().LoadScene(kMenuScene);
}

// The argument names the face the pressed button shows: "Play" is up while the music plays.
void TruckTutorial::PlaylistBtnClick(std::string function) {
    // A press on the "Play" face sends "Stop" to the audio controller, swaps the faces and stores
    // "No"; a press on "Stop" does the reverse. Command, faces and preference must change
    // together, because OnStart and LoadingCo rebuild the state from the preference alone.
    auto& audio = AudioController::Instance();
    if (function == "Play") {
        audio.PlaylistControl("Stop");
        Show(PlayingBtn, false);
        Show(StopedBtn, true);
        prefs().SetString("IsPlayingPlaylist", "No");
    } else if (function == "Stop") {
        audio.PlaylistControl("Play");
        Show(PlayingBtn, true);
        Show(StopedBtn, false);
        prefs().SetString("IsPlayingPlaylist", "Yes");
    } else if (function == "NextTrack" || function == "PreviousTrack") {
        // Track changes pass straight through and leave faces and preference as they are. Other
        // names are ignored.
        audio.PlaylistControl(function);
    }
}

void TruckTutorial::showMaxSpeed() {
    // Without a truck the label keeps its previous text.
    if (Truck) setText(TruckMaxSpeedText, fmt::format("{}\nKm/h", Truck->maxspeed));
}

} // namespace game
