#pragma once
// The sky and the driving screen's time and weather panel and report panel, wired as the driving scene
// wires them. A second drive is a second screen on the same preference store.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/FindButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/world/DaySeasonWeatherSystem.h"
#include "game/world/WeatherReport.h"
#include "kits/sky/Sky.h"

namespace test {

struct DaySeasonWeatherScreen {
    DaySeasonWeatherScreen();
    void RunFor(double seconds) {
        for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i)
            engine.Frame(1 / 60.0);
    }
    // Clicks the operable button bound to DaySeasonWeatherSystem.operation(argument), as a player would.
    bool Press(std::string_view operation, std::optional<std::string_view> argument = std::nullopt) {
        engine::Button* button = engine::FindButton(engine, "DaySeasonWeatherSystem", operation, argument);
        return button && button->Click();
    }
    engine::Button& Button(const std::string& name) { return *buttons.at(name); }
    bool Shown(const char* name) const { return engine.FindAny(name)->ActiveInHierarchy(); }
    // The object's own flag: an indicator is "on" even while its panel is hidden.
    bool On(const char* name) const { return engine.FindAny(name)->ActiveSelf(); }
    bool Interactable(const std::string& name) { return Button(name).Interactable(); }
    void ShowReport(bool shown) { reportPanel.SetActive(shown); }

    engine::Engine engine;
    kits::sky::Sky& sky = engine.CreateObject("Sky").AddComponent<kits::sky::Sky>();
    engine::Object& screen = engine.CreateObject("DrivingPanel");
    engine::Object& popUp = engine.CreateObject("TimeOfDayAndWeatherPopUp", &screen, false);
    engine::Object& changingTime = engine.CreateObject("ChangingTimeOfDayPanel", &popUp, false);
    engine::Object& changingWeather = engine.CreateObject("ChangingWeatherPanel", &popUp, false);
    engine::Object& reportPanel = engine.CreateObject("WeatherReportPanel", &screen, false);
    game::DaySeasonWeatherSystem& system = screen.AddComponent<game::DaySeasonWeatherSystem>();
    game::WeatherReport& report = reportPanel.AddComponent<game::WeatherReport>();
    std::map<std::string, engine::Button*> buttons;
    std::vector<std::string> sounds;

private:
    engine::Button& addButton(engine::Object& parent, const std::string& name);
    void buildPanel();
    void buildReport();
};

} // namespace test
