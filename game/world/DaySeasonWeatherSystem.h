#pragma once
// The driving screen's time and weather panel: the player picks one of four times of day and one of
// eight weathers, the choice is stored and put on the sky, and on a first drive the panel opens once by
// itself to show that the choice exists.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/PlayGameSoundEffect.h"

namespace kits::sky {
class Sky;
}

namespace game {

class DaySeasonWeatherSystem : public engine::Component {
public:
    engine::Ref<engine::Object> ChangingTimeOfDayPanel, ChangingWeatherPanel;
    engine::Ref<engine::Image> TimeOfDayImg, WeatherImg;
    engine::Color NormalColor = engine::colors::White;
    engine::Color SelectedColor{1.0f, 0.8f, 0.2f, 1.0f};
    std::vector<engine::Ref<engine::Button>> TimeOfDayBtns; // each named with its time of day
    std::vector<engine::Ref<engine::Button>> WeatherBtns;   // each named with its weather
    engine::Ref<engine::Object> TimeOfDayAndWeatherPopUp;
    bool CanShowAdTimeOfDay = false;
    bool CanShowAdWeather = false;

    // Plays a sound effect by name; the game's audio controller unless a test listens instead.
    std::function<void(std::string_view)> PlaySoundEffect = PlayGameSoundEffect;

    // "Noon", "Sunset", "Night" or "Sunrise"; anything else stores and sets nothing.
    void ChangeDayNight(std::string timeofday);
    // "Clear", "LightClouds", "MediumClouds", "HeavyClouds", "Foggy", "LightRain", "HeavyRain" or
    // "RainStorm"; anything else stores and sets nothing.
    void ChangeWeather(std::string weather);
    void SetUp();
    void OpenClosePopUp(bool IsOpen);
    void TimeOfDayImageSet();
    void WeatherImageSet();
    void PlayBtnSfx();

    // The two tables on their own, for whoever else puts the stored choice on the sky while a scene
    // loads. False, leaving the sky as it is, for a value outside the table.
    static bool SetSkyTimeOfDay(kits::sky::Sky& sky, std::string_view timeofday);
    static bool SetSkyWeather(kits::sky::Sky& sky, std::string_view weather);

    void OnStart() override;

private:
    // What differs between the two kinds of change; the steps are the same.
    struct ChangeKind {
        bool DaySeasonWeatherSystem::*appliedOnce;
        engine::Ref<engine::Object> DaySeasonWeatherSystem::*changingPanel;
        std::vector<engine::Ref<engine::Button>> DaySeasonWeatherSystem::*buttons;
        const char* prefKey;
        bool (DaySeasonWeatherSystem::*apply)(const std::string& value) const;
    };

    engine::Routine ChangeCo(ChangeKind kind, std::string value);
    bool applyTimeOfDay(const std::string& timeofday) const;
    bool applyWeather(const std::string& weather) const;
    static bool knownTimeOfDay(std::string_view timeofday);
    static bool knownWeather(std::string_view weather);
    void selectTab(engine::Image* selected, engine::Image* other) const;
    kits::sky::Sky* sky() const;
};

} // namespace game
