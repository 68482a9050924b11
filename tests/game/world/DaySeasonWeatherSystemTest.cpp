/*
 * Drives the time and weather panel the way a player would, pressing its buttons through the
 * engine and reading back the sky, the stored preferences and the panels on show. A test may store
 * preferences first; it then builds a screen and runs frames past the two-second set-up that
 * applies the stored choice. After that it presses buttons and runs frames in measured steps to
 * see when a change lands. Preferences outlive a screen, so a second screen in the same test plays
 * the part of a later drive.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "tests/game/world/DaySeasonWeatherScreen.h"
#include "tests/game/world/DaySeasonWeatherTest.h"

namespace {

const char* const kTimeButtons[] = {"Sunrise", "Noon", "Sunset", "Night"};
const char* const kWeatherButtons[] = {"Clear", "LightClouds", "MediumClouds", "HeavyClouds",
                                       "Foggy", "LightRain",   "HeavyRain",    "RainStorm"};

class DaySeasonWeatherSystemTest : public test::DaySeasonWeatherTest {
protected:
    // Only the named button of the group is greyed out.
    void ExpectOnlyGreyed(test::DaySeasonWeatherScreen& screen, const auto& group, std::string_view greyed) {
        // The comparison is by text, so an empty greyed name matches no button and the whole group
        // must then be operable.
        for (const char* name : group)
            EXPECT_EQ(screen.Interactable(name), name != greyed) << name;
    }
};

TEST_F(DaySeasonWeatherSystemTest, AFreshInstallDrivesAtNoonInClearWeatherAndOpensThePanelOnce) {
    {
        // The inner block destroys this screen before the later one is built. What carries over
        // between the two drives is the preference store, which belongs to the fixture.
        test::DaySeasonWeatherScreen first;
        first.sky.SetDateTime(2021, 200, 3, 0, 0); // whatever the scene's sky started with
        first.sky.ChangeWeather("Storm");
        first.sky.SetTimeProgress(kits::sky::TimeProgress::Running);
        first.sky.SetAutomaticWeather(true);
        // 1.9 s is 114 frames and the 0.2 s below adds 12, so the two checks stand on either side
        // of the two-second mark (120 frames).
        first.RunFor(1.9);
        EXPECT_FALSE(Prefs().HasKey("TimeOfDay")) << "set-up waits two seconds";
        EXPECT_FALSE(first.Shown("TimeOfDayAndWeatherPopUp"));

        first.RunFor(0.2);
        EXPECT_EQ(Prefs().GetString("TimeOfDay"), "Noon");
        EXPECT_EQ(Prefs().GetString("Weather"), "Clear");
        EXPECT_EQ(Prefs().GetString("OneTimeDWPopUp"), "No");
        EXPECT_FLOAT_EQ(first.sky.TimeOfDay(), 12.0f);
        EXPECT_EQ(first.sky.DayOfYear(), 1);
        EXPECT_EQ(first.sky.CurrentWeather().name, "Clear Sky");
        EXPECT_EQ(first.sky.GetTimeProgress(), kits::sky::TimeProgress::None);
        EXPECT_FALSE(first.sky.AutomaticWeather());
        EXPECT_FALSE(first.sky.AutomaticSeasons());
        EXPECT_TRUE(first.Shown("TimeOfDayAndWeatherPopUp"));
        ExpectOnlyGreyed(first, kTimeButtons, "Noon");
        ExpectOnlyGreyed(first, kWeatherButtons, "Clear");
    }
    test::DaySeasonWeatherScreen later;
    later.RunFor(3);
    EXPECT_FALSE(later.Shown("TimeOfDayAndWeatherPopUp"));
    EXPECT_FLOAT_EQ(later.sky.TimeOfDay(), 12.0f);
}

TEST_F(DaySeasonWeatherSystemTest, TheStoredChoiceIsAppliedSilentlyAndAtOnce) {
    Prefs().SetString("TimeOfDay", "Sunset");
    Prefs().SetString("Weather", "Foggy");
    Prefs().SetString("OneTimeDWPopUp", "No");
    test::DaySeasonWeatherScreen screen;
    screen.popUp.SetActive(true); // the player has the panel open while it happens
    bool covered = false;
    // Stepping one frame at a time catches a cover that shows for a single frame. The loop stops
    // on the frame that raises the flag, so the sky checks below see that same frame; if the flag
    // stays down, it gives up after 180 frames.
    for (int frame = 0; frame < 3 * 60; ++frame) {
        screen.RunFor(1 / 60.0);
        covered = covered || screen.Shown("ChangingTimeOfDayPanel") || screen.Shown("ChangingWeatherPanel");
        if (screen.system.CanShowAdTimeOfDay) break;
    }
    EXPECT_FALSE(covered);
    EXPECT_TRUE(screen.system.CanShowAdTimeOfDay);
    EXPECT_TRUE(screen.system.CanShowAdWeather);
    EXPECT_FLOAT_EQ(screen.sky.TimeOfDay(), 17.75f) << "in the same frame as set-up";
    EXPECT_EQ(screen.sky.CurrentWeather().name, "Foggy 1");
}

TEST_F(DaySeasonWeatherSystemTest, LaterPressesShowTheChangingPanelForAboutOneAndAHalfSeconds) {
    test::DaySeasonWeatherScreen screen;
    screen.RunFor(2.1); // first drive: set-up has run and opened the panel
    ASSERT_TRUE(screen.Shown("TimeOfDayAndWeatherPopUp"));
    struct Case {
        const char* operation;
        const char* value;
        const char* cover;
        const char* key;
        const char* before;
        bool paused; // real-time waits: pausing the game does not hold the change up
    };
    const Case cases[] = {
        {"ChangeDayNight", "Sunset", "ChangingTimeOfDayPanel", "TimeOfDay", "Noon", false},
        {"ChangeWeather", "HeavyRain", "ChangingWeatherPanel", "Weather", "Clear", true},
    };
    // Both cases run on the same screen, so each starts from what set-up stored: Noon and Clear.
    // The value is checked 0.9 s and 1.1 s after the press, which places the change about one
    // second in, with the cover staying up for roughly another half second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        engine::SetTimeScale(c.paused ? 0 : 1);
        ASSERT_TRUE(screen.Press(c.operation, c.value));
        EXPECT_TRUE(screen.Shown(c.cover));
        screen.RunFor(0.9);
        EXPECT_EQ(Prefs().GetString(c.key), c.before) << "not yet applied";
        screen.RunFor(0.2);
        EXPECT_EQ(Prefs().GetString(c.key), c.value);
        EXPECT_TRUE(screen.Shown(c.cover));
        // The waits so far are 54, 12 and 21 frames, 87 in all. Six more make 93, so the cover
        // must drop between 1.45 s and 1.55 s.
        screen.RunFor(0.35); // 1.45 s
        EXPECT_TRUE(screen.Shown(c.cover));
        screen.RunFor(0.1); // 1.55 s
        EXPECT_FALSE(screen.Shown(c.cover));
    }
    EXPECT_FLOAT_EQ(screen.sky.TimeOfDay(), 17.75f);
    EXPECT_EQ(screen.sky.CurrentWeather().name, "Heavy Rain");
    ExpectOnlyGreyed(screen, kTimeButtons, "Sunset");
    ExpectOnlyGreyed(screen, kWeatherButtons, "HeavyRain");
    EXPECT_EQ(std::count(screen.sounds.begin(), screen.sounds.end(), "BtnClick"), 1) << "bound on Sunset";
}

TEST_F(DaySeasonWeatherSystemTest, ValuesOutsideTheTablesChangeAndStoreNothing) {
    Prefs().SetString("TimeOfDay", "Evening");
    Prefs().SetString("Weather", "Sandstorm");
    test::DaySeasonWeatherScreen screen;
    // Half past nine on day 100 reads back as 9.5. Date, hour and preset all differ from the Noon
    // and Clear defaults, so falling back to a default would show up here.
    screen.sky.SetDateTime(2021, 100, 9, 30, 0);
    screen.sky.ChangeWeather("Cloudy 1");
    screen.RunFor(2.1);
    EXPECT_EQ(screen.sky.CurrentWeather().name, "Cloudy 1");
    EXPECT_FLOAT_EQ(screen.sky.TimeOfDay(), 9.5f);
    EXPECT_EQ(screen.sky.DayOfYear(), 100);
    EXPECT_EQ(Prefs().GetString("Weather"), "Sandstorm");
    EXPECT_EQ(Prefs().GetString("TimeOfDay"), "Evening");
    // No button has an empty name, so this expects the whole group to be operable when the stored
    // value matches none of them.
    ExpectOnlyGreyed(screen, kWeatherButtons, "");
    ExpectOnlyGreyed(screen, kTimeButtons, "");
    EXPECT_TRUE(screen.system.CanShowAdWeather) << "it still counts as the first application";
}

TEST_F(DaySeasonWeatherSystemTest, TabsLightOneHeaderAndClosingResetsBoth) {
    Prefs().SetString("OneTimeDWPopUp", "No");
    test::DaySeasonWeatherScreen screen;
    screen.RunFor(2.1);
    ASSERT_FALSE(screen.Shown("TimeOfDayAndWeatherPopUp"));
    ASSERT_TRUE(screen.Press("OpenClosePopUp", "true"));
    ASSERT_TRUE(screen.Shown("TimeOfDayAndWeatherPopUp"));
    const engine::Color normal = screen.system.NormalColor, selected = screen.system.SelectedColor;
    engine::Image& time = *screen.system.TimeOfDayImg;
    engine::Image& weather = *screen.system.WeatherImg;

    ASSERT_TRUE(screen.Press("WeatherImageSet"));
    EXPECT_EQ(weather.color, selected);
    EXPECT_EQ(time.color, normal);
    ASSERT_TRUE(screen.Press("TimeOfDayImageSet"));
    EXPECT_EQ(time.color, selected);
    EXPECT_EQ(weather.color, normal);

    // The weather header is normal and the time header selected at this point, so the time header
    // is the one that shows closing really resets a colour.
    ASSERT_TRUE(screen.Press("OpenClosePopUp", "false"));
    EXPECT_FALSE(screen.Shown("TimeOfDayAndWeatherPopUp"));
    EXPECT_EQ(time.color, normal);
    EXPECT_EQ(weather.color, normal);
}

TEST_F(DaySeasonWeatherSystemTest, ClosingThePanelDuringAChangeStillFinishesIt) {
    test::DaySeasonWeatherScreen screen;
    screen.RunFor(2.1);
    // The panel is closed in the same frame as the press, before any of the wait has passed, so
    // the rest of the change runs with its panel hidden.
    ASSERT_TRUE(screen.Press("ChangeWeather", "Foggy"));
    ASSERT_TRUE(screen.Press("OpenClosePopUp", "false"));
    screen.RunFor(1.6);
    EXPECT_EQ(screen.sky.CurrentWeather().name, "Foggy 1");
    // ActiveSelf reads the cover's own flag. Shown would be false here whatever the flag says,
    // because the parent pop-up is closed.
    EXPECT_FALSE(screen.changingWeather.ActiveSelf()) << "the cover does not stay up for the next opening";
}

} // namespace
