// The controller's work in each physics step and frame: inputs, engine and gearbox, the wheels'
// torque, steering and brakes, the driving aids, the tyres on their ground, and the visible wheels.
#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "kits/vehicle/AntiRollBar.h"
#include "kits/vehicle/SkidMarks.h"
#include "kits/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleHook.h"
#include "kits/vehicle/VehicleSettings.h"
#include "kits/vehicle/WheelTorque.h"

namespace kits::vehicle {

namespace {
// Moves at most one step towards the target and stops on it, so it cannot overshoot and swing to
// and fro.
float approach(float from, float to, float step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}
} // namespace

// Builds a fresh set of inputs each step and stores it whole at the end; only the steering carries
// over, through steerNow_. The later stages read inputs_, so this has to run before them.
void VehicleController::readInputs(float dt) {
    VehicleInputs in;
    in.boost = 1.0f;
    // Without control the held inputs are ignored as well, so an autopilot needs canControl too.
    // Everything stays at zero and the steering eases back to the centre.
    if (canControl) {
        const engine::Input* input = engine::Input::Of(engine());
        float vertical = input ? input->Axis("Vertical") : 0.0f;
        float steer = input ? input->Axis("Horizontal") : 0.0f;
        switch (VehicleSettings::Find(engine()).mobileController) {
        case MobileInputKind::TouchScreen:
            // Both buttons pressed together cancel out.
            steer += (onScreen.right ? 1.0f : 0.0f) - (onScreen.left ? 1.0f : 0.0f);
            break;
        case MobileInputKind::Tilt:
            steer += input ? input->TiltX() : 0.0f;
            break;
        case MobileInputKind::SteeringWheel:
            steer += wheelSteer;
            break;
        }
        // One axis serves both pedals: 0.6 is gas 0.6 with no brake, and −0.6 is brake 0.6 with no
        // gas. A pressed button counts as full and wins over a weaker axis.
        in.gas = std::max(onScreen.gas ? 1.0f : 0.0f, std::max(vertical, 0.0f));
        in.brake = std::max(onScreen.brake ? 1.0f : 0.0f, std::max(-vertical, 0.0f));
        in.handbrake = onScreen.handbrake ? 1.0f : 0.0f;
        in.steer = steer;
        // The test is for a value being present, so a held 0 also overrides the player and keeps
        // the pedal up.
        if (held_.gas) in.gas = *held_.gas;
        if (held_.brake) in.brake = *held_.brake;
        if (held_.steer) in.steer = *held_.steer;
        if (held_.handbrake) in.handbrake = *held_.handbrake;
    }
    in.gas = std::clamp(in.gas, 0.0f, 1.0f);
    in.brake = std::clamp(in.brake, 0.0f, 1.0f);
    in.handbrake = std::clamp(in.handbrake, 0.0f, 1.0f);
    // At steerSpeed 2.5 and a step of 0.02 s the steering moves 0.05, so centre to full lock takes
    // 0.4 s. Held steering is slowed in the same way.
    steerNow_ = approach(steerNow_, std::clamp(in.steer, -1.0f, 1.0f), steerSpeed * dt);
    in.steer = steerNow_;
    // Fuel: a running engine that finds the tank empty stops.
    if (fuelTank.Empty() && engineRunning_) {
        // Clears the running flag, so the hooks below are told once when the tank runs dry and not
        // again in each following step.
        KillEngine();
        for (VehicleHook* h : hooks())
            h->OnEmptyTank(*this);
    }
    // KillEngine zeroes the gas in inputs_, but that is replaced by this copy two lines down, so
    // the copy needs it as well.
    if (!engineRunning_) in.gas = 0.0f;
    in.clutch = gearbox.ChangingGear() ? 1.0f : 0.0f;
    inputs_ = in;
}

// Averages the absolute wheel speeds, so reversing counts like driving forward. AWD and BIASED
// take both axles; the extra rear wheels are left out, and with no collider the result is 0.
float VehicleController::drivenWheelRpm() const {
    float sum = 0.0f;
    int count = 0;
    auto add = [&](const VehicleWheel& w) {
        if (!w.collider) return;
        sum += std::fabs(w.collider->Rpm());
        ++count;
    };
    if (wheelTypeChoise != WheelDrive::RWD) {
        add(FrontLeftWheel);
        add(FrontRightWheel);
    }
    if (wheelTypeChoise != WheelDrive::FWD) {
        add(RearLeftWheel);
        add(RearRightWheel);
    }
    return count ? sum / static_cast<float>(count) : 0.0f;
}

void VehicleController::updateEngine(float dt) {
    float wheelRpm = drivenWheelRpm();
    // Worked out before the gearbox may shift below, so in the step of a shift this still belongs
    // to the gear that was engaged.
    float geared = gearbox.EngineRpm(wheelRpm, gearbox.Gear());
    constexpr float kTwoPi = 6.2831853f;
    // Wheel speed as the body's motion implies it: 36 km/h is 10 m/s, which on a 0.5 m radius is
    // about 191 rpm. The gearbox is fed this value, so driven wheels spinning on the spot do not
    // drive its shifts.
    float roadRpm = speed_ / 3.6f / (kTwoPi * std::max(wheelSetup.radius, 0.1f)) * 60.0f;
    if (semiAutomaticGear) gearbox.Update(roadRpm, engineCharacter, inputs_.gas, dt);
    float target = 0.0f;
    if (engineRunning_) {
        // Pulling away the clutch slips, so the engine revs with the pedal before the wheels follow.
        float slipping =
            engineCharacter.minRpm + inputs_.gas * (engineCharacter.peakTorqueRpm - engineCharacter.minRpm);
        // With minRpm 800, peakTorqueRpm 1600 and half gas, slipping is 1200, which wins over a
        // geared 900. During a gear change the wheels are left out, and the gas lifts the engine
        // by 300 at most.
        target = gearbox.ChangingGear() ? engineCharacter.minRpm + inputs_.gas * 300.0f
                                        : std::max(geared, slipping);
        target = std::min(target, engineCharacter.maxRpm);
    } else if (engineStarting_) {
        target = engineCharacter.minRpm * 0.5f;
    }
    // Closes a share of the gap each step, 16% at 0.02 s, so the revs also fade out gradually
    // after a kill. The clamp stops a long step from overshooting.
    engineRpm_ += (target - engineRpm_) * std::clamp(dt * 8.0f, 0.0f, 1.0f);
}

void VehicleController::driveWheel(engine::WheelCollider& wheel, float torque) {
    // Traction control trims the torque first; the engine's own limits then work on what is left.
    torque = TractionControlled(*this, wheel, torque, 0.25f);
    wheel.SetMotorTorque(EngineDriveTorque(*this, torque, WheelRpmToSpeed(wheel, object().LossyScale().y)));
}

void VehicleController::driveWheels() {
    float full = maxEngineTorque;
    float front = 0.0f, rear = 0.0f;
    switch (wheelTypeChoise) {
    case WheelDrive::FWD:
        front = full;
        break;
    case WheelDrive::RWD:
        rear = full;
        break;
    case WheelDrive::AWD:
        front = rear = full;
        break;
    case WheelDrive::BIASED:
        // With 70% to the rear and 20000 in full, a front wheel gets 6000 and a rear wheel 14000,
        // whereas AWD gives both axles the full figure.
        front = full * (100.0f - biasedWheelTorque) / 100.0f;
        rear = full * biasedWheelTorque / 100.0f;
        break;
    }
    for (VehicleWheel* w : {&FrontLeftWheel, &FrontRightWheel})
        if (w->collider) driveWheel(*w->collider, front);
    for (VehicleWheel* w : {&RearLeftWheel, &RearRightWheel})
        if (w->collider) driveWheel(*w->collider, rear);
    // Wheels without engine torque are still passed a zero, so their motor torque is written in
    // every step as well.
    for (VehicleWheel& w : ExtraRearWheels)
        if (w.collider) driveWheel(*w.collider, w.applyEngineTorque ? full : 0.0f);
}

void VehicleController::steerWheels() {
    // At 45 km/h with the limit at 90, t is 0.5 and the lock is 35 + (8 − 35) × 0.5 = 21.5
    // degrees. Above the limit the clamp holds it at the narrow angle.
    float t = std::clamp(speed_ / std::max(highspeedsteerAngleAtspeed, 1.0f), 0.0f, 1.0f);
    float angle = steerAngle + (highspeedsteerAngle - steerAngle) * t;
    for (VehicleWheel* w : {&FrontLeftWheel, &FrontRightWheel})
        if (w->collider) w->collider->SetSteerAngle(inputs_.steer * angle);
}

void VehicleController::brakeWheel(engine::WheelCollider& wheel, float brake) {
    wheel.SetBrakeTorque(AntiLockBraked(*this, wheel, brake));
}

void VehicleController::brakeWheels() {
    float pedal = std::clamp(inputs_.brake, 0.0f, 1.0f);
    // Hand brake torque goes straight to the colliders and not through brakeWheel, so anti-lock
    // does not ease it and the rear wheels can lock.
    if (inputs_.handbrake > 0.5f) {
        // The hand brake holds the rear axle; the other wheels keep what they had.
        for (VehicleWheel* w : {&RearLeftWheel, &RearRightWheel})
            if (w->collider) w->collider->SetBrakeTorque(brakeTorque * inputs_.handbrake);
        for (VehicleWheel& w : ExtraRearWheels)
            if (w.collider && w.applyHandbrake) w.collider->SetBrakeTorque(brakeTorque * inputs_.handbrake);
        return;
    }
    for (VehicleWheel* w : {&FrontLeftWheel, &FrontRightWheel})
        if (w->collider) brakeWheel(*w->collider, brakeTorque * pedal);
    // Rear wheels get half the front's torque: at full pedal and 15000 that is 7500 each.
    for (VehicleWheel* w : {&RearLeftWheel, &RearRightWheel})
        if (w->collider) brakeWheel(*w->collider, brakeTorque * pedal / 2.0f);
    for (VehicleWheel& w : ExtraRearWheels)
        if (w.collider && w.applyBrake) brakeWheel(*w.collider, brakeTorque * pedal / 2.0f);
}

void VehicleController::measureSlips() {
    auto sideSlip = [](const VehicleWheel& a, const VehicleWheel& b) {
        float sum = 0.0f;
        for (const VehicleWheel* w : {&a, &b}) {
            engine::WheelHit hit;
            // A wheel off the ground adds nothing but is still counted in the mean, so 0.4 on one
            // side and air on the other gives 0.2.
            if (w->collider && w->collider->GetGroundHit(hit)) sum += hit.sidewaysSlip;
        }
        return sum / 2.0f;
    };
    frontSlip_ = sideSlip(FrontLeftWheel, FrontRightWheel);
    rearSlip_ = sideSlip(RearLeftWheel, RearRightWheel);
}

void VehicleController::stabilityControl() {
    // Cleared first, so that each early return below leaves the flags saying that nothing is being
    // corrected.
    aids.ESPAct = false;
    aids.underSteering = aids.overSteering = false;
    if (!aids.ESP || speed_ < 20.0f) return;
    // Positive when the front slides more than the rear. Slips of 0.5 and −0.2 give 0.3, which is
    // understeer against a threshold of 0.25; the signs of the slips do not matter.
    float difference = std::fabs(frontSlip_) - std::fabs(rearSlip_);
    aids.underSteering = difference > aids.ESPThreshold;
    aids.overSteering = -difference > aids.ESPThreshold;
    if (!aids.underSteering && !aids.overSteering) return;
    engine::Rigidbody* body = body_.get();
    if (!body) return;
    // A positive yaw rate is taken as a right turn, which makes the front left wheel the outer one
    // and the rear right the inner one.
    bool turningRight = body->AngularVelocity().y > 0.0f;
    // Oversteer: brake the outer front wheel; understeer: the inner rear wheel.
    VehicleWheel& wheel = aids.overSteering ? (turningRight ? FrontLeftWheel : FrontRightWheel)
                                            : (turningRight ? RearRightWheel : RearLeftWheel);
    if (!wheel.collider) return;
    aids.ESPAct = true;
    // Adds to the torque the wheel already has, so it must follow brakeWheels, whose pedal braking
    // would overwrite it.
    wheel.collider->SetBrakeTorque(wheel.collider->BrakeTorque() + brakeTorque * aids.ESPStrength);
}

// The order matters: the measured speed feeds the gearbox, the steering lock and stability
// control; the inputs feed the engine, wheels and brakes; and the slips must be fresh when
// stability control compares them. Without a body or fitted wheels the whole step is skipped,
// hooks included.
void VehicleController::OnPhysicsStep() {
    engine::Rigidbody* body = body_.get();
    if (!body || !WheelsFitted()) return;
    float dt = static_cast<float>(engine().clock().FixedDeltaTime());
    speed_ = body->Speed() * 3.6f;
    readInputs(dt);
    updateEngine(dt);
    driveWheels();
    steerWheels();
    brakeWheels();
    measureSlips();
    stabilityControl();
    if (!body->IsKinematic()) {
        if (FrontLeftWheel.collider && FrontRightWheel.collider)
            ApplyAntiRoll(*body, *FrontLeftWheel.collider, *FrontRightWheel.collider,
                          antiRollFrontHorizontal);
        if (RearLeftWheel.collider && RearRightWheel.collider)
            ApplyAntiRoll(*body, *RearLeftWheel.collider, *RearRightWheel.collider, antiRollRearHorizontal);
        glm::vec3 v = body->Velocity();
        // Drag points against the motion and grows with the square of speed: at 20 m/s and a
        // coefficient of 3.5 it is 1400 N.
        body->AddForce(-v * glm::length(v) * dragCoefficient);
    }
    // Comes after readInputs, so an engine just stopped by an empty tank draws no more fuel.
    if (engineRunning_) fuelTank.Consume(engineRpm_, dt);
    if (!IsSleeping()) groundAndSkids(dt);
    // Hooks run last and so see the step's finished speed, slips, inputs and ground.
    for (VehicleHook* h : hooks())
        h->OnVehicleStep(*this);
}

void VehicleController::groundAndSkids(float dt) {
    const VehicleSettingsData& settings = VehicleSettings::Find(engine());
    const GroundMaterials& table = *settings.groundMaterials;
    // With no SkidMarks in the scene, or with marks switched off, the wheels still get their
    // ground's grip and damping.
    SkidMarks* marks = settings.dontUseSkidmarks ? nullptr : engine().FindComponent<SkidMarks>();
    engine::Rigidbody& body = *body_;
    auto each = [&](VehicleWheel& w) {
        engine::WheelCollider* wheel = w.collider.get();
        if (!wheel) return;
        engine::WheelHit hit;
        bool grounded = wheel->GetGroundHit(hit);
        w.grounded = grounded;
        w.groundIndex = table.IndexFor(hit, grounded, wheel->object().Position());
        const GroundMaterial& ground = table.Entry(w.groundIndex);
        engine::WheelFrictionCurve forward = wheel->ForwardFriction(), sideways = wheel->SidewaysFriction();
        forward.stiffness = ground.forwardStiffness;
        // A hand brake pulled past 0.75 takes a quarter off the sideways grip of the main rear
        // wheels, so the tail can slide out. Stiffness is set anew from the ground entry each
        // step, so grip returns once it is released.
        float handbrakeGrip = IsRearWheel(*wheel) && inputs_.handbrake > 0.75f ? 0.75f : 1.0f;
        sideways.stiffness = ground.sidewaysStiffness * handbrakeGrip;
        wheel->SetForwardFriction(forward);
        wheel->SetSidewaysFriction(sideways);
        wheel->SetWheelDampingRate(ground.damp);
        float slip = grounded ? std::fabs(hit.forwardSlip) + std::fabs(hit.sidewaysSlip) : 0.0f;
        // Moves 6% of the way to the current slip in a 0.02 s step. The raw slip decides whether a
        // mark is left; this smoothed value sets how dark it is, so a slide fades in.
        w.totalSlip += (slip - w.totalSlip) * std::clamp(dt * 3.0f, 0.0f, 1.0f);
        if (!marks) return;
        // The point is moved ahead by two frames of travel. The returned index links the next mark
        // to this one, and the −1 below ends the track, so a later slide is not joined to it
        // across the gap.
        if (grounded && slip > 0.25f && body.Speed() > 1.0f)
            w.lastSkidmark = marks->AddSkidMark(hit.point + body.Velocity() * 2.0f *
                                                                static_cast<float>(engine::DeltaTime()),
                                                hit.normal, w.totalSlip, w.lastSkidmark);
        else
            w.lastSkidmark = -1;
    };
    for (VehicleWheel* w : {&FrontLeftWheel, &FrontRightWheel, &RearLeftWheel, &RearRightWheel})
        each(*w);
    for (VehicleWheel& w : ExtraRearWheels)
        each(w);
}

void VehicleController::alignWheelModels() {
    // The wheels listed here have a collider, so only the model needs checking.
    for (const VehicleWheel* w : AllWheels()) {
        engine::Object* model = w->model.get();
        if (!model) continue;
        glm::vec3 position;
        glm::quat rotation;
        w->collider->GetWorldPose(position, rotation);
        model->SetPositionAndRotation(position, rotation);
    }
}

void VehicleController::OnFrame() {
    float frame = static_cast<float>(engine::DeltaTime());
    lights.Update(frame, inputs_.brake > 0.1f);
    // Done before the hooks are called, so they find the visible wheels already in place for this
    // frame.
    alignWheelModels();
    // The values are matched by position, so their order has to follow EngineSound's.
    EngineSound sound{engineRpm_,     engineCharacter.maxRpm, inputs_.gas,
                      engineRunning_, engineStarting_,        soundStopped_};
    for (VehicleHook* h : hooks()) {
        h->OnEngineSound(*this, sound);
        h->OnVehicleFrame(*this);
    }
}

} // namespace kits::vehicle
