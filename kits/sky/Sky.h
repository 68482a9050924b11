#pragma once
// The sky of a scene: a calendar and clock that give the sun its place, the seasons, one of the named
// weathers, and from those the light, sky colours, fog, rain and snow the renderer shows. It stands
// still unless told to run. Without a renderer (headless) it works out exactly the same values.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "kits/sky/GroundWetness.h"
#include "kits/sky/Season.h"
#include "kits/sky/SkyClock.h"
#include "kits/sky/SkyLighting.h"
#include "kits/sky/SolarModel.h"
#include "kits/sky/WeatherParticles.h"
#include "kits/sky/WeatherPreset.h"
#include "kits/sky/WeatherPresets.h"

namespace kits::sky {

enum class TimeProgress {
    None,    // the clock stands still
    Running, // a day passes in dayLengthMinutes of game time
};

class Sky : public engine::Component {
public:
    SolarModel solar;
    float dayLengthMinutes = 24 * 60; // game minutes per sky day while running (24 h: real time)
    float weatherUpdateSeconds = 600; // game seconds between automatic weather changes
    // The ground wets under rain and dries after it; its times can be tuned here.
    GroundWetness ground;

    // --- how the sky moves by itself (by default it does not)
    void SetTimeProgress(TimeProgress mode) { progress_ = mode; }
    TimeProgress GetTimeProgress() const { return progress_; }
    // While on, a running clock moves the season along with the date.
    void SetAutomaticSeasons(bool on) { automaticSeasons_ = on; }
    bool AutomaticSeasons() const { return automaticSeasons_; }
    // While on, the weather changes to another preset every weatherUpdateSeconds.
    void SetAutomaticWeather(bool on);
    bool AutomaticWeather() const { return automaticWeather_; }

    // --- date and time
    // Hour 24 (24:00:00) is the midnight at the end of that day. Sets the season from the date.
    // Throws std::invalid_argument, changing nothing, when a field is out of range.
    void SetDateTime(int year, int dayOfYear, int hour, int minute, int second);
    int Year() const { return clock_.Year(); }
    int DayOfYear() const { return clock_.DayOfYear(); }
    // Hours since midnight, 0..24.
    float TimeOfDay() const { return float(clock_.Hours()); }

    // --- seasons
    Season CurrentSeason() const { return season_; }
    void SetSeason(Season season);

    // --- weather
    // Switches to the named preset; false, changing nothing, when there is none of that name.
    bool ChangeWeather(std::string_view presetName);
    const WeatherPreset& CurrentWeather() const { return *weather_; }

    // --- temperature
    float Temperature() const;
    std::string CurrentTemperatureText() const;

    // --- the player: the sun follows nothing, but the rain and snow fall around the camera (or the
    // target, when there is no camera).
    void AttachPlayer(engine::Object& target, engine::Camera* camera);
    engine::Object* Target() const { return target_.get(); }
    engine::Camera* PlayerCamera() const { return camera_.get(); }

    // --- what the sky shows now
    const SkyLighting& Lighting() const { return lighting_; }
    // How wet the ground is now, 0 … 1.
    float Wetness() const { return ground.Value(); }
    engine::Light* Sun() const { return sun_.get(); }
    engine::Light* Moon() const { return moon_.get(); }
    // The light the world is lit by now: the sun, or the moon once the sun is down.
    engine::Light* LightingLight() const;
    engine::ParticleSystem* Rain() const { return particles_.Rain(); }
    engine::ParticleSystem* Snow() const { return particles_.Snow(); }

    void OnCreate() override;
    void OnFrame() override;
    void Describe(nlohmann::json& out) const override;

private:
    void advanceClock(double gameSeconds);
    void updateWeather(double gameSeconds);
    void pickNextWeather();
    void refresh();
    void applyToSunLight();
    void applyToEnvironment() const;
    void followPlayer();

    SkyClock clock_;
    Season season_ = Season::Winter;                   // of the default date, 1 January
    const WeatherPreset* weather_ = &ClearSkyPreset(); // presets live for the whole run
    TimeProgress progress_ = TimeProgress::None;
    bool automaticSeasons_ = false;
    bool automaticWeather_ = false;
    double sinceWeatherChange_ = 0;
    SkyLighting lighting_;
    WeatherParticles particles_;
    engine::Ref<engine::Light> sun_;
    engine::Ref<engine::Light> moon_;
    engine::Ref<engine::Object> target_;
    engine::Ref<engine::Camera> camera_;
};

} // namespace kits::sky
