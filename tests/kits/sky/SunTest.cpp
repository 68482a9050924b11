/*
 * Checks the sun and moon by setting a date and time on the sky and reading the result at once,
 * without running a frame. Angles and directions come from the sky's lighting values, while
 * colours, intensities and the light in charge are read from its light objects and from the
 * renderer's environment. The sky keeps the last time set, so values to be compared are copied
 * before the next change.
 */
#include <gtest/gtest.h>

#include "kits/sky/SolarModel.h"
#include "tests/kits/sky/SkyFixture.h"

namespace {

using kits::sky::SolarModel;

// Leaves the sky at the requested time. The elevation is in degrees, negative below the horizon.
float ElevationAt(kits::sky::Sky& sky, int day, int hour, int minute) {
    sky.SetDateTime(2021, day, hour, minute, 0);
    return sky.Lighting().sunElevation;
}

class SunTest : public test::SkyFixture {};

TEST_F(SunTest, NoonIsHighSunsetLowAndMidnightBelowTheHorizon) {
    float noon = ElevationAt(sky, 1, 12, 0);
    float sunrise = ElevationAt(sky, 1, 8, 0);
    float sunset = ElevationAt(sky, 1, 17, 45);
    float midnight = ElevationAt(sky, 1, 24, 0);
    float earlyHours = ElevationAt(sky, 1, 0, 0);
    EXPECT_GT(noon, 25);
    EXPECT_GT(noon, sunset);
    EXPECT_GT(sunset, 0) << "17:45 is a low sun, not yet night";
    EXPECT_LT(sunset, 10);
    EXPECT_NEAR(sunrise, 0, 5) << "08:00 is about when the sun comes up";
    EXPECT_LT(midnight, -30);
    // The two midnights are a day apart, so the sun's seasonal drift allows a small difference.
    EXPECT_NEAR(midnight, earlyHours, 1) << "24:00 is midnight like 00:00";
}

// The directions read as +X for east and -Z for south.
TEST_F(SunTest, RisesInTheEastStandsSouthAtNoonAndSetsInTheWest) {
    sky.SetDateTime(2021, 1, 8, 0, 0);
    EXPECT_GT(sky.Lighting().towardsSun.x, 0.5f);
    // The sun crosses the north-south line at 13:00 on this clock, not at 12:00, hence an x of
    // zero here.
    sky.SetDateTime(2021, 1, 13, 0, 0);
    EXPECT_LT(sky.Lighting().towardsSun.z, -0.5f);
    EXPECT_NEAR(sky.Lighting().towardsSun.x, 0, 1e-3);
    sky.SetDateTime(2021, 1, 17, 45, 0);
    EXPECT_LT(sky.Lighting().towardsSun.x, -0.5f);
}

TEST_F(SunTest, SummerNoonIsHigherThanWinterNoon) {
    // The tilt of 23.44 degrees counts once up and once down between the solstices, about 47
    // degrees in all, so 40 leaves a margin.
    EXPECT_GT(ElevationAt(sky, 172, 13, 0), ElevationAt(sky, 355, 13, 0) + 40);
    EXPECT_NEAR(ElevationAt(sky, 172, 13, 0), 90 - 30 + 23.44, 1.0) << "solstice noon at 30°N";
}

TEST_F(SunTest, TheSunLightShinesAwayFromTheSunAndFadesAtNight) {
    sky.SetDateTime(2021, 1, 12, 0, 0);
    engine::Light* sun = sky.Sun();
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(Env().sun.get(), sun);
    glm::vec3 towards = sky.Lighting().towardsSun;
    // Both are unit vectors, so a dot product of 1 with the negated direction means exactly
    // opposite.
    EXPECT_NEAR(glm::dot(sun->Direction(), -towards), 1.0f, 1e-4);
    float noon = sun->intensity;
    sky.SetDateTime(2021, 1, 17, 45, 0);
    float sunset = sun->intensity;
    EXPECT_GT(noon, sunset);
    EXPECT_GT(sunset, 0);
    EXPECT_GT(sun->color.r - sun->color.b, 0.3f) << "a low sun is orange";
    sky.SetDateTime(2021, 1, 24, 0, 0);
    EXPECT_EQ(sun->intensity, 0);
}

TEST_F(SunTest, NightSkyAndAmbientAreDarkerThanDay) {
    auto brightness = [](engine::Color c) { return c.r + c.g + c.b; };
    sky.SetDateTime(2021, 1, 12, 0, 0);
    float daySky = brightness(Env().skyColor), dayAmbient = brightness(Env().ambientColor);
    sky.SetDateTime(2021, 1, 24, 0, 0);
    EXPECT_LT(brightness(Env().skyColor), daySky / 4);
    EXPECT_LT(brightness(Env().ambientColor), dayAmbient / 4);
}

TEST_F(SunTest, AtNightTheMoonLightsTheWorldAndOnlyItCastsShadows) {
    sky.SetDateTime(2021, 1, 12, 0, 0);
    // The environment names one main light, and it has to change over from sun to moon along with
    // the shadows.
    EXPECT_EQ(Env().sun.get(), sky.Sun());
    EXPECT_FALSE(sky.Moon()->object().ActiveSelf());
    EXPECT_TRUE(sky.Sun()->CastsShadows());
    sky.SetDateTime(2021, 1, 24, 0, 0);
    EXPECT_EQ(Env().sun.get(), sky.Moon());
    EXPECT_TRUE(sky.Moon()->object().ActiveSelf());
    EXPECT_GT(sky.Moon()->intensity, 0.1f);
    EXPECT_GT(sky.Moon()->Direction().y, -1.0f);
    // A downward part of 0.3 corresponds to a moon about 17 degrees above the horizon.
    EXPECT_LT(sky.Moon()->Direction().y, -0.3f) << "it shines down from well above the horizon";
    EXPECT_FALSE(sky.Sun()->CastsShadows()) << "a sun under the ground casts nothing";
    EXPECT_GT(Env().exposure, 1.3f) << "the eye opens up at night";
}

TEST_F(SunTest, EvenANightStormKeepsAFloorOfLightToDriveBy) {
    sky.SetDateTime(2021, 1, 24, 0, 0);
    auto brightness = [](engine::Color c) { return c.r + c.g + c.b; };
    // Colour and intensity are multiplied because the light on the ground depends on both, and a
    // preset may change either.
    float clear = brightness(Env().ambientColor) * Env().ambientIntensity;
    sky.ChangeWeather("Storm");
    float storm = brightness(Env().ambientColor) * Env().ambientIntensity;
    EXPECT_LE(storm, clear);
    EXPECT_GT(storm, 0.2f);
}

} // namespace
