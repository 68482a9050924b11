/*
 * Puts a chosen time of day and weather on the sky and keeps both choices as preferences. Both
 * kinds of change run through one coroutine, ChangeCo, and a ChangeKind of member pointers tells
 * it which flag, cover panel, buttons, preference key and apply method to use. SetUp runs after a
 * delay, turns off the sky's automatic changes and then applies the stored choices. Two tables
 * translate a choice into sky settings and also decide which values are accepted.
 */
#include "game/world/DaySeasonWeatherSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/prefs/PrefStore.h"
#include "kits/sky/Sky.h"

namespace game {
namespace {
struct TimeOfDaySetting {
    std::string_view value;
    int hour, minute, second;
};
// Night is 24:00 of the day, the midnight at its end.
constexpr TimeOfDaySetting kTimesOfDay[] = {
    {"Noon", 12, 0, 0}, {"Sunset", 17, 45, 0}, {"Night", 24, 0, 0}, {"Sunrise", 8, 0, 0}};
// Every time of day uses this same date, so two choices differ only in their clock time.
constexpr int kYear = 2021;
constexpr int kDayOfYear = 1;

struct WeatherSetting {
    std::string_view value;
    std::string_view preset;
};
// The value is what preferences and button names hold, and only the preset reaches the sky:
// "MediumClouds" asks for "Cloudy 3". Renaming a value leaves choices already stored under the old
// name unmatched.
constexpr WeatherSetting kWeathers[] = {
    {"Clear", "Clear Sky"},      {"LightClouds", "Cloudy 2"}, {"MediumClouds", "Cloudy 3"},
    {"HeavyClouds", "Cloudy 4"}, {"Foggy", "Foggy 1"},        {"LightRain", "Light Rain"},
    {"HeavyRain", "Heavy Rain"}, {"RainStorm", "Storm"},
};

// The cover shows for a second before the change lands and half a second after it.
constexpr double kCoverBeforeSeconds = 1.0;
constexpr double kCoverAfterSeconds = 0.5;
constexpr double kSetUpDelaySeconds = 2.0;

// Gives the end of the table when nothing matches, so callers compare with std::end before reading
// the result.
template <typename Table> auto FindSetting(const Table& table, std::string_view value) {
    return std::find_if(std::begin(table), std::end(table), [&](const auto& s) { return s.value == value; });
}

engine::prefs::PrefStore& Prefs() {
    return engine::prefs::PrefStore::Shared();
}

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.get()) o->SetActive(active);
}
} // namespace

void DaySeasonWeatherSystem::OnStart() {
    CallLater("SetUp", kSetUpDelaySeconds, [this] { SetUp(); });
}

void DaySeasonWeatherSystem::SetUp() {
    if (kits::sky::Sky* s = sky()) {
        // Automatic changes go off before the stored choices are applied, otherwise the sky could
        // drift away from them.
        s->SetTimeProgress(kits::sky::TimeProgress::None);
        s->SetAutomaticSeasons(false);
        s->SetAutomaticWeather(false);
    }
    auto& prefs = Prefs();
    // Defaults fill in missing keys only, so an earlier choice survives and the reads below find a
    // value.
    if (!prefs.HasKey("TimeOfDay")) prefs.SetString("TimeOfDay", "Noon");
    if (!prefs.HasKey("Weather")) prefs.SetString("Weather", "Clear");
    ChangeDayNight(prefs.GetString("TimeOfDay"));
    ChangeWeather(prefs.GetString("Weather"));
    if (!prefs.HasKey("OneTimeDWPopUp")) prefs.SetString("OneTimeDWPopUp", "Yes");
    if (prefs.GetString("OneTimeDWPopUp") == "Yes") {
        // Marked as shown before the panel opens, so a later set-up that finds the stored "No"
        // leaves it closed.
        prefs.SetString("OneTimeDWPopUp", "No");
        OpenClosePopUp(true);
    }
}

void DaySeasonWeatherSystem::ChangeDayNight(std::string timeofday) {
    ChangeKind kind{&DaySeasonWeatherSystem::CanShowAdTimeOfDay,
                    &DaySeasonWeatherSystem::ChangingTimeOfDayPanel, &DaySeasonWeatherSystem::TimeOfDayBtns,
                    "TimeOfDay", &DaySeasonWeatherSystem::applyTimeOfDay};
    // The coroutine takes the value over, because it still needs it after its first wait, when
    // this call has returned.
    StartRoutine("ChangeDayNightCo", ChangeCo(kind, std::move(timeofday)));
}

void DaySeasonWeatherSystem::ChangeWeather(std::string weather) {
    ChangeKind kind{&DaySeasonWeatherSystem::CanShowAdWeather, &DaySeasonWeatherSystem::ChangingWeatherPanel,
                    &DaySeasonWeatherSystem::WeatherBtns, "Weather", &DaySeasonWeatherSystem::applyWeather};
    StartRoutine("ChangeWeatherCo", ChangeCo(kind, std::move(weather)));
}

// The first change of a kind (the stored choice, applied at set-up) lands at once and unseen; every
// later one is covered while it lands, so the player sees the sky switch behind the cover.
engine::Routine DaySeasonWeatherSystem::ChangeCo(ChangeKind kind, std::string value) {
    // Read once at the start, so the cover raised here is also the one lowered at the end: 1
    // second, the change, half a second, 1.5 seconds in all.
    const bool later = this->*kind.appliedOnce;
    if (later) {
        SetActive(this->*kind.changingPanel, true);
        co_await engine::WaitRealtime{kCoverBeforeSeconds};
    }
    // Stored only after the tables accepted the value, so an unknown one such as "Dusk" never
    // overwrites the last good choice.
    if ((this->*kind.apply)(value)) Prefs().SetString(kind.prefKey, value);
    // The button named like the current choice is disabled and the others enabled, so button names
    // must match the table values exactly.
    for (const auto& ref : this->*kind.buttons)
        if (engine::Button* button = ref.get()) button->SetInteractable(button->Name() != value);
    if (!later) {
        this->*kind.appliedOnce = true;
        co_return;
    }
    co_await engine::WaitRealtime{kCoverAfterSeconds};
    SetActive(this->*kind.changingPanel, false);
}

// A known value counts even when the scene has no sky to show it on: it is still stored.
bool DaySeasonWeatherSystem::applyTimeOfDay(const std::string& timeofday) const {
    if (kits::sky::Sky* s = sky()) return SetSkyTimeOfDay(*s, timeofday);
    return knownTimeOfDay(timeofday);
}

bool DaySeasonWeatherSystem::applyWeather(const std::string& weather) const {
    if (kits::sky::Sky* s = sky()) return SetSkyWeather(*s, weather);
    return knownWeather(weather);
}

bool DaySeasonWeatherSystem::knownTimeOfDay(std::string_view timeofday) {
    return FindSetting(kTimesOfDay, timeofday) != std::end(kTimesOfDay);
}

bool DaySeasonWeatherSystem::knownWeather(std::string_view weather) {
    return FindSetting(kWeathers, weather) != std::end(kWeathers);
}

// Works without an instance and checks for a match before touching the sky: "Sunset" sets day 1 of
// 2021 at 17:45:00.
bool DaySeasonWeatherSystem::SetSkyTimeOfDay(kits::sky::Sky& sky, std::string_view timeofday) {
    auto setting = FindSetting(kTimesOfDay, timeofday);
    if (setting == std::end(kTimesOfDay)) return false;
    sky.SetDateTime(kYear, kDayOfYear, setting->hour, setting->minute, setting->second);
    return true;
}

bool DaySeasonWeatherSystem::SetSkyWeather(kits::sky::Sky& sky, std::string_view weather) {
    auto setting = FindSetting(kWeathers, weather);
    if (setting == std::end(kWeathers)) return false;
    sky.ChangeWeather(setting->preset);
    return true;
}

void DaySeasonWeatherSystem::OpenClosePopUp(bool IsOpen) {
    SetActive(TimeOfDayAndWeatherPopUp, IsOpen);
    // Closing also clears both tab highlights, so the next opening starts with neither tab lit.
    if (IsOpen) return;
    if (engine::Image* img = TimeOfDayImg.get()) img->color = NormalColor;
    if (engine::Image* img = WeatherImg.get()) img->color = NormalColor;
}

void DaySeasonWeatherSystem::TimeOfDayImageSet() {
    selectTab(TimeOfDayImg.get(), WeatherImg.get());
}

void DaySeasonWeatherSystem::WeatherImageSet() {
    selectTab(WeatherImg.get(), TimeOfDayImg.get());
}

// Two tabs: the one pressed lights up and the other goes back to normal.
void DaySeasonWeatherSystem::selectTab(engine::Image* selected, engine::Image* other) const {
    if (selected) selected->color = SelectedColor;
    if (other) other->color = NormalColor;
}

void DaySeasonWeatherSystem::PlayBtnSfx() {
    // Calling an empty std::function throws, so a cleared hook just means no sound.
    if (PlaySoundEffect) PlaySoundEffect("BtnClick");
}

kits::sky::Sky* DaySeasonWeatherSystem::sky() const {
    return engine().FindComponent<kits::sky::Sky>();
}

} // namespace game
