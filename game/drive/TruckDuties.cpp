#include "game/drive/TruckDuties.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "game/drive/PlayController.h"
#include "kits/vehicle/VehicleController.h"

namespace game {

PlayController* TruckDuties::controller() {
    if (!looked_) {
        looked_ = true;
        PlayController* found = engine().FindComponent<PlayController>();
        if (found && found->BuildsJob) controller_ = *found;
    }
    return controller_.get();
}

void TruckDuties::OnVehicleStep(kits::vehicle::VehicleController& vehicle) {
    PlayController* pc = controller();
    // The check is suspended while the engine is silenced (after a kill, or while paused).
    if (pc && !pc->IsSeatBeltFastened && !vehicle.SoundStopped()) pc->SeatBeltCheck(vehicle.Speed());
}

void TruckDuties::OnVehicleFrame(kits::vehicle::VehicleController& vehicle) {
    PlayController* pc = controller();
    float level = vehicle.fuelTank.level;
    if (!pc || fuelWarning_ || level <= 0 || level > kLowFuel) return;
    fuelWarning_ = true;
    pc->StartFuelWarning();
}

void TruckDuties::OnEmptyTank(kits::vehicle::VehicleController&) {
    PlayController* pc = controller();
    if (!pc) return;
    fuelWarning_ = false;
    pc->OnEmptyTank();
}

void TruckDuties::OnCollision(const engine::Collision& collision) {
    PlayController* pc = controller();
    if (!pc || !collisionArmed_ || collision.relativeSpeed * 3.6f <= minimumCollisionForce) return;
    collisionArmed_ = false;
    pc->RecklessDeduction += kRecklessGold;
    CallLater("RearmCollision", kCollisionRearmSeconds, [this] { collisionArmed_ = true; });
}

} // namespace game
