/*
 * Holds the controller's state changes outside the physics step: switching the engine, taking held
 * inputs, fitting wheels and applying friction presets. Engine changes set flags and tell the
 * hooks, with a named delayed call carrying a start through to running. Fitting a tyre set makes a
 * collider for each wheel model, then applies the behaviour and builds the torque curves, in that
 * order. OnStart does this for a vehicle that has no wheels yet, before the hooks hear that the
 * vehicle has started.
 */
#include "kits/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "kits/vehicle/FrictionPreset.h"
#include "kits/vehicle/VehicleHook.h"
#include "kits/vehicle/VehicleSettings.h"

namespace kits::vehicle {

std::vector<VehicleHook*> VehicleController::hooks() const {
    return object().GetComponents<VehicleHook>();
}

// --- engine

void VehicleController::StartEngine() {
    if (engineRunning_ || engineStarting_) return;
    engineStarting_ = true;
    for (VehicleHook* h : hooks())
        h->OnEngineStartRequested(*this);
    // The call is named so that KillEngine and RunEngineNow can cancel it while the starter is
    // still turning.
    CallLater("EngineRunning", kEngineStartSeconds, [this] {
        engineStarting_ = false;
        engineRunning_ = true;
    });
}

void VehicleController::RunEngineNow() {
    CancelCall("EngineRunning");
    engineStarting_ = false;
    engineRunning_ = true;
}

void VehicleController::KillEngine() {
    // Without this, a start still pending would set the engine running after it had been killed.
    CancelCall("EngineRunning");
    // Read before the flags are cleared, so hooks hear of a kill only when the engine was running
    // or starting.
    bool was = engineRunning_ || engineStarting_;
    engineRunning_ = engineStarting_ = false;
    inputs_.gas = 0;
    if (was)
        for (VehicleHook* h : hooks())
            h->OnEngineKilled(*this);
}

void VehicleController::ToggleEngine() {
    bool stop = engineRunning_ || engineStarting_;
    if (stop)
        KillEngine();
    else
        StartEngine();
    // A second toggle within the wait replaces the first one's pending change, so the sound flag
    // ends up matching the last toggle.
    StopRoutine("SoundStoppedCo");
    StartRoutine("SoundStoppedCo", SoundStoppedCo(stop));
}

engine::Routine VehicleController::SoundStoppedCo(bool stopped) {
    co_await engine::WaitRealtime(kSoundStopSeconds);
    SetSoundStopped(stopped);
}

void VehicleController::SetSoundStopped(bool stopped) {
    soundStopped_ = stopped;
    for (VehicleHook* h : hooks())
        h->OnSoundStoppedChanged(*this, stopped);
}

// --- control

void VehicleController::SetHeldInputs(const HeldInputs& held) {
    // An empty field leaves the value held earlier in place, so successive calls add up;
    // ClearHeldInputs is what lets go of them.
    if (held.gas) held_.gas = std::clamp(*held.gas, 0.0f, 1.0f);
    if (held.brake) held_.brake = std::clamp(*held.brake, 0.0f, 1.0f);
    if (held.steer) held_.steer = std::clamp(*held.steer, -1.0f, 1.0f);
    if (held.handbrake) held_.handbrake = std::clamp(*held.handbrake, 0.0f, 1.0f);
}

void VehicleController::SelectDirection(int direction) {
    if (direction < 0 && !canGoReverseNow) return;
    gearbox.Select(0, direction);
}

bool VehicleController::IsSleeping() const {
    engine::Rigidbody* body = body_.get();
    return body && body->IsSleeping();
}

// The pointers lead into this controller's own members and the ExtraRearWheels vector, so they
// must not be kept across FitTyreSet, which refills that vector.
std::vector<const VehicleWheel*> VehicleController::AllWheels() const {
    std::vector<const VehicleWheel*> all;
    for (const VehicleWheel* w : {&FrontLeftWheel, &FrontRightWheel, &RearLeftWheel, &RearRightWheel})
        if (w->collider) all.push_back(w);
    for (const VehicleWheel& w : ExtraRearWheels)
        if (w.collider) all.push_back(&w);
    return all;
}

bool VehicleController::IsFrontWheel(const engine::WheelCollider& wheel) const {
    return FrontLeftWheel.Get() == &wheel || FrontRightWheel.Get() == &wheel;
}

bool VehicleController::IsRearWheel(const engine::WheelCollider& wheel) const {
    return RearLeftWheel.Get() == &wheel || RearRightWheel.Get() == &wheel;
}

// --- set-up

VehicleWheel VehicleController::makeWheel(engine::Object& model, engine::Object& holder) {
    const VehicleSettingsData& settings = VehicleSettings::Find(engine());
    engine::Object& o = engine().CreateObject(model.Name(), &holder);
    float rest = wheelSetup.suspensionDistance * (1.0f - wheelSetup.targetPosition);
    glm::vec3 local = object().InverseTransformPoint(model.Position());
    // Raises the collider above the model by the travel the spring has at rest: a distance of 0.3
    // with target position 0.5 puts it 0.15 higher, so the wheel hangs back down to where the
    // model was placed.
    o.SetLocalPosition(local + glm::vec3(0, rest, 0));
    auto& wheel = o.AddComponent<engine::WheelCollider>();
    wheel.SetRadius(wheelSetup.radius);
    wheel.SetSuspensionDistance(wheelSetup.suspensionDistance);
    wheel.SetForceAppPointDistance(wheelSetup.forceAppPointDistance);
    engine::Rigidbody* body = body_.get();
    float mass = body ? body->Mass() : 10000.0f;
    wheel.SetMass(settings.useFixedWheelColliders ? mass / 20.0f : wheelSetup.wheelMass);
    // Springs sized for the vehicle's own weight shared by its wheels (a trailer's load rides on top).
    std::size_t count = 4 + ExtraRearWheels.size();
    // For 10000 kg on four wheels each share is 24525 N. The count includes ExtraRearWheels, which
    // therefore has to have its final size before the first wheel is made.
    float share = mass * 9.81f / static_cast<float>(count);
    engine::SuspensionSpring spring;
    spring.spring = share * wheelSetup.springPerShare;
    // Twice the root of spring rate times the mass on one wheel is critical damping; dampingRatio
    // scales it, so 1 settles without bouncing and less lets the body rock.
    spring.damper =
        wheelSetup.dampingRatio * 2.0f * std::sqrt(spring.spring * mass / static_cast<float>(count));
    spring.targetPosition = wheelSetup.targetPosition;
    wheel.SetSpring(spring);
    VehicleWheel w;
    w.collider = &wheel;
    w.model = &model;
    return w;
}

void VehicleController::FitTyreSet(int index) {
    // Both checks come before anything is changed, so a throw leaves the present wheels as they
    // were.
    if (index < 0 || static_cast<std::size_t>(index) >= TyreSets.size())
        throw std::out_of_range(
            fmt::format("{} has no tyre set {} (it has {})", Name(), index, TyreSets.size()));
    engine::Object* set = TyreSets.at(static_cast<std::size_t>(index)).get();
    if (!set || set->ChildCount() < 4)
        throw std::out_of_range(fmt::format("tyre set {} of {} needs four wheel models", index, Name()));
    for (std::size_t i = 0; i < TyreSets.size(); ++i)
        if (auto* s = TyreSets.at(i).get()) s->SetActive(i == static_cast<std::size_t>(index));
    // Looked up before the new holder takes the same name, so the one destroyed is the old one.
    if (engine::Object* old = object().FindChild("Wheel Colliders")) engine().Destroy(*old);
    engine::Object& holder = engine().CreateObject("Wheel Colliders", &object());
    // Fetched here because a set can be fitted before OnStart has run, and makeWheel sizes mass
    // and springs from the body.
    body_ = GetComponent<engine::Rigidbody>();
    std::size_t extras = set->ChildCount() - 4;
    // Filled with empty wheels first so that makeWheel divides the weight by the full number of
    // wheels.
    ExtraRearWheels.assign(extras, VehicleWheel{});
    FrontLeftWheel = makeWheel(set->Child(0), holder);
    FrontRightWheel = makeWheel(set->Child(1), holder);
    RearLeftWheel = makeWheel(set->Child(2), holder);
    RearRightWheel = makeWheel(set->Child(3), holder);
    for (std::size_t i = 0; i < extras; ++i) {
        VehicleWheel w = makeWheel(set->Child(4 + i), holder);
        w.applyEngineTorque = true;
        ExtraRearWheels.at(i) = w;
    }
    fittedTyreSet_ = index;
    ApplyBehaviour();
    float radius = wheelSetup.radius;
    curves_ = gearbox.BuildCurves(engineCharacter, radius);
}

void VehicleController::ApplyBehaviour() {
    const VehicleSettingsData& settings = VehicleSettings::Find(engine());
    auto preset = FrictionPreset::For(settings.behaviorType);
    // Without a preset the wheels keep their friction, and the drive type check below is skipped
    // too.
    if (!preset) return;
    for (const VehicleWheel* w : AllWheels()) {
        engine::WheelCollider& wheel = *w->collider;
        engine::WheelFrictionCurve forward = wheel.ForwardFriction(), sideways = wheel.SidewaysFriction();
        preset->ApplyTo(forward, sideways, wheel);
        wheel.SetForwardFriction(forward);
        wheel.SetSidewaysFriction(sideways);
    }
    if (settings.behaviorType == BehaviourType::Drift && wheelTypeChoise == WheelDrive::FWD) {
        engine::log::Warning(
            "Current behavior mode is ''Drift'', but your vehicle named {} was FWD. You have to "
            "use RWD, AWD, or BIASED to rear wheels. Setting it to *RWD* now. ",
            Name());
        wheelTypeChoise = WheelDrive::RWD;
    }
}

void VehicleController::SetTrailerLights(engine::Object& lightsHolder) {
    lights.SetTrailerLights(lightsHolder.FindChild("BrakeLightHolder"),
                            lightsHolder.FindChild("LeftIndicatorHolder"),
                            lightsHolder.FindChild("RightIndicatorHolder"));
}

void VehicleController::OnStart() {
    body_ = GetComponent<engine::Rigidbody>();
    if (!WheelsFitted() && !TyreSets.empty()) FitTyreSet(0);
    // FitTyreSet builds the curves itself; this serves a vehicle whose wheels were already
    // assigned.
    if (curves_.empty()) curves_ = gearbox.BuildCurves(engineCharacter, wheelSetup.radius);
    for (VehicleHook* h : hooks())
        h->OnVehicleStart(*this);
}

} // namespace kits::vehicle
