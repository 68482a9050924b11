/*
 * Checks what the report panel shows against a sky that the tests set, either through the driving
 * panel's buttons or directly. The fixture owns the screen and reads the lit indicators and the
 * temperature text from it. The report takes its readings when it is shown, so a test changes the
 * sky first and then opens or reopens the panel.
 */
#include <gtest/gtest.h>

#include "tests/game/world/DaySeasonWeatherScreen.h"
#include "tests/game/world/DaySeasonWeatherTest.h"

namespace {

const char* const kIndicators[] = {"TimeOfDay_Day", "TimeOfDay_Night", "Weather_ClearSky", "Weather_Clouds",
                                   "Weather_Fog",   "Weather_Snow",    "Weather_Rain",     "Weather_Storm",
                                   "Season_Spring", "Season_Summer",   "Season_Winter",    "Season_Autumn"};

class WeatherReportTest : public test::DaySeasonWeatherTest {
protected:
    // This is stored before any frame has run, so set-up finds the one-time pop-up already marked
    // as shown and leaves it closed.
    void SetUp() override { Prefs().SetString("OneTimeDWPopUp", "No"); }

    // The indicators that are on, in the order of the report's fields.
    std::vector<std::string> Lit() const {
        std::vector<std::string> lit;
        for (const char* name : kIndicators)
            if (screen->On(name)) lit.emplace_back(name);
        return lit;
    }
    std::string Temperature() const { return screen->report.TemperatureText->text; }
    // Hiding and showing again makes the report read the sky afresh. It also works when the panel
    // was hidden to begin with, as the first call then changes nothing.
    void Reopen() {
        screen->ShowReport(false);
        screen->ShowReport(true);
    }

    // The base class installs the test's own preference store in its constructor, before this
    // member is built, and puts another in place after the screen is destroyed.
    std::unique_ptr<test::DaySeasonWeatherScreen> screen = std::make_unique<test::DaySeasonWeatherScreen>();
};

using Lights = std::vector<std::string>;

TEST_F(WeatherReportTest, ChoosingNightSetsHourTwentyFourAndTheReportShowsNight) {
    screen->RunFor(2.1);
    ASSERT_TRUE(screen->Press("OpenClosePopUp", "true"));
    ASSERT_TRUE(screen->Press("ChangeDayNight", "Night"));
    screen->RunFor(1.6);
    // Night is hour 24 of the same day: the clock does not wrap to 0 and the day stays at 1. The
    // report must still count 24 as night.
    EXPECT_FLOAT_EQ(screen->sky.TimeOfDay(), 24.0f);
    EXPECT_EQ(screen->sky.DayOfYear(), 1);

    screen->ShowReport(true);
    EXPECT_EQ(Lit(), (Lights{"TimeOfDay_Night", "Weather_ClearSky", "Season_Winter"}));
    EXPECT_EQ(Temperature(), screen->sky.CurrentTemperatureText());
    EXPECT_EQ(screen->sounds.back(), "Transition");
}

TEST_F(WeatherReportTest, IsBlankUntilShownAndAgainOnceHidden) {
    screen->RunFor(2.1);
    screen->ShowReport(true);
    // Three lights make a full report: one for the time of day, one for the weather and one for
    // the season.
    ASSERT_EQ(Lit().size(), 3u);
    ASSERT_NE(Temperature(), "--");
    screen->ShowReport(false);
    EXPECT_TRUE(Lit().empty());
    EXPECT_EQ(Temperature(), "--");
}

TEST_F(WeatherReportTest, DayRunsFromSixToEighteenInclusive) {
    struct Case {
        int hour, minute, second;
        const char* expected;
    };
    // The limits are exact to the second: 18:00:00 is still day and 18:00:01 is night, while
    // 5:59:59 is night and 6:00:00 is day.
    const Case cases[] = {
        {6, 0, 0, "TimeOfDay_Day"},     {18, 0, 0, "TimeOfDay_Day"},   {12, 0, 0, "TimeOfDay_Day"},
        {5, 59, 59, "TimeOfDay_Night"}, {18, 0, 1, "TimeOfDay_Night"}, {0, 0, 0, "TimeOfDay_Night"},
    };
    for (const Case& c : cases) {
        screen->sky.SetDateTime(2021, 1, c.hour, c.minute, c.second);
        Reopen();
        // The time-of-day indicators come first in kIndicators, so the front entry is the one that
        // is lit for day or night.
        EXPECT_EQ(Lit().front(), c.expected) << c.hour << ":" << c.minute << ":" << c.second;
        EXPECT_FALSE(screen->On("TimeOfDay_Day") && screen->On("TimeOfDay_Night"));
    }
}

TEST_F(WeatherReportTest, ShowsTheIndicatorOfEachPresetAndTheSkysSeason) {
    struct Case {
        const char* preset;
        const char* indicator;
    };
    const Case cases[] = {
        {"Clear Sky", "Weather_ClearSky"}, {"Cloudy 1", "Weather_Clouds"}, {"Cloudy 2", "Weather_Clouds"},
        {"Cloudy 3", "Weather_Clouds"},    {"Cloudy 4", "Weather_Clouds"}, {"Foggy 1", "Weather_Fog"},
        {"Light Rain", "Weather_Rain"},    {"Heavy Rain", "Weather_Rain"}, {"Light Snow", "Weather_Snow"},
        {"Heavy Snow", "Weather_Snow"},    {"Storm", "Weather_Storm"},
    };
    // Noon on day 120 keeps the time and season lights the same for each preset, so the weather
    // light is the one that changes.
    screen->sky.SetDateTime(2021, 120, 12, 0, 0);
    for (const Case& c : cases) {
        ASSERT_TRUE(screen->sky.ChangeWeather(c.preset));
        Reopen();
        EXPECT_EQ(Lit(), (Lights{"TimeOfDay_Day", c.indicator, "Season_Spring"})) << c.preset;
        EXPECT_EQ(Temperature(), screen->sky.CurrentTemperatureText());
    }
    const std::pair<int, const char*> seasons[] = {
        {200, "Season_Summer"}, {300, "Season_Autumn"}, {360, "Season_Winter"}};
    for (auto [day, indicator] : seasons) {
        screen->sky.SetDateTime(2021, day, 12, 0, 0);
        Reopen();
        EXPECT_TRUE(screen->On(indicator)) << day;
        EXPECT_EQ(Lit().size(), 3u);
    }
}

TEST_F(WeatherReportTest, WithoutASkyItStaysBlank) {
    // Nothing may use screen->sky after this, as the reference then points to a destroyed
    // component. The report must cope with the missing sky, yet still play its opening sound.
    engine::Destroy(screen->sky);
    screen->RunFor(1 / 60.0);
    screen->ShowReport(true);
    EXPECT_TRUE(Lit().empty());
    EXPECT_EQ(Temperature(), "--");
    EXPECT_EQ(screen->sounds.back(), "Transition");
}

} // namespace
