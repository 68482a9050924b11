/*
 * Drives a particle system from the engine state and gas input of the vehicle it belongs to. Both
 * are looked up once at creation, and each update does nothing while either is missing.
 */
#include "game/drive/VehicleExhaust.h"

#include "engine/render/ParticleSystem.h"
#include "kits/vehicle/VehicleController.h"

namespace game {

void VehicleExhaust::OnCreate() {
    if (auto* smoke = GetComponent<engine::ParticleSystem>()) SmokeParticle = *smoke;
    if (auto* car = object().GetComponentInParent<kits::vehicle::VehicleController>()) carController = *car;
}

void VehicleExhaust::OnAfterMovement() {
    engine::ParticleSystem* smoke = SmokeParticle.get();
    kits::vehicle::VehicleController* car = carController.get();
    if (!smoke || !car) return;
    if (!car->EngineRunning()) {
        if (smoke->IsPlaying()) smoke->Stop();
        return;
    }
    // Asking first keeps an already playing plume from being started again on each update.
    if (!smoke->IsPlaying()) smoke->Play();
    bool running = car->Inputs().gas >= kRunningGas;
    smoke->maxParticles = running ? maximumParticles : minimumParticles;
    smoke->extraVelocity.z = running ? RunningVelocity : IdleVelocity;
}

} // namespace game
