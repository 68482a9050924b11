// The hand brake (squeal, damping ramp, brake lights), the gas pedal's start hint and the top-speed
// selector.
#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "game/drive/PlayController.h"
#include "game/drive/PlayControllerUi.h"
#include "kits/vehicle/VehicleController.h"

namespace game {

using namespace drive;

namespace {
// Slows the truck by raising the linear damping of its body, and of a coupled trailer, while the
// hand brake is held. A press starts two named routines: one ends the looping squeal once the
// truck is slow, the other ramps the damping. Release stops the ramp and puts the resting damping
// back.
constexpr float kRampStart = 0.05f, kRampStep = 0.1f, kRampEnd = 1;
constexpr double kRampWait = 0.0001; // one frame of game time: the ramp halts while paused
} // namespace

void PlayController::OnHandBrakeDown() {
    auto* v = vehicle();
    if (!v) return;
    engine::AudioSource* source = TruckBrakeAudioSource.get();
    // Below 5 km/h only the squeal is skipped; the damping ramp and the brake lights still follow.
    if (source && v->Speed() >= kSquealFromKmh) {
        if (source->IsPlaying()) source->Stop();
        source->loop = true;
        source->SetClip(HandBrakeClip);
        source->Play();
        // A second press replaces the routine already waiting, so a single one watches the speed.
        StopRoutine("ApplyingBrakeCo");
        StartRoutine("ApplyingBrakeCo", ApplyingBrakeCo());
    }
    StopRoutine("ApplyBreakCo");
    StartRoutine("ApplyBreakCo", ApplyBreakCo());
    setBrakeLights(true);
}

engine::Routine PlayController::ApplyingBrakeCo() {
    co_await engine::WaitUntil([this] {
        auto* v = vehicle();
        // A vanished truck also ends the wait, so the squeal cannot loop on without one.
        return !v || v->Speed() <= kSquealUntilKmh;
    });
    if (engine::AudioSource* source = TruckBrakeAudioSource.get()) {
        if (source->IsPlaying()) source->Stop();
        source->loop = false;
    }
}

engine::Routine PlayController::ApplyBreakCo() {
    float damping = kRampStart;
    // The bodies get 0.15, 0.25 and so on up to 0.95, then 1.05, which ends the loop after ten
    // steps.
    while (damping < kRampEnd) {
        damping += kRampStep;
        if (auto* v = vehicle())
            if (auto* body = v->GetComponent<engine::Rigidbody>()) body->SetLinearDamping(damping);
        setTrailerDamping(damping);
        co_await engine::WaitSeconds(kRampWait);
    }
}

void PlayController::setTrailerDamping(float damping) {
    if (IsTrailerAttached && TrailerRigidBody) TrailerRigidBody->SetLinearDamping(damping);
}

void PlayController::OnHandBrakeUp() {
    // Stopped before the damping is reset; a ramp still running would overwrite the resting value
    // on its next step.
    StopRoutine("ApplyBreakCo");
    if (auto* v = vehicle())
        if (auto* body = v->GetComponent<engine::Rigidbody>()) body->SetLinearDamping(kRestDamping);
    setTrailerDamping(kRestDamping);
    setBrakeLights(false);
    engine::AudioSource* source = TruckBrakeAudioSource.get();
    if (!source) return;
    if (source->IsPlaying()) source->Stop();
    source->loop = false;
    source->SetClip(HandBrakePressureClip);
    source->Play();
}

void PlayController::OnGasPressedCheckIsEngineStart() {
    if (isEngineRunning) {
        if (IsShown(FuelPopUp)) Show(FuelPopUp, false);
        return;
    }
    auto* v = vehicle();
    // With an empty tank the start hint stays hidden, since starting the engine is not what the
    // player needs first.
    if (v && v->fuelTank.level != 0 && !IsShown(EngineArrowIndicator)) Show(EngineArrowIndicator, true);
}

void PlayController::ChangeTruckSpeed(std::int32_t value) {
    Click();
    std::int32_t step = MaxSpeedStep + value;
    auto* v = vehicle();
    // From step 4, +1 gives 5 and adds 10 km/h; another +1 gives 6 and is refused, leaving step
    // and limit unchanged together.
    if (v && value != 0 && step >= 0 && step <= kMaxSpeedSteps) {
        MaxSpeedStep = step;
        v->maxspeed += kMaxSpeedStepKmh * static_cast<float>(value);
    }
    showMaxSpeed();
}

void PlayController::showMaxSpeed() {
    if (auto* v = vehicle()) setText(TruckMaxSpeedText, fmt::format("{}\nKm/h", v->maxspeed));
}

} // namespace game
