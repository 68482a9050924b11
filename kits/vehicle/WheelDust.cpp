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
    if (slip <= ground.slip && speedKmh < fastSpeed) return 0;
    float t = fullSpeed > 0 ? std::clamp(speedKmh / fullSpeed, 0.0f, 1.0f) : 1.0f;
    return leastShare + (1.0f - leastShare) * t;
}

void PlaceDustEmitter(engine::Object& emitter, float radius) {
    emitter.SetLocalPosition({0, -radius * 0.8f, -radius * 0.5f});
    emitter.SetLocalEuler({-25, 180, 0}); // the particles leave along +Z: backwards and up
}

void WheelDust::OnVehicleStart(VehicleController& vehicle) {
    wheels_.clear();
    emitterOfGround_.clear();
    const VehicleSettingsData& settings = VehicleSettings::Find(engine());
    if (settings.dontUseAnyParticleEffects) return;
    // One emitter per distinct template, shared by the ground entries that name it.
    std::vector<std::string> templates;
    for (const GroundMaterial& ground : settings.groundMaterials->frictions) {
        const std::string& path = ground.particleTemplate;
        if (path.empty()) {
            emitterOfGround_.push_back(-1);
            continue;
        }
        if (!engine().HasTemplate(path)) {
            engine::log::Warning("Wheel dust: no template {}; that ground throws no dust", path);
            emitterOfGround_.push_back(-1);
            continue;
        }
        auto at = std::find(templates.begin(), templates.end(), path);
        if (at == templates.end()) at = templates.insert(templates.end(), path);
        emitterOfGround_.push_back(static_cast<int>(at - templates.begin()));
    }
    for (const VehicleWheel* w : vehicle.AllWheels()) {
        Wheel& wheel = wheels_.emplace_back();
        wheel.collider = w->collider;
        engine::Object& holder = w->collider->object();
        for (const std::string& path : templates) {
            engine::Object& o = engine().Instantiate(path, &holder);
            PlaceDustEmitter(o, w->collider->Radius());
            Emitter e{path, {}, 0};
            if (auto* system = o.GetComponent<engine::ParticleSystem>()) {
                system->emissionEnabled = false;
                e.system = *system;
                e.rate = system->emissionRate;
            }
            wheel.emitters.push_back(std::move(e));
        }
    }
}

void WheelDust::OnVehicleStep(VehicleController& vehicle) {
    if (wheels_.empty()) return;
    const GroundMaterials& table = *VehicleSettings::Find(engine()).groundMaterials;
    std::vector<const VehicleWheel*> all = vehicle.AllWheels();
    std::size_t n = std::min(all.size(), wheels_.size());
    for (std::size_t i = 0; i < n; ++i) {
        const VehicleWheel& w = *all[i];
        Wheel& wheel = wheels_[i];
        int active = -1;
        float share = 0;
        if (w.groundIndex >= 0 && static_cast<std::size_t>(w.groundIndex) < emitterOfGround_.size()) {
            share = rule.Share(table.Entry(w.groundIndex), w.grounded, w.totalSlip, vehicle.Speed());
            if (share > 0) active = emitterOfGround_[static_cast<std::size_t>(w.groundIndex)];
        }
        for (std::size_t k = 0; k < wheel.emitters.size(); ++k) {
            engine::ParticleSystem* system = wheel.emitters[k].system.get();
            if (!system) continue;
            bool on = static_cast<int>(k) == active;
            system->emissionEnabled = on;
            if (on) system->emissionRate = wheel.emitters[k].rate * share;
        }
    }
}

engine::ParticleSystem* WheelDust::EmitterFor(const engine::WheelCollider& wheel, int ground) const {
    if (ground < 0 || static_cast<std::size_t>(ground) >= emitterOfGround_.size()) return nullptr;
    int index = emitterOfGround_[static_cast<std::size_t>(ground)];
    if (index < 0) return nullptr;
    for (const Wheel& w : wheels_)
        if (w.collider.get() == &wheel) return w.emitters.at(static_cast<std::size_t>(index)).system.get();
    return nullptr;
}

bool WheelDust::Emitting() const {
    for (const Wheel& w : wheels_)
        for (const Emitter& e : w.emitters)
            if (e.system && e.system->IsEmitting()) return true;
    return false;
}

} // namespace kits::vehicle
