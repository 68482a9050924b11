// The command table of the driving screen, the horn, the weather line, the gear buttons, and pause and
// resume.
#include "game/drive/PlayController.h"

#include <functional>
#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "game/drive/PlayControllerUi.h"
#include "game/services/AudioController.h"
#include "game/state/GameController.h"
#include "kits/vehicle/PlayerVehicles.h"
#include "kits/vehicle/VehicleController.h"

namespace game {

using namespace drive;

namespace {
// Turns the driving screen's button names into actions on the player's truck and keeps the screen
// in step with it. A name reaches OnBtnClick, is looked up in a static table, and goes on to the
// job commands if the table lacks it. OnFrame copies the truck's engine state into
// isEngineRunning, which pause, resume and the gas pedal's hint then read. Pausing is a routine
// that stops game time and waits in real time; resuming is done in one call.
constexpr engine::Color kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1}, kWhite{1, 1, 1, 1};
constexpr double kWeatherPopUpDelay = 2;
constexpr double kPauseSettleSeconds = 0.5;
constexpr const char* kStoreAddress = "https://play.google.com/store/apps/details?id=";
constexpr const char* kApplicationId = "com.dravenko.trucksimulator";

} // namespace

// Looked up again on each call instead of being held, so callers test the result for null before
// using it.
kits::vehicle::VehicleController* PlayController::vehicle() const {
    return kits::vehicle::ActivePlayerVehicle(engine());
}

kits::vehicle::ChaseCamera* PlayController::chaseCamera() const {
    return kits::vehicle::ActivePlayerCamera(engine());
}

void PlayController::OnStart() {
    setColor(DriveText, kGreen);
    setColor(ReverseText, kWhite);
    showCameraNumber();
}

void PlayController::OnFrame() {
    auto* v = vehicle();
    if (!v) return;
    // Kept in step with the truck, so a start from the keyboard or the driver counts as well.
    bool running = v->EngineRunning() || v->EngineStarting();
    // True only on the frame the engine goes from off to starting or running, because
    // isEngineRunning still holds the previous frame's value. Assigning it before this test would
    // leave the arrow showing.
    if (running && !isEngineRunning) Show(EngineArrowIndicator, false); // the hint has done its job
    isEngineRunning = running;
    IndicatorSound(*v);
    // The flag is raised before the routine starts, so the following frames with an empty tank do
    // not start it again.
    if (v->fuelTank.level == 0 && !IsFuelPopUpCoCalled) {
        IsFuelPopUpCoCalled = true;
        StartRoutine("FuelPopUpCo", FuelPopUpCo());
    }
}

void PlayController::OnBtnClick(std::string btnname) {
    if (!command(btnname)) jobCommand(btnname);
}

// Runs a command of the table; false for a name it does not know.
bool PlayController::command(const std::string& name) {
    // Built once and shared by all controllers, so each entry takes the controller as a parameter
    // and captures nothing.
    static const std::map<std::string, std::function<void(PlayController&)>, std::less<>> kTable = {
        {"OnPause", [](PlayController& p) { p.OnPause(); }},
        {"OnResume", [](PlayController& p) { p.OnResume(); }},
        {"Horn", [](PlayController& p) { p.horn(); }},
        {"Weather", [](PlayController& p) { p.weather(); }},
        {"Light", [](PlayController& p) { p.lightCycle(); }},
        {"HazardLight", [](PlayController& p) { p.indicator(3); }},
        {"LeftIndicator", [](PlayController& p) { p.indicator(2); }},
        {"RightIndicator", [](PlayController& p) { p.indicator(1); }},
        {"SideMirrors", [](PlayController& p) { p.mirrorCycle(); }},
        {"EngineStartOrStop",
         [](PlayController& p) {
             Click();
             if (auto* v = p.vehicle()) v->ToggleEngine();
         }},
        {"Drive", [](PlayController& p) { p.gear(+1); }},
        {"Reverse", [](PlayController& p) { p.gear(-1); }},
        {"Control",
         [](PlayController& p) {
             Click();
             // The control section takes the place of the job description here; OnResume swaps
             // them back for the next pause.
             Show(p.ControlSideSection, true);
             Show(p.PauseJobDescriptionSection, false);
         }},
        {"Feedback",
         [](PlayController&) {
             engine::platform::Platform::Current().OpenAddress(std::string(kStoreAddress) + kApplicationId);
         }},
        {"Camera",
         [](PlayController& p) {
             Click();
             p.ChangeCamera(1);
         }},
        {"PlaylistOnOff",
         [](PlayController& p) {
             Click();
             Toggle(p.PlayerListPopUp);
         }},
        {"MiniMapBig",
         [](PlayController& p) {
             Click();
             Toggle(p.MiniMapBig);
         }},
        {"SpeedChangeHolder",
         [](PlayController& p) {
             Click();
             // The text is refreshed before the panel is toggled, so it opens with the truck's
             // current limit.
             p.showMaxSpeed();
             Toggle(p.SpeedChangeHolder);
         }},
    };
    auto it = kTable.find(name);
    if (it == kTable.end()) return false;
    it->second(*this);
    return true;
}

// A sounding horn or weather line is left to finish: changing a playing source's clip would cut it.
void PlayController::horn() {
    engine::AudioSource* source = HornAudioSource.get();
    if (!source || HornClips.empty() || source->IsPlaying()) return;
    // With three clips the pick has to be 0, 1 or 2, as at() throws on an index past the end. The
    // empty list has already returned above.
    int pick = engine().random().Range(0, static_cast<int>(HornClips.size()));
    source->SetClip(HornClips.at(static_cast<std::size_t>(pick)));
    source->Play();
}

void PlayController::weather() {
    engine::AudioSource* source = WeatherAudioSource.get();
    if (source && !source->IsPlaying()) {
        // A PlayerGender other than "Male" gets the female line.
        source->SetClip(GameController::PlayerGender == "Male" ? WeatherMale : WeatherFemale);
        source->Play();
    }
    // Scheduled outside the test above, so the pop-up still comes when the line is already
    // sounding or the scene has no weather source.
    CallLater("WeatherPopUpF", kWeatherPopUpDelay, [this] { WeatherPopUpF(); });
}

void PlayController::WeatherPopUpF() {
    Show(WeatherPopUp, true);
}

// A positive direction is drive; the colours and the beeper treat anything else as reverse.
void PlayController::gear(int direction) {
    kits::vehicle::VehicleController* v = vehicle();
    if (!v) return;
    engine::AudioSource* beeper = ReverseText ? ReverseText->GetComponent<engine::AudioSource>() : nullptr;
    if (direction < 0 && v->ChangingGear()) {
        // A reverse asked for in the middle of a shift is refused with the retry sound.
        if (RetryAgainAudioSource) RetryAgainAudioSource->Play();
        // Leaving before SelectDirection keeps the colours and the beeper on the gear that is
        // still selected.
        return;
    }
    v->SelectDirection(direction);
    Click();
    setColor(DriveText, direction > 0 ? kGreen : kWhite);
    setColor(ReverseText, direction > 0 ? kWhite : kRed);
    // Tested only after the colours are set, so a scene without a beeper still shows the chosen
    // gear.
    if (!beeper) return;
    if (direction > 0)
        beeper->Stop();
    else
        beeper->Play();
}

void PlayController::OnPause() {
    StartRoutine("PauseCo", PauseCo());
}

engine::Routine PlayController::PauseCo() {
    setText(LoadingText, "PAUSING");
    Show(PlayPanel, false);
    Show(LoadingPanel, true);
    kits::vehicle::VehicleController* v = vehicle();
    if (v && isEngineRunning) v->SetSoundStopped(true);
    // From here game time stands still, which is why the wait below counts real time; a game-time
    // wait would not end until resume.
    engine::SetTimeScale(0);
    // The fuel level is stored per truck: an integer CurrentTruck of 3 gives the key
    // "Truck3CurrentFuel". Without a truck or a live game controller nothing is written.
    if (v && GameController::Live())
        engine::prefs::PrefStore::Shared().SetFloat(
            "Truck" + std::to_string(GameController::Live()->GetTruckData("CurrentTruck")) + "CurrentFuel",
            v->fuelTank.level);
    co_await engine::WaitRealtime(kPauseSettleSeconds);
    Show(LoadingPanel, false);
    Show(PausePanel, true);
    // A step of 0 keeps the side but refreshes its label, colours and button layout for the panel
    // just opened.
    ChangeControlSide(0);
}

void PlayController::OnResume() {
    Click();
    Show(PlayPanel, true);
    Show(PausePanel, false);
    Show(PauseJobDescriptionSection, true);
    Show(ControlSideSection, false);
    engine::SetTimeScale(1);
    // The same engine test as in PauseCo, so an engine that is off is not given its sound back.
    if (auto* v = vehicle(); v && isEngineRunning) v->SetSoundStopped(false);
}

} // namespace game
