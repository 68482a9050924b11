#pragma once
// Drives a vehicle on engine wheel colliders: engine with start, kill and fuel, semi-automatic
// gearbox with per-gear torque curves, clutch, top speed, brakes and hand brake, steering that
// narrows with speed, traction, anti-lock and stability control, anti-roll bars, lights and
// indicators, and the inputs of keyboard, on-screen buttons, tilt or on-screen wheel. Sits on the
// object that carries the vehicle's Rigidbody. Games add their duties through VehicleHook components.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicle/DrivingAids.h"
#include "kits/vehicle/EngineSound.h"
#include "kits/vehicle/FuelTank.h"
#include "kits/vehicle/Gearbox.h"
#include "kits/vehicle/GroundMaterials.h"
#include "kits/vehicle/TorqueCurve.h"
#include "kits/vehicle/VehicleInputs.h"
#include "kits/vehicle/VehicleLights.h"
#include "kits/vehicle/VehicleTypes.h"
#include "kits/vehicle/VehicleWheel.h"

namespace kits::vehicle {

class VehicleHook;

// Inputs the game driver or an autopilot holds; fields left empty keep the player's own input.
struct HeldInputs {
    std::optional<float> gas, brake, steer, handbrake;
    bool Any() const { return gas || brake || steer || handbrake; }
};

class VehicleController : public engine::Component {
public:
    static constexpr float kEngineStartSeconds = 1.0f; // game time from the start request to running
    static constexpr float kSoundStopSeconds = 1.5f;   // real time from a toggle to the sound flag

    // --- wheels (front left, front right, rear left, rear right; extra rear axles after them)
    VehicleWheel FrontLeftWheel, FrontRightWheel, RearLeftWheel, RearRightWheel;
    std::vector<VehicleWheel> ExtraRearWheels;
    std::vector<engine::Ref<engine::Object>> TyreSets; // children 0–3 main wheels, 4… extra rear wheels
    WheelSetup wheelSetup;

    // --- drivetrain
    WheelDrive wheelTypeChoise = WheelDrive::RWD;
    float biasedWheelTorque = 100;         // % of the torque to the rear axle when Biased
    float maxEngineTorque = 20000;         // N·m at a driven wheel in first gear at full torque
    float brakeTorque = 15000;             // N·m per wheel at full brake
    float steerAngle = 35;                 // degrees at standstill
    float highspeedsteerAngle = 8;         // degrees at highspeedsteerAngleAtspeed and above
    float highspeedsteerAngleAtspeed = 90; // km/h
    float steerSpeed = 2.5f;               // steering input units per second the wheels follow
    float maxspeed = 100;                  // top speed, km/h
    EngineCharacter engineCharacter;
    Gearbox gearbox;
    bool semiAutomaticGear = true;
    bool canGoReverseNow = true;
    DrivingAids aids;
    float antiRollFrontHorizontal = 60000; // N per unit of travel difference across the axle
    float antiRollRearHorizontal = 60000;
    float dragCoefficient = 3.5f; // air drag, N per (m/s)²

    // --- the rest of the vehicle
    VehicleLights lights;
    FuelTank fuelTank;
    OnScreenButtons onScreen;
    float wheelSteer = 0;                         // the on-screen steering wheel's value, −1 … 1
    engine::Ref<engine::Object> firstPersonMount; // the driver's eye in the cab
    engine::Ref<engine::Object> wheelCameraMount; // the fixed spots' mount

    // --- engine
    void StartEngine();
    void KillEngine();
    void ToggleEngine();
    // Running at once, with no starter (a vehicle placed with its engine on).
    void RunEngineNow();
    bool EngineRunning() const { return engineRunning_; }
    bool EngineStarting() const { return engineStarting_; }
    bool SoundStopped() const { return soundStopped_; }
    // Silences the engine's sound (true) or lets it be heard again, at once (a pause does this).
    void SetSoundStopped(bool stopped);
    float EngineRpm() const { return engineRpm_; }

    // --- control
    bool canControl = true;
    bool isPlayerVehicle = false; // kept by the player-vehicle registry
    void SetHeldInputs(const HeldInputs& held);
    void ClearHeldInputs() { held_ = {}; }
    const VehicleInputs& Inputs() const { return inputs_; }
    // Drive (+1) or reverse (−1), first gear, as the gear buttons set it.
    void SelectDirection(int direction);
    int CurrentGear() const { return gearbox.Gear(); }
    int Direction() const { return gearbox.Direction(); }
    bool ChangingGear() const { return gearbox.ChangingGear(); }

    // --- readings
    float Speed() const { return speed_; } // km/h, the body's speed
    // Overwrites the speed reading until the next physics step measures it again.
    void SetSpeedValue(float kmh) { speed_ = kmh; }
    float FrontSlip() const { return frontSlip_; }
    float RearSlip() const { return rearSlip_; }
    bool IsSleeping() const;
    const std::vector<TorqueCurve>& EngineTorqueCurves() const { return curves_; }
    engine::Rigidbody* Body() const { return body_.get(); }
    // The four main wheels then the extra rear ones, those that have a collider.
    std::vector<const VehicleWheel*> AllWheels() const;
    bool IsFrontWheel(const engine::WheelCollider& wheel) const;
    bool IsRearWheel(const engine::WheelCollider& wheel) const; // main rear axle only

    // --- set-up
    // Fits tyre set `index`: its models become the wheels and wheel colliders are made for them.
    // Throws std::out_of_range for an index outside the list.
    void FitTyreSet(int index);
    bool WheelsFitted() const { return FrontLeftWheel.collider.get() != nullptr; }
    void SetTrailerLights(engine::Object& lightsHolder);
    // Applies the scene's behaviour type to the vehicle's own wheels.
    void ApplyBehaviour();

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    engine::Routine SoundStoppedCo(bool stopped);
    std::vector<VehicleHook*> hooks() const;
    VehicleWheel makeWheel(engine::Object& model, engine::Object& holder);
    void readInputs(float dt);
    void updateEngine(float dt);
    void driveWheels();
    void steerWheels();
    void brakeWheels();
    void stabilityControl();
    void measureSlips();
    void alignWheelModels();
    void groundAndSkids(float dt);
    float drivenWheelRpm() const;
    void driveWheel(engine::WheelCollider& wheel, float torque);
    void brakeWheel(engine::WheelCollider& wheel, float brake);

    engine::Ref<engine::Rigidbody> body_;
    std::vector<TorqueCurve> curves_;
    VehicleInputs inputs_;
    HeldInputs held_;
    float steerNow_ = 0;
    float speed_ = 0;
    float engineRpm_ = 0;
    float frontSlip_ = 0, rearSlip_ = 0;
    bool engineRunning_ = false;
    bool engineStarting_ = false;
    bool soundStopped_ = false;
    int fittedTyreSet_ = -1;
};

} // namespace kits::vehicle
