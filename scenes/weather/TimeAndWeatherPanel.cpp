/*
 * Builds one of two panels under the same object name, depending on whether a time and weather
 * system is passed. With a system, the tabs, choice buttons, covers and report go on the large
 * card, and the buttons are bound to the system, which also receives references to them. Without
 * one, a smaller card gets a title, the report and a button that hides it. Both go through the
 * same report builder, which differs only in height and column positions. The card is deactivated
 * before anything is added to it.
 */
#include "scenes/weather/TimeAndWeatherPanel.h"

#include <array>
#include <string>

#include "game/world/DaySeasonWeatherSystem.h"
#include "game/world/WeatherReport.h"
#include "scenes/layout/Layout.h"

namespace scenes::weather {

namespace {

using namespace layout;
using engine::Object;
using game::DaySeasonWeatherSystem;

// The value serves three times: as the button's object name, as the argument recorded with its
// binding and as the argument of the call itself. Changing it therefore changes what the system is
// asked for, while the caption is display text.
struct Choice {
    const char* value;
    const char* caption;
};
constexpr Choice kTimesOfDay[] = {
    {"Sunrise", "SUNRISE"}, {"Noon", "NOON"}, {"Sunset", "SUNSET"}, {"Night", "NIGHT"}};
constexpr Choice kWeathers[] = {{"Clear", "CLEAR"},
                                {"LightClouds", "LIGHT CLOUDS"},
                                {"MediumClouds", "CLOUDY"},
                                {"HeavyClouds", "OVERCAST"},
                                {"Foggy", "FOG"},
                                {"LightRain", "LIGHT RAIN"},
                                {"HeavyRain", "HEAVY RAIN"},
                                {"RainStorm", "STORM"}};

// Four columns across the panel: the choices line up in them, and so do the report's four readings.
using Columns = std::array<float, 4>;
constexpr Columns kColumns{-255, -85, 85, 255};
// The report alone sits on a narrower panel.
constexpr Columns kReportColumns{-210, -70, 70, 210};
// Columns are 170 apart, so a width of 160 leaves a gap of 10 between neighbours.
constexpr glm::vec2 kChoiceSize{160, 44};
constexpr float kChoiceFont = 20;

// The outer choices are centred at 255 and reach 335, which leaves 25 to the card's edge at 360.
constexpr glm::vec2 kFullSize{720, 300};
constexpr glm::vec2 kReportOnlySize{600, 220};
// Below the centre, where the tutorial's instruction panels leave the driving screen free.
constexpr glm::vec2 kPanelOffset{0, -260};

constexpr engine::Color kTabColor{0.75f, 0.77f, 0.8f, 1};

engine::Button& choiceButton(Object& parent, const Choice& choice, glm::vec2 offset) {
    engine::Button& button = Button(parent, choice.value, choice.caption, {kTop, kChoiceSize, offset});
    CaptionOf(button).fontSize = kChoiceFont;
    return button;
}

void timeOfDayRow(Object& popUp, DaySeasonWeatherSystem& system) {
    for (std::size_t i = 0; i < std::size(kTimesOfDay); ++i) {
        engine::Button& button = choiceButton(popUp, kTimesOfDay[i], {kColumns.at(i), -85});
        // The value is passed twice: first as the text recorded with the binding, then as the
        // string the member function receives.
        OnClick(button, system, "ChangeDayNight", &DaySeasonWeatherSystem::ChangeDayNight,
                kTimesOfDay[i].value, std::string(kTimesOfDay[i].value));
        OnClick(button, system, "PlayBtnSfx", &DaySeasonWeatherSystem::PlayBtnSfx);
        // Buttons are stored in table order, so index 2 is Sunset both here and in the table.
        system.TimeOfDayBtns.emplace_back(button);
    }
}

void weatherRows(Object& popUp, DaySeasonWeatherSystem& system) {
    for (std::size_t i = 0; i < std::size(kWeathers); ++i) {
        // Eight choices fill two rows of four. LightRain has index 5, so it lands in the lower row
        // at -190 and in column 5 % 4 = 1, at x -85.
        float y = i < 4 ? -140.0f : -190.0f;
        engine::Button& button = choiceButton(popUp, kWeathers[i], {kColumns.at(i % 4), y});
        OnClick(button, system, "ChangeWeather", &DaySeasonWeatherSystem::ChangeWeather, kWeathers[i].value,
                std::string(kWeathers[i].value));
        OnClick(button, system, "PlayBtnSfx", &DaySeasonWeatherSystem::PlayBtnSfx);
        system.WeatherBtns.emplace_back(button);
    }
}

// The operation text and the member pointer must name the same function: the text labels the
// binding, the pointer is what gets called.
struct Tab {
    const char* name;
    const char* operation;
    const char* caption;
    float x;
    void (DaySeasonWeatherSystem::*select)();
};

// Returns the button's image, not the button, because the system keeps the image to recolour the
// tab. The image is dereferenced unchecked, so the button must carry one.
engine::Image& tab(Object& popUp, DaySeasonWeatherSystem& system, const Tab& t) {
    engine::Button& button = Button(popUp, t.name, t.caption, {kTop, {240, 44}, {t.x, -30}}, kTabColor);
    CaptionOf(button).fontSize = 24;
    OnClick(button, system, t.operation, t.select);
    OnClick(button, system, "PlayBtnSfx", &DaySeasonWeatherSystem::PlayBtnSfx);
    return *button.GetComponent<engine::Image>();
}

// Shown over the panel while a change lands.
engine::Object& cover(Object& popUp, const char* name, const char* text, glm::vec2 size) {
    // The cover is a child of the panel and as large as the size passed in, so with the full size
    // it spans the whole card.
    Object& card = Card(popUp, name, {kCenter, size, {0, 0}});
    Label(card, "Text", text, {kCenter, {size.x - 40, 60}, {0, 0}}, 32);
    card.SetActive(false);
    return card;
}

void choices(Object& popUp, DaySeasonWeatherSystem& system) {
    // The normal colour equals the colour the tabs are built with, so a tab set back to normal
    // looks as it did at the start.
    system.NormalColor = kTabColor;
    system.SelectedColor = kButtonColor;
    system.TimeOfDayImg = tab(popUp, system,
                              {"TimeOfDayImg", "TimeOfDayImageSet", "TIME OF DAY", -150,
                               &DaySeasonWeatherSystem::TimeOfDayImageSet});
    system.WeatherImg =
        tab(popUp, system,
            {"WeatherImg", "WeatherImageSet", "WEATHER", 110, &DaySeasonWeatherSystem::WeatherImageSet});
    timeOfDayRow(popUp, system);
    weatherRows(popUp, system);
    engine::Button& close = Button(popUp, "CloseTimeAndWeather", "X", {kTopRight, {56, 44}, {-40, -30}});
    // The argument also appears twice here, as recorded text and as the bool that asks for
    // closing.
    OnClick(close, system, "OpenClosePopUp", &DaySeasonWeatherSystem::OpenClosePopUp, "false", false);
    OnClick(close, system, "PlayBtnSfx", &DaySeasonWeatherSystem::PlayBtnSfx);
    system.ChangingTimeOfDayPanel =
        cover(popUp, "ChangingTimeOfDayPanel", "CHANGING THE TIME OF DAY...", kFullSize);
    system.ChangingWeatherPanel = cover(popUp, "ChangingWeatherPanel", "CHANGING THE WEATHER...", kFullSize);
    system.TimeOfDayAndWeatherPopUp = popUp;
}

// One reading per column; of the indicators sharing a column only the current one shows.
void report(Object& popUp, float y, const Columns& columns) {
    using R = game::WeatherReport;
    // Pairs a member pointer with its label, so one loop can both create the label and store it in
    // the matching field of the report.
    struct Indicator {
        R::Indicator field;
        const char* name;
        const char* text;
        std::size_t column;
    };
    const Indicator kIndicators[] = {
        {&R::TimeOfDay_Day, "TimeOfDay_Day", "DAY", 0},
        {&R::TimeOfDay_Night, "TimeOfDay_Night", "NIGHT", 0},
        {&R::Weather_ClearSky, "Weather_ClearSky", "CLEAR", 1},
        {&R::Weather_Clouds, "Weather_Clouds", "CLOUDS", 1},
        {&R::Weather_Fog, "Weather_Fog", "FOG", 1},
        {&R::Weather_Snow, "Weather_Snow", "SNOW", 1},
        {&R::Weather_Rain, "Weather_Rain", "RAIN", 1},
        {&R::Weather_Storm, "Weather_Storm", "STORM", 1},
        {&R::Season_Spring, "Season_Spring", "SPRING", 2},
        {&R::Season_Summer, "Season_Summer", "SUMMER", 2},
        {&R::Season_Winter, "Season_Winter", "WINTER", 2},
        {&R::Season_Autumn, "Season_Autumn", "AUTUMN", 2},
    };
    // The width comes from the column spacing less a gap of 10: -85 + 255 - 10 = 160 on the large
    // card, -70 + 210 - 10 = 130 on the small one.
    const glm::vec2 reading{columns.at(1) - columns.at(0) - 10, 50};
    // The holder is centred horizontally, so column positions mean the same inside it as on the
    // card.
    Object& holder = Group(popUp, "WeatherReport", {kTop, {4 * reading.x, reading.y}, {0, y}});
    auto& component = holder.AddComponent<R>();
    // Hidden until the report, shown with its panel, reads the sky.
    for (const Indicator& i : kIndicators) {
        // Labels of one column share the same position, so they would overlap if two were active
        // together.
        Object& shown =
            Label(holder, i.name, i.text, {kCenter, reading, {columns.at(i.column), 0}}, 28).object();
        shown.SetActive(false);
        component.*i.field = shown;
    }
    // Unlike the indicators, the temperature stays active and shows dashes until a value is
    // written.
    component.TemperatureText =
        Label(holder, "TemperatureText", "--", {kCenter, reading, {columns.at(3), 0}}, 28);
}

} // namespace

engine::Object& BuildTimeAndWeatherPanel(engine::Object& parent, DaySeasonWeatherSystem* system) {
    glm::vec2 size = system ? kFullSize : kReportOnlySize;
    Object& popUp = Card(parent, "WeatherPopUp", {kCenter, size, kPanelOffset});
    popUp.SetActive(false); // the report refreshes when the panel is first shown, not while it is built
    if (system) {
        choices(popUp, *system);
        report(popUp, -255, kColumns);
        return popUp;
    }
    Label(popUp, "WeatherTitle", "WEATHER", {kTop, {560, 50}, {0, -40}}, 36);
    report(popUp, -105, kReportColumns);
    engine::Button& close = Button(popUp, "WeatherCloseBtn", "OK", {kBottom, {180, 60}, {0, 45}});
    // The binding holds a ref and tests it at the click, so a click after the panel is destroyed
    // does nothing.
    engine::Ref<Object> ref(popUp);
    close.AddBinding("WeatherPopUp", "Close", "", [ref] {
        if (ref) ref->SetActive(false);
    });
    return popUp;
}

} // namespace scenes::weather
