#include "kits/sky/SkyLighting.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace kits::sky {
namespace {
using engine::Color;

// The sky's look at three sun heights: deep night, the sun on the horizon, full day.
struct Palette {
    Color sky, horizon, ground, ambient;
    float ambientIntensity;
};
// Night keeps a moonlit floor of light: dark, but the road, the land and the sky line still read.
constexpr Palette kNight{{0.03f, 0.05f, 0.12f, 1},
                         {0.08f, 0.10f, 0.18f, 1},
                         {0.03f, 0.03f, 0.05f, 1},
                         {0.07f, 0.085f, 0.15f, 1},
                         1.0f};
constexpr Palette kTwilight{{0.25f, 0.30f, 0.50f, 1},
                            {0.95f, 0.55f, 0.30f, 1},
                            {0.20f, 0.16f, 0.14f, 1},
                            {0.45f, 0.36f, 0.34f, 1},
                            0.6f};
constexpr Palette kDay{{0.30f, 0.52f, 0.90f, 1},
                       {0.72f, 0.82f, 0.93f, 1},
                       {0.36f, 0.34f, 0.30f, 1},
                       {0.55f, 0.60f, 0.68f, 1},
                       0.8f};
constexpr Color kSunLow{1.0f, 0.50f, 0.25f, 1};
constexpr Color kSunHigh{1.0f, 0.96f, 0.90f, 1};
constexpr float kNightBelow = -12; // degrees: past nautical twilight the sky is dark
constexpr float kDayAbove = 15;
constexpr float kMoonBright = 0.25f;
constexpr Color kAmbientFloor{0.06f, 0.07f, 0.11f, 1};
constexpr float kNightExposure = 0.6f; // how much more the eye takes in at night
constexpr float kMoonLowest = 20;      // degrees: the moon's light comes from at least this high

float Smooth(float from, float to, float x) {
    float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

Palette Blend(const Palette& a, const Palette& b, float t) {
    return {engine::Lerp(a.sky, b.sky, t), engine::Lerp(a.horizon, b.horizon, t),
            engine::Lerp(a.ground, b.ground, t), engine::Lerp(a.ambient, b.ambient, t),
            a.ambientIntensity + (b.ambientIntensity - a.ambientIntensity) * t};
}

Palette PaletteAt(float elevation) {
    if (elevation <= 0) return Blend(kNight, kTwilight, Smooth(kNightBelow, 0, elevation));
    return Blend(kTwilight, kDay, Smooth(0, kDayAbove, elevation));
}

// Clouds wash colour out towards its own grey and take light away.
Color Overcast(Color c, float cover, float dimming) {
    float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    Color washed = engine::Lerp(c, Color{grey, grey, grey, c.a}, cover * 0.8f);
    float keep = 1 - dimming;
    return {washed.r * keep, washed.g * keep, washed.b * keep, c.a};
}
} // namespace

SkyLighting SkyLighting::Compute(const glm::vec3& towardsSun, const WeatherPreset& weather) {
    SkyLighting out;
    out.towardsSun = towardsSun;
    out.sunElevation = glm::degrees(std::asin(std::clamp(towardsSun.y, -1.0f, 1.0f)));
    float e = out.sunElevation;
    float cover = weather.cloudCover, dim = weather.lightDimming;

    out.sunColor = engine::Lerp(kSunLow, kSunHigh, Smooth(0, 25, e));
    out.sunIntensity = Smooth(-1, 8, e) * (1 - 0.75f * cover) * (1 - dim);

    // Fades in as the sun goes down; clouds hide it as they hide the sun.
    glm::vec3 moon = -towardsSun;
    float lowest = std::sin(glm::radians(kMoonLowest));
    if (moon.y < lowest) {
        glm::vec2 flat(moon.x, moon.z);
        float across = std::sqrt(1 - lowest * lowest);
        flat = glm::length(flat) > 1e-4f ? glm::normalize(flat) * across : glm::vec2(0, across);
        moon = {flat.x, lowest, flat.y};
    }
    out.towardsMoon = glm::normalize(moon);
    out.moonIntensity = kMoonBright * Smooth(2, -6, e) * (1 - 0.6f * cover) * (1 - 0.5f * dim);

    Palette p = PaletteAt(e);
    out.skyColor = Overcast(p.sky, cover, dim);
    out.horizonColor = Overcast(p.horizon, cover, dim);
    out.groundColor = Overcast(p.ground, cover, dim * 0.5f);
    // However thick the cloud, the night keeps a floor of light to drive by.
    Color ambient = Overcast(p.ambient, cover, dim * 0.5f);
    out.ambientColor = {std::max(ambient.r, kAmbientFloor.r), std::max(ambient.g, kAmbientFloor.g),
                        std::max(ambient.b, kAmbientFloor.b), 1};
    out.ambientIntensity = p.ambientIntensity;

    out.fogEnabled = weather.fogDensity > 0;
    out.fogDensity = weather.fogDensity;
    // Fog is lit by the same sky: bright by day, dark at night.
    float daylight = 0.25f + 0.75f * Smooth(kNightBelow, kDayAbove, e);
    out.daylight = daylight;
    out.exposure = 1 + kNightExposure * (1 - Smooth(kNightBelow, kDayAbove, e));
    out.fogColor = {weather.fogColor.r * daylight, weather.fogColor.g * daylight,
                    weather.fogColor.b * daylight, 1};
    return out;
}

} // namespace kits::sky
