#include "scenes/templates/SnowSprayTemplate.h"

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "kits/vehicle/GroundMaterials.h"

namespace scenes {

namespace {
// Powder, white with a blue cast: thrown faster and falling sooner than dust, in smaller flakes.
engine::Object& snowSpray(engine::Engine& e, engine::Object* parent) {
    engine::Object& o = e.CreateObject("SnowSpray", parent);
    auto& spray = o.AddComponent<engine::ParticleSystem>();
    spray.emissionEnabled = false; // the wheel turns it on
    spray.emissionRate = 60;
    spray.maxParticles = 90;
    spray.lifetime = 1.1f;
    spray.startSpeed = 3.2f;
    spray.startSize = 0.6f;
    spray.startColor = {0.93f, 0.95f, 1.0f, 0.6f};
    spray.spreadAngle = 40;
    spray.gravityScale = 0.35f;
    return o;
}
} // namespace

void RegisterSnowSprayTemplate(engine::Engine& engine) {
    if (!engine.HasTemplate(kits::vehicle::kSnowSprayTemplate))
        engine.RegisterTemplate(kits::vehicle::kSnowSprayTemplate, snowSpray);
}

} // namespace scenes
