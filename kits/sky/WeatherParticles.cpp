#include "kits/sky/WeatherParticles.h"

#include "engine/core/Engine.h"

namespace kits::sky {
namespace {
// Pitching +Z down by 90° makes the emitters shoot straight at the ground.
constexpr glm::vec3 kFacingDown{90, 0, 0};

engine::ParticleSystem& MakeEmitter(engine::Object& parent, const char* name) {
    engine::Object& object = parent.Owner().CreateObject(name, &parent);
    object.SetEuler(kFacingDown);
    auto& system = object.AddComponent<engine::ParticleSystem>();
    system.Stop(true); // nothing falls until a weather asks for it
    system.emissionRate = 0;
    return system;
}
} // namespace

void WeatherParticles::Create(engine::Object& parent) {
    engine::ParticleSystem& rain = MakeEmitter(parent, "Rain");
    // Falls the 20 m in about 1.3 s and spreads some 14 m around the player.
    rain.startSpeed = 10;
    rain.gravityScale = 1;
    rain.lifetime = 1.3f;
    rain.spreadAngle = 35;
    rain.startSize = 0.04f;
    rain.startColor = {0.70f, 0.75f, 0.82f, 0.6f};
    rain.maxParticles = 4000;
    rain_ = rain;

    engine::ParticleSystem& snow = MakeEmitter(parent, "Snow");
    // Drifts down in about 7 s over a circle of some 10 m.
    snow.startSpeed = 1.5f;
    snow.gravityScale = 0.03f;
    snow.lifetime = 7.5f;
    snow.spreadAngle = 70;
    snow.startSize = 0.08f;
    snow.startColor = {1, 1, 1, 0.9f};
    snow.maxParticles = 7000;
    snow_ = snow;
}

void WeatherParticles::Apply(const WeatherPreset& weather) {
    bool rains = weather.precipitation == Precipitation::Rain;
    bool snows = weather.precipitation == Precipitation::Snow;
    if (auto* rain = rain_.get()) Configure(*rain, rains ? weather.precipitationRate : 0, weather.windSpeed);
    if (auto* snow = snow_.get()) Configure(*snow, snows ? weather.precipitationRate : 0, weather.windSpeed);
}

void WeatherParticles::Configure(engine::ParticleSystem& system, float rate, float windSpeed) {
    system.emissionRate = rate;
    system.extraVelocity = {windSpeed, 0, 0}; // the emitters' X is the world's east
    if (rate > 0)
        system.Play();
    else
        system.Stop(); // what is in the air still lands
}

void WeatherParticles::Follow(const glm::vec3& centre) {
    glm::vec3 above = centre + glm::vec3(0, kHeight, 0);
    if (auto* rain = rain_.get()) rain->object().SetPosition(above);
    if (auto* snow = snow_.get()) snow->object().SetPosition(above);
}

} // namespace kits::sky
