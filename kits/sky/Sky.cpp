/*
 * Drives the day, the season and the weather, and turns them into light, environment and
 * precipitation. Each frame moves the clock, perhaps picks new weather, updates the ground and
 * then calls refresh, which computes one SkyLighting and hands it to the lights, the renderer and
 * the particles. Setters that change the time or weather call refresh themselves, so their effect
 * does not wait for the next frame. weather_ is dereferenced throughout and must always point to a
 * preset.
 */
#include "kits/sky/Sky.h"

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "kits/sky/Temperature.h"

namespace kits::sky {
namespace {
constexpr double kSecondsPerDay = SkyClock::kSecondsPerDay;

// Snow only falls in winter; everything else may come in any season.
bool Fits(const WeatherPreset& preset, Season season) {
    return preset.precipitation != Precipitation::Snow || season == Season::Winter;
}
} // namespace

void Sky::OnCreate() {
    engine::Object& sunObject = engine().CreateObject("Sun", &object());
    auto& sun = sunObject.AddComponent<engine::Light>();
    sun.type = engine::Light::Type::Directional;
    sun.shadows = engine::Light::Shadows::Soft;
    sun_ = sun;
    engine::Object& moonObject = engine().CreateObject("Moon", &object(), false);
    auto& moon = moonObject.AddComponent<engine::Light>();
    moon.type = engine::Light::Type::Directional;
    moon.shadows = engine::Light::Shadows::Soft;
    moon_ = moon;
    particles_.Create(object());
    // The particles have to exist before weather or light is applied to them, so Create comes
    // first and refresh last.
    particles_.Apply(*weather_);
    refresh();
}

void Sky::OnFrame() {
    double dt = engine().clock().DeltaTime();
    // Stopping the time halts only the clock; the automatic weather and the ground go on.
    if (progress_ == TimeProgress::Running) advanceClock(dt);
    if (automaticWeather_) updateWeather(dt);
    // Comes after the weather choice and before refresh, so the renderer gets the wetness of this
    // frame under the weather now in force.
    ground.Advance(*weather_, dt);
    refresh();
    followPlayer();
}

void Sky::advanceClock(double gameSeconds) {
    // With dayLengthMinutes at 24 a day lasts 1440 game seconds, so each of them moves the clock
    // by 1/1440 of a day, one minute. Lengths below 1 count as 1, which also rules out a division
    // by zero.
    double dayLength = std::max(1.0, double(dayLengthMinutes)) * 60;
    clock_.Advance(gameSeconds * kSecondsPerDay / dayLength);
    if (automaticSeasons_) season_ = SeasonOfDay(clock_.DayOfYear(), SkyClock::IsLeapYear(clock_.Year()));
}

void Sky::SetAutomaticWeather(bool on) {
    // Only switching from off to on restarts the wait; repeating the call while it is on does not
    // put off the next change.
    if (on && !automaticWeather_) sinceWeatherChange_ = 0;
    automaticWeather_ = on;
}

void Sky::updateWeather(double gameSeconds) {
    sinceWeatherChange_ += gameSeconds;
    if (sinceWeatherChange_ < weatherUpdateSeconds) return;
    // Reset to zero instead of subtracting the interval, so a long frame brings one change and not
    // several in a row.
    sinceWeatherChange_ = 0;
    pickNextWeather();
}

void Sky::pickNextWeather() {
    std::vector<const WeatherPreset*> candidates;
    // The current weather is left out by address, so every pick is a real change; this relies on
    // weather_ pointing into the same list.
    for (const auto& preset : WeatherPresets())
        if (&preset != weather_ && Fits(preset, season_)) candidates.push_back(&preset);
    if (candidates.empty()) return;
    // Going through the name reuses ChangeWeather, which also updates the particles and the
    // lighting.
    ChangeWeather(candidates.at(std::size_t(engine().random().Range(0, int(candidates.size()))))->name);
}

void Sky::SetDateTime(int year, int dayOfYear, int hour, int minute, int second) {
    clock_.Set(year, dayOfYear, hour, minute, second);
    // The season follows the new date even when automatic seasons are off.
    season_ = SeasonOfDay(clock_.DayOfYear(), SkyClock::IsLeapYear(clock_.Year()));
    refresh();
}

void Sky::SetSeason(Season season) {
    // With automatic seasons on, the next clock step replaces this value by the season of the
    // date.
    season_ = season;
}

bool Sky::ChangeWeather(std::string_view presetName) {
    const WeatherPreset* preset = FindWeatherPreset(presetName);
    // An unknown name leaves the current weather as it was.
    if (!preset) {
        engine::log::Warning("Sky: there is no weather preset named '{}'", presetName);
        return false;
    }
    weather_ = preset;
    particles_.Apply(*weather_);
    refresh();
    return true;
}

float Sky::Temperature() const {
    return TemperatureCelsius(season_, clock_.Hours(), CurrentWeather());
}

std::string Sky::CurrentTemperatureText() const {
    return TemperatureText(Temperature());
}

void Sky::AttachPlayer(engine::Object& target, engine::Camera* camera) {
    target_ = target;
    // The camera may be null; followPlayer then uses the target.
    camera_ = camera;
    followPlayer();
}

void Sky::refresh() {
    // Computed first because everything below reads lighting_. The lights come before the
    // environment, which asks LightingLight for the one that is active.
    lighting_ = SkyLighting::Compute(solar.TowardsSun(clock_.DayOfYear(), clock_.Hours()), *weather_);
    applyToSunLight();
    applyToEnvironment();
    particles_.Light(lighting_.daylight);
}

namespace {
// A light shines along its +Z, away from what it stands for.
void shineFrom(engine::Light& light, const glm::vec3& towards) {
    glm::vec3 shine = -towards;
    // Looking straight up or down, the direction is parallel to the Y axis, which then cannot
    // serve as up; beyond 0.999 the Z axis takes its place.
    glm::vec3 up = std::abs(shine.y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    light.object().LookAt(light.object().Position() + shine, up);
}
} // namespace

void Sky::applyToSunLight() {
    engine::Light* sun = sun_.get();
    // Without the sun the moon is not updated either.
    if (!sun) return;
    shineFrom(*sun, lighting_.towardsSun);
    sun->color = lighting_.sunColor;
    sun->intensity = lighting_.sunIntensity;
    // Only the light that is up casts shadows, so the night pays for one shadow map, not two.
    bool moonUp = lighting_.moonIntensity > lighting_.sunIntensity;
    // The comparison is strict, so equal intensities, such as both at 0, leave the sun as the
    // shadow light.
    sun->shadows = moonUp ? engine::Light::Shadows::Off : engine::Light::Shadows::Soft;
    if (engine::Light* moon = moon_.get()) {
        shineFrom(*moon, lighting_.towardsMoon);
        moon->color = lighting_.moonColor;
        moon->intensity = lighting_.moonIntensity;
        // This active flag is also what LightingLight reads to choose between the two.
        moon->object().SetActive(moonUp);
    }
}

engine::Light* Sky::LightingLight() const {
    engine::Light* moon = moon_.get();
    return moon && moon->object().ActiveSelf() ? moon : sun_.get();
}

void Sky::applyToEnvironment() const {
    engine::Renderer* renderer = engine::Renderer::Of(engine());
    // The sky also works without a renderer: time, weather and temperature do not depend on one.
    if (!renderer) return;
    engine::Environment& env = renderer->environment();
    env.skyColor = lighting_.skyColor;
    env.horizonColor = lighting_.horizonColor;
    env.groundColor = lighting_.groundColor;
    env.ambientColor = lighting_.ambientColor;
    env.ambientIntensity = lighting_.ambientIntensity;
    env.exposure = lighting_.exposure;
    env.fog.enabled = lighting_.fogEnabled;
    env.fog.mode = engine::Environment::FogMode::Exp2;
    env.fog.density = lighting_.fogDensity;
    env.fog.color = lighting_.fogColor;
    // Has to be the light whose shadows are on, so it is chosen by the same moon state set in
    // applyToSunLight.
    env.sun = LightingLight();
    env.wetness = ground.Value();
}

void Sky::followPlayer() {
    // The camera wins over the target because precipitation must surround the viewpoint; with
    // neither, the particles stay where they are.
    if (engine::Camera* camera = camera_.get())
        particles_.Follow(camera->object().Position());
    else if (engine::Object* target = target_.get())
        particles_.Follow(target->Position());
}

void Sky::Describe(nlohmann::json& out) const {
    out["year"] = Year();
    out["dayOfYear"] = DayOfYear();
    out["timeOfDay"] = TimeOfDay();
    out["season"] = std::string(SeasonName(season_));
    out["weather"] = CurrentWeather().name;
    out["temperature"] = CurrentTemperatureText();
    // Comes from the last refresh, whereas the temperature above is worked out at the time of the
    // call.
    out["sunElevation"] = lighting_.sunElevation;
    out["wetness"] = ground.Value();
}

} // namespace kits::sky
