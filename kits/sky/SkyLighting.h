#pragma once
// The light of the sky at one moment, as plain values: the sun, the ambient light, the colours of the
// sky dome and the fog. Worked out from where the sun stands and the weather; the sky component hands
// it to the renderer's environment.
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "kits/sky/WeatherPreset.h"

namespace kits::sky {

struct SkyLighting {
    glm::vec3 towardsSun{0, 1, 0}; // unit vector from the ground to the sun
    float sunElevation = 90;       // degrees
    engine::Color sunColor{1, 1, 1, 1};
    float sunIntensity = 1;
    // The moon stands across the sky from the sun and lights the night a little.
    glm::vec3 towardsMoon{0, 1, 0};
    engine::Color moonColor{0.62f, 0.70f, 0.95f, 1};
    float moonIntensity = 0;
    engine::Color skyColor{0.45f, 0.62f, 0.87f, 1};
    engine::Color horizonColor{0.75f, 0.82f, 0.90f, 1};
    engine::Color groundColor{0.35f, 0.33f, 0.30f, 1};
    engine::Color ambientColor{0.4f, 0.4f, 0.4f, 1};
    float ambientIntensity = 1;
    bool fogEnabled = false;
    float fogDensity = 0;
    engine::Color fogColor{0.75f, 0.78f, 0.82f, 1};
    float exposure = 1; // 1 by day, more at night as the eye adapts
    float daylight = 1; // 0.25 deep night … 1 full day: how lit the air (fog, rain) is

    static SkyLighting Compute(const glm::vec3& towardsSun, const WeatherPreset& weather);
};

} // namespace kits::sky
