#include "scenes/templates/EffectTemplates.h"

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "kits/vehicle/GroundMaterials.h"
#include "scenes/templates/SnowSprayTemplate.h"

namespace scenes {

namespace {
// A pale brown cloud that spreads and hangs behind the wheel for a moment, then settles.
engine::Object& wheelDust(engine::Engine& e, engine::Object* parent) {
    engine::Object& o = e.CreateObject("WheelDust", parent);
    auto& dust = o.AddComponent<engine::ParticleSystem>();
    dust.emissionEnabled = false; // the wheel turns it on
    dust.emissionRate = 45;
    dust.maxParticles = 90;
    dust.lifetime = 1.8f;
    dust.startSpeed = 2.2f;
    dust.startSize = 0.9f;
    dust.startColor = {0.66f, 0.57f, 0.43f, 0.45f};
    dust.spreadAngle = 35;
    dust.gravityScale = 0.04f;
    return o;
}
} // namespace

void RegisterEffectTemplates(engine::Engine& engine) {
    if (!engine.HasTemplate(kits::vehicle::kWheelDustTemplate))
        engine.RegisterTemplate(kits::vehicle::kWheelDustTemplate, wheelDust);
    RegisterSnowSprayTemplate(engine);
}

} // namespace scenes
