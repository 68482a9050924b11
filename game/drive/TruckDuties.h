#pragma once
// The player truck's duties towards the driving screen: the meter's gauges (engine speed and fuel each
// frame, the clutch each physics step) and the engine lamps as the engine starts and stops; and, when
// the scene's PlayController runs a job, the seat-belt check each physics step, the low-fuel warning,
// the empty tank, and the reckless-driving deduction for hard knocks (one at most per second). The
// check scene's panel gets the gauges and lamps only; a scene without a PlayController gets nothing.
#include "engine/core/Ref.h"
#include "kits/vehicle/VehicleHook.h"

namespace game {

class PlayController;

class TruckDuties : public kits::vehicle::VehicleHook {
public:
    static constexpr std::int32_t kRecklessGold = 5;
    static constexpr double kCollisionRearmSeconds = 1; // game time
    static constexpr float kLowFuel = 5;                // litres
    // The fuel gauge shows half the level against the whole capacity.
    static constexpr float kFuelGaugeShare = 0.5f;

    // A knock counts when the relative speed is above this (km/h); authored per truck.
    float minimumCollisionForce = 10;

    bool IsFuelWarning() const { return fuelWarning_; }
    bool IsCollisionArmed() const { return collisionArmed_; }

    void OnVehicleStart(kits::vehicle::VehicleController& vehicle) override;
    void OnVehicleFrame(kits::vehicle::VehicleController& vehicle) override;
    void OnVehicleStep(kits::vehicle::VehicleController& vehicle) override;
    void OnEngineStartRequested(kits::vehicle::VehicleController& vehicle) override;
    void OnEngineKilled(kits::vehicle::VehicleController& vehicle) override;
    void OnEmptyTank(kits::vehicle::VehicleController& vehicle) override;
    void OnCollision(const engine::Collision& collision) override;

private:
    // The scene's PlayController, looked up once; jobController() only when it runs a job.
    PlayController* controller();
    PlayController* jobController();
    void showEngineLamps(PlayController& pc, bool running);

    engine::Ref<PlayController> controller_;
    bool looked_ = false;
    bool fuelWarning_ = false;
    bool collisionArmed_ = true;
};

} // namespace game
