#include "scenes/templates/EffectTemplates.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Color.h"
#include "engine/render/ParticleSystem.h"
#include "kits/vehicle/GroundMaterials.h"

namespace scenes {

namespace {
// What a tyre throws up from loose ground; the wheel switches the emission on and scales it.
struct Spray {
    const char* name;
    float rate, lifetime, speed, size;
    engine::Color color;
    float spread, gravity;
};

// A pale brown cloud that spreads and hangs behind the wheel for a moment, then settles.
constexpr Spray kDust{"WheelDust", 45, 1.8f, 2.2f, 0.9f, {0.66f, 0.57f, 0.43f, 0.45f}, 35, 0.04f};
// Powder, white with a blue cast: thrown faster and falling sooner than dust, in smaller flakes.
constexpr Spray kSnow{"SnowSpray", 60, 1.1f, 3.2f, 0.6f, {0.93f, 0.95f, 1.0f, 0.6f}, 40, 0.35f};

engine::Object& make(engine::Engine& e, engine::Object* parent, const Spray& look) {
    engine::Object& o = e.CreateObject(look.name, parent);
    auto& spray = o.AddComponent<engine::ParticleSystem>();
    spray.emissionEnabled = false;
    spray.emissionRate = look.rate;
    spray.maxParticles = 90;
    spray.lifetime = look.lifetime;
    spray.startSpeed = look.speed;
    spray.startSize = look.size;
    spray.startColor = look.color;
    spray.spreadAngle = look.spread;
    spray.gravityScale = look.gravity;
    return o;
}

void registerSpray(engine::Engine& engine, const char* path, const Spray& look) {
    if (engine.HasTemplate(path)) return;
    engine.RegisterTemplate(path, [&look](engine::Engine& e, engine::Object* parent) -> engine::Object& {
        return make(e, parent, look);
    });
}
} // namespace

void RegisterEffectTemplates(engine::Engine& engine) {
    registerSpray(engine, kits::vehicle::kWheelDustTemplate, kDust);
    registerSpray(engine, kits::vehicle::kSnowSprayTemplate, kSnow);
}

} // namespace scenes
