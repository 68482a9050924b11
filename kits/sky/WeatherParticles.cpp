#include "kits/sky/WeatherParticles.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace kits::sky {
namespace {
// Pitching +Z down by 90° makes the emitters shoot straight at the ground.
constexpr glm::vec3 kFacingDown{90, 0, 0};
constexpr engine::Color kRainColor{0.78f, 0.82f, 0.90f, 0.55f};
constexpr engine::Color kSnowColor{1, 1, 1, 0.9f};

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
    // Falls from a wide disc over the player to below the camera in about 1.2 s, drawn as streaks.
    rain.startRadius = kRainRadius;
    rain.startSpeed = 9;
    rain.gravityScale = 1;
    rain.lifetime = kRainLifetime;
    rain.spreadAngle = 4;
    rain.startSize = 0.025f;
    rain.stretch = 0.045f;
    rain.startColor = kRainColor;
    rain.maxParticles = 6000;
    rain_ = rain;

    engine::ParticleSystem& snow = MakeEmitter(parent, "Snow");
    // Drifts down in about 7 s over a circle of some 10 m.
    snow.startSpeed = 1.5f;
    snow.gravityScale = 0.03f;
    snow.lifetime = 7.5f;
    snow.spreadAngle = 70;
    snow.startSize = 0.08f;
    snow.startColor = kSnowColor;
    snow.maxParticles = 7000;
    snow_ = snow;
}

void WeatherParticles::Apply(const WeatherPreset& weather) {
    bool rains = weather.precipitation == Precipitation::Rain;
    bool snows = weather.precipitation == Precipitation::Snow;
    if (auto* rain = rain_.get()) Configure(*rain, rains ? weather.precipitationRate : 0, weather.windSpeed);
    if (auto* snow = snow_.get()) Configure(*snow, snows ? weather.precipitationRate : 0, weather.windSpeed);
    // The wind carries the rain east while it falls: it starts upwind so it lands round the player.
    upwind_ = {-weather.windSpeed * kRainLifetime / 2, 0, 0};
}

void WeatherParticles::Configure(engine::ParticleSystem& system, float rate, float windSpeed) {
    system.emissionRate = rate;
    system.extraVelocity = {windSpeed, 0, 0}; // the emitters' X is the world's east
    if (rate > 0)
        system.Play();
    else
        system.Stop(); // what is in the air still lands
}

void WeatherParticles::Light(float daylight) {
    auto lit = [daylight](engine::Color c) {
        float k = 0.25f + 0.75f * std::clamp(daylight, 0.0f, 1.0f);
        return engine::Color{c.r * k, c.g * k, c.b * k, c.a};
    };
    if (auto* rain = rain_.get()) rain->startColor = lit(kRainColor);
    if (auto* snow = snow_.get()) snow->startColor = lit(kSnowColor);
}

void WeatherParticles::Follow(const glm::vec3& centre) {
    glm::vec3 above = centre + glm::vec3(0, kHeight, 0);
    if (auto* rain = rain_.get()) rain->object().SetPosition(above + upwind_);
    if (auto* snow = snow_.get()) snow->object().SetPosition(above);
}

} // namespace kits::sky
