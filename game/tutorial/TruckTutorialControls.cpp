// The tutorial truck's controls: lights, indicators and their tick, mirrors, gear, horn, weather
// line, seat belt, top speed and hand brake.
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "game/drive/Indicators.h"
#include "game/drive/PlayControllerUi.h"
#include "game/state/GameController.h"
#include "game/tutorial/TruckTutorial.h"
#include "kits/vehicle/VehicleController.h"

namespace game {

using namespace drive;
using kits::vehicle::IndicatorMode;

namespace {
constexpr engine::Color kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1}, kWhite{1, 1, 1, 1};
constexpr double kWeatherPopUpDelay = 2;
constexpr float kRampStart = 0.061f, kRampStep = 0.011f, kRampEnd = 1;
} // namespace

// Steps through Off, LowBeam, HighBeam and back to Off; an unexpected state also returns to Off.
// The state and icons advance even without a truck.
void TruckTutorial::lightCycle() {
    Click();
    if (LightState == "Off")
        LightState = "LowBeam";
    else if (LightState == "LowBeam")
        LightState = "HighBeam";
    else
        LightState = "Off";
    // Icons and truck lights both follow these two flags, which cannot both be true, so one icon
    // is shown at a time.
    bool low = LightState == "LowBeam", high = LightState == "HighBeam";
    Show(LightOff, !low && !high);
    Show(LightLowBeam, low);
    Show(LightHighBeam, high);
    if (Truck) {
        Truck->lights.lowBeamOn = low;
        Truck->lights.highBeamOn = high;
    }
}

// Steps through Off, Left, Right, Both and back to Off.
void TruckTutorial::mirrorCycle() {
    Click();
    bool left = false, right = false;
    if (SideMirrorState == "Off") {
        SideMirrorState = "Left";
        left = true;
    } else if (SideMirrorState == "Left") {
        SideMirrorState = "Right";
        right = true;
    } else if (SideMirrorState == "Right") {
        SideMirrorState = "Both";
        left = right = true;
    } else {
        // Reached from "Both" or any unexpected text; both flags are still false, so both mirrors
        // are hidden.
        SideMirrorState = "Off";
    }
    Show(SideMirrorLeft, left);
    Show(SideMirrorRight, right);
}

// The mode is cast unchecked, so the numbers in the command table must match the IndicatorMode
// values.
void TruckTutorial::indicator(int mode) {
    Click();
    if (Truck) ToggleIndicator(*Truck, static_cast<IndicatorMode>(mode));
}

void TruckTutorial::indicatorTick(kits::vehicle::VehicleController& truck) {
    PlayIndicatorTick(truck, IndicatorAudioSource.get());
}

void TruckTutorial::drive() {
    Click();
    setColor(DriveText, kGreen);
    setColor(ReverseText, kWhite);
    if (Truck) {
        // Blocks reverse() until OnFrame sees the speed at or below kStandstillKmh. For a standing
        // truck that is the next frame.
        Truck->canGoReverseNow = false;
        Truck->SelectDirection(+1);
    }
    if (ReverseText)
        if (auto* beeper = ReverseText->GetComponent<engine::AudioSource>()) beeper->Stop();
}

// Ignored without a sound while the truck does not allow reversing.
void TruckTutorial::reverse() {
    if (!Truck || !Truck->canGoReverseNow) return;
    Click();
    setColor(DriveText, kWhite);
    setColor(ReverseText, kRed);
    if (ReverseText)
        if (auto* beeper = ReverseText->GetComponent<engine::AudioSource>()) beeper->Play();
    Truck->SelectDirection(-1);
}

// A sounding horn or weather line is left to finish: changing a playing source's clip would cut it.
void TruckTutorial::horn() {
    engine::AudioSource* source = HornAudioSource.get();
    if (!source || HornClips.empty() || source->IsPlaying()) return;
    int pick = engine().random().Range(0, static_cast<int>(HornClips.size()));
    // The empty list was ruled out above, and at() throws on a bad index instead of reading past
    // the end.
    source->SetClip(HornClips.at(static_cast<std::size_t>(pick)));
    source->Play();
}

void TruckTutorial::weather() {
    engine::AudioSource* source = WeatherAudioSource.get();
    if (source && !source->IsPlaying()) {
        // Any value other than "Male" selects the female clip.
        source->SetClip(GameController::PlayerGender == "Male" ? WeatherMale : WeatherFemale);
        source->Play();
    }
    // Scheduled even when the source is missing or still playing, so each press leads to the
    // pop-up.
    CallLater("WeatherPopUp", kWeatherPopUpDelay, [this] { Show(WeatherPopUp, true); });
}

// Fastens without ever unfastening. There is no check for a playing source, so a repeated press
// sets the clip and plays it again.
void TruckTutorial::seatBelt() {
    IsSeatBeltFastened = true;
    if (SeatbeltImage) SeatbeltImage->color = kGreen;
    if (engine::AudioSource* source = SeatBeltAudioSource.get()) {
        source->SetClip(SeatBeltFastened);
        source->Play();
    }
}

// A press that would leave the selector's range changes nothing.
void TruckTutorial::ChangeTruckSpeed(std::int32_t value) {
    Click();
    std::int32_t step = MaxSpeedStep + value;
    // From step 4, a value of +1 gives step 5 and raises the limit by 10 km/h; another +1 would
    // give 6 and is refused. Testing the truck here keeps the step from moving without the limit.
    if (Truck && value != 0 && step >= 0 && step <= kMaxSpeedSteps) {
        MaxSpeedStep = step;
        Truck->maxspeed += kMaxSpeedStepKmh * static_cast<float>(value);
    }
    showMaxSpeed();
}

void TruckTutorial::OnHandBrakeDown() {
    // A second press without a release restarts the ramp, instead of leaving two routines setting
    // the damping.
    StopRoutine("HandBrakeCo");
    StartRoutine("HandBrakeCo", HandBrakeCo());
    setBrakeLights(true);
}

// The damping rises a step each frame of game time, so the parked truck settles as it would.
engine::Routine TruckTutorial::HandBrakeCo() {
    float damping = kRampStart;
    setDamping(damping);
    // The value is not clamped: from 0.061, 86 steps of 0.011 end at about 1.007, which stops the
    // loop. One step per frame means the duration depends on the frame rate.
    while (damping < kRampEnd) {
        co_await engine::NextFrame();
        damping += kRampStep;
        setDamping(damping);
    }
}

void TruckTutorial::OnHandBrakeUp() {
    // Must come before the damping is reset, or the ramp would overwrite the rest value on its
    // next frame.
    StopRoutine("HandBrakeCo");
    setDamping(kRestDamping);
    setBrakeLights(false);
    if (engine::AudioSource* source = TruckBrakeAudioSource.get()) {
        // Stopping first makes the sound begin again from its start if it is still playing.
        source->Stop();
        source->Play();
    }
}

void TruckTutorial::setDamping(float damping) {
    if (Truck)
        if (auto* body = Truck->GetComponent<engine::Rigidbody>()) body->SetLinearDamping(damping);
}

void TruckTutorial::setBrakeLights(bool on) {
    if (!Truck) return;
    Truck->lights.brakeLightsOn = on;
    // The trailer's brake lights are written just when a trailer light set is present.
    if (Truck->lights.trailerLightsSet) Truck->lights.trailerBrakeLightsOn = on;
}

} // namespace game
