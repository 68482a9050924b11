/*
 * Mirrors the truck's state on the driving screen and passes its mishaps on to the job. Gauges,
 * lamps and the engine flag follow the truck wherever there is a PlayController; the low fuel
 * warning, empty tank, seat belt check and collision charge also need its BuildsJob flag. Without
 * a PlayController the vehicle callbacks do nothing. Two flags, fuelWarning_ and collisionArmed_,
 * keep a lasting condition from firing again and again.
 */
#include "game/drive/TruckDuties.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "engine/ui/Slider.h"
#include "game/drive/PlayController.h"
#include "game/drive/PlayControllerUi.h"
#include "kits/vehicle/VehicleController.h"

namespace game {

using namespace drive;

PlayController* TruckDuties::controller() {
    if (!looked_) {
        // Set before the search, so a scene without a PlayController is searched once only; one
        // added after the first call is not noticed.
        looked_ = true;
        if (PlayController* found = engine().FindComponent<PlayController>()) controller_ = *found;
    }
    return controller_.get();
}

PlayController* TruckDuties::jobController() {
    PlayController* pc = controller();
    return pc && pc->BuildsJob ? pc : nullptr;
}

void TruckDuties::showEngineLamps(PlayController& pc, bool running) {
    Show(pc.EngineOn, running);
    Show(pc.EngineOff, !running);
}

void TruckDuties::OnVehicleStart(kits::vehicle::VehicleController& vehicle) {
    PlayController* pc = controller();
    if (!pc) return;
    // The tank and the engine are as the scene set them up: the stored fuel, the truck's own engine.
    if (engine::Slider* fuel = pc->FuelSlider.get()) {
        // The maximum goes in ahead of the value, so the level is not held to the slider's old
        // range.
        fuel->SetMaxValue(vehicle.fuelTank.capacity);
        fuel->SetValue(vehicle.fuelTank.level * kFuelGaugeShare);
    }
    if (engine::Slider* rpm = pc->EngineRPMSlider.get()) rpm->SetMaxValue(vehicle.engineCharacter.maxRpm);
    // An engine still starting counts as on, in line with OnEngineStartRequested.
    showEngineLamps(*pc, vehicle.EngineRunning() || vehicle.EngineStarting());
}

void TruckDuties::OnVehicleFrame(kits::vehicle::VehicleController& vehicle) {
    PlayController* pc = controller();
    if (!pc) return;
    float level = vehicle.fuelTank.level;
    if (engine::Slider* rpm = pc->EngineRPMSlider.get()) rpm->SetValue(vehicle.EngineRpm());
    if (engine::Slider* fuel = pc->FuelSlider.get()) fuel->SetValue(level * kFuelGaugeShare);
    // Warns once while some fuel is left; a level of exactly kLowFuel counts, and zero is left to
    // OnEmptyTank, which also clears the flag for the next tank.
    if (!pc->BuildsJob || fuelWarning_ || level <= 0 || level > kLowFuel) return;
    fuelWarning_ = true;
    pc->StartFuelWarning();
}

void TruckDuties::OnVehicleStep(kits::vehicle::VehicleController& vehicle) {
    PlayController* pc = controller();
    if (!pc) return;
    if (engine::Slider* gear = pc->GearSlider.get()) gear->SetValue(vehicle.Inputs().clutch);
    // The check is suspended while the engine is silenced (after a kill, or while paused).
    if (pc->BuildsJob && !pc->IsSeatBeltFastened && !vehicle.SoundStopped())
        pc->SeatBeltCheck(vehicle.Speed());
}

// The lamps and the flag change as the start is asked for; the engine itself runs a second later.
void TruckDuties::OnEngineStartRequested(kits::vehicle::VehicleController&) {
    PlayController* pc = controller();
    if (!pc) return;
    Show(pc->EngineArrowIndicator, false);
    showEngineLamps(*pc, true);
    pc->isEngineRunning = true;
}

void TruckDuties::OnEngineKilled(kits::vehicle::VehicleController&) {
    PlayController* pc = controller();
    if (!pc) return;
    showEngineLamps(*pc, false);
    pc->isEngineRunning = false;
}

void TruckDuties::OnEmptyTank(kits::vehicle::VehicleController&) {
    PlayController* pc = jobController();
    if (!pc) return;
    fuelWarning_ = false;
    pc->OnEmptyTank();
}

void TruckDuties::OnCollision(const engine::Collision& collision) {
    PlayController* pc = jobController();
    // The factor 3.6 turns metres per second into kilometres per hour: 5 becomes 18. A hit exactly
    // at the minimum is not charged.
    if (!pc || !collisionArmed_ || collision.relativeSpeed * 3.6f <= minimumCollisionForce) return;
    // One crash often brings several contacts. Only the first is charged, and hits before the
    // timer rearms the flag neither count nor prolong the wait.
    collisionArmed_ = false;
    pc->RecklessDeduction += kRecklessGold;
    CallLater("RearmCollision", kCollisionRearmSeconds, [this] { collisionArmed_ = true; });
}

} // namespace game
