/*
 * Makes wheels throw dust according to the ground under them, their slip and the vehicle's speed.
 * At the vehicle's start the ground table is reduced to its distinct templates and each wheel gets
 * its own set of emitters; on each physics step the rule turns a wheel's state into a share, which
 * runs one emitter and stops the rest. Ground entry indices tie table, templates and emitters
 * together, so the table read in a step must keep the order it had at the start.
 */
#include "kits/vehicle/WheelDust.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "kits/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleSettings.h"

namespace kits::vehicle {

float DustRule::Share(const GroundMaterial& ground, bool grounded, float slip, float speedKmh) const {
    if (!grounded || ground.particleTemplate.empty() || speedKmh < minimumSpeed) return 0;
    // Either condition is enough: slip above the ground's own limit, or a speed of at least
    // fastSpeed.
    if (slip <= ground.slip && speedKmh < fastSpeed) return 0;
    // With the defaults, 40 km/h gives t = 0.5 and a share of 0.2 + 0.8 × 0.5 = 0.6; from 80 km/h
    // on the share stays 1. A fullSpeed of 0 gives full dust instead of a division by zero.
    float t = fullSpeed > 0 ? std::clamp(speedKmh / fullSpeed, 0.0f, 1.0f) : 1.0f;
    return leastShare + (1.0f - leastShare) * t;
}

void PlaceDustEmitter(engine::Object& emitter, float radius) {
    emitter.SetLocalPosition({0, -radius * 0.8f, -radius * 0.5f});
    emitter.SetLocalEuler({-25, 180, 0}); // the particles leave along +Z: backwards and up
}

DustTemplates DustTemplates::Of(const engine::Engine& engine, const GroundMaterials& table) {
    DustTemplates t;
    // Each entry pushes exactly one index, -1 included, so ofGround can be indexed by the table's
    // own entry numbers.
    for (const GroundMaterial& ground : table.frictions) {
        const std::string& path = ground.particleTemplate;
        if (path.empty()) {
            t.ofGround.push_back(-1);
            continue;
        }
        if (!engine.HasTemplate(path)) {
            engine::log::Warning("Wheel dust: no template {}; that ground throws no dust", path);
            t.ofGround.push_back(-1);
            continue;
        }
        auto at = std::find(t.paths.begin(), t.paths.end(), path);
        // insert returns an iterator that holds even if the vector has reallocated. Entries naming
        // a, b, a end up as 0, 1, 0.
        if (at == t.paths.end()) at = t.paths.insert(t.paths.end(), path);
        t.ofGround.push_back(static_cast<int>(at - t.paths.begin()));
    }
    return t;
}

void WheelDustEmitters::Build(engine::Engine& engine, engine::Object& holder, float radius,
                              const DustTemplates& templates) {
    emitters_.clear();
    ofGround_ = templates.ofGround;
    for (const std::string& path : templates.paths) {
        engine::Object& o = engine.Instantiate(path, &holder);
        PlaceDustEmitter(o, radius);
        // Added even when the instance has no particle system, so that emitter positions keep
        // matching the indices into paths.
        Emitter& e = emitters_.emplace_back();
        if (auto* system = o.GetComponent<engine::ParticleSystem>()) {
            system->emissionEnabled = false;
            e.system = *system;
            // Remembered because Emit overwrites emissionRate; scaling the live value would
            // compound from step to step.
            e.rate = system->emissionRate;
        }
    }
}

void WheelDustEmitters::Emit(int ground, float share) {
    // With no share or no template this is null, which matches no live system, so the loop stops
    // them all.
    engine::ParticleSystem* active = share > 0 ? ForGround(ground) : nullptr;
    for (Emitter& e : emitters_) {
        engine::ParticleSystem* system = e.system.get();
        if (!system) continue;
        system->emissionEnabled = system == active;
        if (system == active) system->emissionRate = e.rate * share;
    }
}

engine::ParticleSystem* WheelDustEmitters::ForGround(int ground) const {
    if (ground < 0 || static_cast<std::size_t>(ground) >= ofGround_.size()) return nullptr;
    int index = ofGround_[static_cast<std::size_t>(ground)];
    return index < 0 ? nullptr : emitters_.at(static_cast<std::size_t>(index)).system.get();
}

bool WheelDustEmitters::Emitting() const {
    for (const Emitter& e : emitters_)
        if (e.system && e.system->IsEmitting()) return true;
    return false;
}

void WheelDust::OnVehicleStart(VehicleController& vehicle) {
    wheels_.clear();
    const VehicleSettingsData& settings = VehicleSettings::Find(engine());
    // Leaves wheels_ empty, which makes OnVehicleStep return at once.
    if (settings.dontUseAnyParticleEffects) return;
    DustTemplates templates = DustTemplates::Of(engine(), *settings.groundMaterials);
    for (const VehicleWheel* w : vehicle.AllWheels()) {
        Wheel& wheel = wheels_.emplace_back();
        wheel.collider = w->collider;
        wheel.dust.Build(engine(), w->collider->object(), w->collider->Radius(), templates);
    }
}

void WheelDust::OnVehicleStep(VehicleController& vehicle) {
    if (wheels_.empty()) return;
    const GroundMaterials& table = *VehicleSettings::Find(engine()).groundMaterials;
    std::vector<const VehicleWheel*> all = vehicle.AllWheels();
    // Wheels are paired by position, so AllWheels must keep its order from the start; the smaller
    // count keeps both lists in range if the number changes.
    std::size_t n = std::min(all.size(), wheels_.size());
    for (std::size_t i = 0; i < n; ++i) {
        const VehicleWheel& w = *all[i];
        float share = w.groundIndex >= 0 && static_cast<std::size_t>(w.groundIndex) < table.frictions.size()
                          ? rule.Share(table.Entry(w.groundIndex), w.grounded, w.totalSlip, vehicle.Speed())
                          : 0.0f;
        wheels_[i].dust.Emit(w.groundIndex, share);
    }
}

engine::ParticleSystem* WheelDust::EmitterFor(const engine::WheelCollider& wheel, int ground) const {
    for (const Wheel& w : wheels_)
        if (w.collider.get() == &wheel) return w.dust.ForGround(ground);
    return nullptr;
}

bool WheelDust::Emitting() const {
    for (const Wheel& w : wheels_)
        if (w.dust.Emitting()) return true;
    return false;
}

} // namespace kits::vehicle
