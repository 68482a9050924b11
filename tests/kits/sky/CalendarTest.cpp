/*
 * Checks the calendar in three layers: the season of a day number, the clock that validates and
 * advances a date, and the sky that runs this clock frame by frame. The first two are called
 * directly, while the sky tests step an engine and compare sky time with the seconds that were
 * run. Season and date are tied when a date is set, but follow each other in running time only on
 * request.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "kits/sky/Season.h"
#include "kits/sky/SkyClock.h"
#include "tests/kits/sky/SkyFixture.h"

namespace {

using kits::sky::Season;
using kits::sky::SeasonOfDay;
using kits::sky::SkyClock;
using kits::sky::TimeProgress;

TEST(SeasonTest, FollowsTheNorthernCalendar) {
    struct Case {
        int day;
        bool leap;
        Season season;
    };
    // Each pair of neighbouring days brackets a change of season, and winter wraps round the year
    // end (355 to 79). A leap year moves the changes one day later: day 80 is still winter and 81
    // is spring.
    const Case cases[] = {
        {1, false, Season::Winter},   {79, false, Season::Winter},  {80, false, Season::Spring},
        {171, false, Season::Spring}, {172, false, Season::Summer}, {265, false, Season::Summer},
        {266, false, Season::Autumn}, {354, false, Season::Autumn}, {355, false, Season::Winter},
        {365, false, Season::Winter}, {80, true, Season::Winter},   {81, true, Season::Spring},
        {366, true, Season::Winter},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SeasonOfDay(c.day, c.leap), c.season) << "day " << c.day << (c.leap ? " (leap)" : "");
}

TEST(SkyClockTest, RejectsFieldsOutOfRangeAndKeepsTheOldTime) {
    struct Case {
        int year, day, hour, minute, second;
        const char* names;
    };
    // 2021 has 365 days, so 366 is refused. In 24:00:01 each field is in range by itself, but the
    // sum lies past the end of the day.
    const Case cases[] = {
        {2021, 0, 12, 0, 0, "day of year 0"}, {2021, 366, 12, 0, 0, "day of year 366"},
        {2021, 1, 25, 0, 0, "hour 25"},       {2021, 1, -1, 0, 0, "hour -1"},
        {2021, 1, 12, 60, 0, "minute 60"},    {2021, 1, 12, 0, 60, "second 60"},
        {2021, 1, 24, 0, 1, "24:00:01"},      {0, 1, 12, 0, 0, "year 0"},
    };
    for (const Case& c : cases) {
        SkyClock clock;
        // A valid time comes first, so that a refused Set which had already stored some of its
        // fields would be noticed: 9:30 must still read as 9.5.
        clock.Set(2020, 100, 9, 30, 0);
        try {
            clock.Set(c.year, c.day, c.hour, c.minute, c.second);
            ADD_FAILURE() << c.names << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
        }
        EXPECT_EQ(clock.DayOfYear(), 100);
        EXPECT_DOUBLE_EQ(clock.Hours(), 9.5);
    }
    SkyClock leap;
    leap.Set(2020, 366, 0, 0, 0);
    EXPECT_EQ(leap.DayOfYear(), 366);
}

TEST(SkyClockTest, HourTwentyFourIsTheEndOfTheDayAndRollsOnIntoTheNext) {
    SkyClock clock;
    clock.Set(2021, 365, 24, 0, 0);
    EXPECT_DOUBLE_EQ(clock.Hours(), 24.0);
    EXPECT_EQ(clock.DayOfYear(), 365);
    // Ninety seconds past the end of day 365 is 00:01:30 on day 1 of the next year, and 90 / 3600
    // = 0.025 hours.
    clock.Advance(90);
    EXPECT_EQ(clock.Year(), 2022);
    EXPECT_EQ(clock.DayOfYear(), 1);
    EXPECT_NEAR(clock.Hours(), 0.025, 1e-9);
}

class SkyClockRunTest : public test::SkyFixture {};

TEST_F(SkyClockRunTest, StandsStillByDefaultAndRunsWhenAsked) {
    sky.SetDateTime(2021, 1, 17, 45, 0);
    RunFor(5);
    EXPECT_FLOAT_EQ(sky.TimeOfDay(), 17.75f);

    sky.dayLengthMinutes = 1; // a day a minute: one second is 24 sky minutes
    sky.SetTimeProgress(TimeProgress::Running);
    RunFor(1);
    // 24 sky minutes are 0.4 hours. The tolerance of 0.02 hours is 1.2 sky minutes, or three
    // frames at this speed.
    EXPECT_NEAR(sky.TimeOfDay(), 17.75f + 0.4f, 0.02f);
}

TEST_F(SkyClockRunTest, TheSeasonMovesWithTheDateOnlyWhenAutomatic) {
    sky.dayLengthMinutes = 1;
    sky.SetTimeProgress(TimeProgress::Running);
    sky.SetDateTime(2021, 171, 23, 0, 0);
    ASSERT_EQ(sky.CurrentSeason(), Season::Spring);
    RunFor(5); // two sky hours: into day 172
    EXPECT_EQ(sky.DayOfYear(), 172);
    EXPECT_EQ(sky.CurrentSeason(), Season::Spring) << "automatic seasons are off by default";

    // Setting the date back also restores spring, so the second run differs from the first only in
    // the automatic switch.
    sky.SetDateTime(2021, 171, 23, 0, 0);
    sky.SetAutomaticSeasons(true);
    RunFor(5);
    EXPECT_EQ(sky.CurrentSeason(), Season::Summer);
}

TEST_F(SkyClockRunTest, SettingTheDateSetsTheSeasonEvenWhenSeasonsAreStopped) {
    sky.SetAutomaticSeasons(false);
    sky.SetDateTime(2021, 200, 12, 0, 0);
    EXPECT_EQ(sky.CurrentSeason(), Season::Summer);
    sky.SetDateTime(2021, 1, 12, 0, 0);
    EXPECT_EQ(sky.CurrentSeason(), Season::Winter);
}

} // namespace
