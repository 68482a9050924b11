#pragma once
// The player truck's duties towards the job in the driving scene: the seat-belt check each physics
// step, the low-fuel warning, the empty tank, and the reckless-driving deduction for hard knocks (one
// at most per second). It serves the scene's PlayController when that controller runs a job; in the
// check scene and the tutorial it does nothing.
#include "engine/core/Ref.h"
#include "kits/vehicle/VehicleHook.h"

namespace game {

class PlayController;

class TruckDuties : public kits::vehicle::VehicleHook {
public:
    static constexpr std::int32_t kRecklessGold = 5;
    static constexpr double kCollisionRearmSeconds = 1; // game time
    static constexpr float kLowFuel = 5;                // litres

    // A knock counts when the relative speed is above this (km/h); authored per truck.
    float minimumCollisionForce = 10;

    bool IsFuelWarning() const { return fuelWarning_; }
    bool IsCollisionArmed() const { return collisionArmed_; }

    void OnVehicleFrame(kits::vehicle::VehicleController& vehicle) override;
    void OnVehicleStep(kits::vehicle::VehicleController& vehicle) override;
    void OnEmptyTank(kits::vehicle::VehicleController& vehicle) override;
    void OnCollision(const engine::Collision& collision) override;

private:
    PlayController* controller();

    engine::Ref<PlayController> controller_;
    bool looked_ = false;
    bool fuelWarning_ = false;
    bool collisionArmed_ = true;
};

} // namespace game
