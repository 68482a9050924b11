#pragma once
// The small report panel of the driving screen: day or night, the weather, the season and the
// temperature the sky holds, read afresh each time the panel is shown and blanked when it is hidden.
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/services/PlayGameSoundEffect.h"

namespace game {

class WeatherReport : public engine::Component {
public:
    engine::Ref<engine::Object> TimeOfDay_Day, TimeOfDay_Night;
    engine::Ref<engine::Object> Weather_ClearSky, Weather_Clouds, Weather_Fog, Weather_Snow, Weather_Rain,
        Weather_Storm;
    engine::Ref<engine::Object> Season_Spring, Season_Summer, Season_Winter, Season_Autumn;
    engine::Ref<engine::Text> TemperatureText;

    using Indicator = engine::Ref<engine::Object> WeatherReport::*;

    // Plays a sound effect by name; the game's audio controller unless a test listens instead.
    std::function<void(std::string_view)> PlaySoundEffect = PlayGameSoundEffect;

    void OnCreate() override { Blank(); }
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Blank(); }

private:
    void Blank();
    void Refresh();
    void show(Indicator indicator) const;
};

} // namespace game
