#pragma once
// The rain and snow that fall around the player: two particle emitters kept high above a point (the
// player's camera) so the drops come down all around it, at the rate the weather asks for.
#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "kits/sky/WeatherPreset.h"

namespace kits::sky {

class WeatherParticles {
public:
    static constexpr float kHeight = 14;         // metres above the followed point
    static constexpr float kRainRadius = 14;     // metres round it the rain starts
    static constexpr float kRainLifetime = 1.2f; // seconds: from the emitter to below the camera

    // Makes the "Rain" and "Snow" emitter objects under `parent`.
    void Create(engine::Object& parent);
    void Apply(const WeatherPreset& weather);
    void Follow(const glm::vec3& centre);
    // Drops catch the light of the sky: bright by day, dim at night (`daylight` 0 … 1).
    void Light(float daylight);

    engine::ParticleSystem* Rain() const { return rain_.get(); }
    engine::ParticleSystem* Snow() const { return snow_.get(); }

private:
    static void Configure(engine::ParticleSystem& system, float rate, float windSpeed);

    engine::Ref<engine::ParticleSystem> rain_;
    engine::Ref<engine::ParticleSystem> snow_;
    glm::vec3 upwind_{0.0f};
};

} // namespace kits::sky
