/*
 * Checks what a weather preset does to fog, clouds, sunlight, falling particles and temperature.
 * Changing the weather updates the environment at once, but rain and snow need frames to appear
 * and to land, so those tests run the engine before counting. The fixture attaches a player and a
 * camera, and precipitation is measured around that camera. The preset table and the temperature
 * functions are also tested directly, without a sky.
 */
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "kits/sky/Temperature.h"
#include "kits/sky/WeatherPresets.h"
#include "tests/kits/sky/SkyFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using kits::sky::FindWeatherPreset;
using kits::sky::Precipitation;
using kits::sky::Season;

class WeatherTest : public test::SkyFixture {
protected:
    // The player stands well away from the origin so "around the player" means something.
    engine::Object& player = engine.CreateObject("Truck");
    // The camera is a child of the player, so moving the player moves the eye as well. It must be
    // declared after the player, since members are initialised in order.
    engine::Camera& camera = engine.CreateObject("Camera", &player).AddComponent<engine::Camera>();
    void SetUp() override {
        player.SetPosition({500, 0, -300});
        camera.object().SetLocalPosition({0, 3, -8});
        sky.AttachPlayer(player, &camera);
    }
};

TEST_F(WeatherTest, EachPresetBringsItsFogAndWhatFalls) {
    struct Case {
        const char* name;
        bool fog;
        Precipitation falls;
        bool storm;
    };
    const Case cases[] = {
        {"Clear Sky", false, Precipitation::None, false}, {"Cloudy 1", true, Precipitation::None, false},
        {"Cloudy 2", true, Precipitation::None, false},   {"Cloudy 3", true, Precipitation::None, false},
        {"Cloudy 4", true, Precipitation::None, false},   {"Foggy 1", true, Precipitation::None, false},
        {"Light Rain", true, Precipitation::Rain, false}, {"Heavy Rain", true, Precipitation::Rain, false},
        {"Light Snow", true, Precipitation::Snow, false}, {"Heavy Snow", true, Precipitation::Snow, false},
        {"Storm", true, Precipitation::Rain, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a clear sky with empty air. Otherwise snow left from the case
        // before would still be counted under the next preset.
        ASSERT_TRUE(sky.ChangeWeather("Clear Sky"));
        RunFor(8); // whatever fell before has landed
        ASSERT_TRUE(sky.ChangeWeather(c.name));
        EXPECT_EQ(sky.CurrentWeather().name, c.name);
        EXPECT_EQ(sky.CurrentWeather().storm, c.storm);
        EXPECT_EQ(Env().fog.enabled, c.fog);
        // Compared before any frame has run, so the new fog has to be in the environment as soon
        // as ChangeWeather returns.
        EXPECT_EQ(Env().fog.density, sky.CurrentWeather().fogDensity);
        // Particles appear only as time passes, so the counts are read after a second.
        RunFor(1);
        EXPECT_EQ(sky.Rain()->ParticleCount() > 0, c.falls == Precipitation::Rain);
        EXPECT_EQ(sky.Snow()->ParticleCount() > 0, c.falls == Precipitation::Snow);
    }
}

TEST_F(WeatherTest, HeavierPresetsAreHeavier) {
    // The result is dereferenced unchecked, so the name has to be one that exists.
    auto preset = [](const char* name) { return *FindWeatherPreset(name); };
    EXPECT_LT(preset("Cloudy 1").cloudCover, preset("Cloudy 2").cloudCover);
    EXPECT_LT(preset("Cloudy 2").cloudCover, preset("Cloudy 3").cloudCover);
    EXPECT_LT(preset("Cloudy 3").cloudCover, preset("Cloudy 4").cloudCover);
    EXPECT_LT(preset("Light Rain").precipitationRate, preset("Heavy Rain").precipitationRate);
    EXPECT_LT(preset("Light Snow").precipitationRate, preset("Heavy Snow").precipitationRate);
    float thickestOther = 0;
    for (const auto& p : kits::sky::WeatherPresets())
        if (p.name != "Foggy 1") thickestOther = std::max(thickestOther, p.fogDensity);
    EXPECT_GT(preset("Foggy 1").fogDensity, thickestOther) << "fog is the thickest fog";
}

TEST_F(WeatherTest, RainFallsAroundThePlayersCameraAndFollowsIt) {
    sky.ChangeWeather("Heavy Rain");
    RunFor(1);
    glm::vec3 eye = camera.object().Position();
    // Without this minimum the loop below could pass on an empty list.
    ASSERT_GT(sky.Rain()->ParticleCount(), 100u);
    for (const auto& drop : sky.Rain()->Particles()) {
        // Only x and z count, as drops are spread over a height above and below the eye.
        EXPECT_LT(glm::length(glm::vec2(drop.position.x - eye.x, drop.position.z - eye.z)), 25.0f);
        EXPECT_LT(drop.velocity.y, 0);
    }
    // This is a jump of about 1770 m, so rain left at the old place would fail the 25 m limit by
    // far.
    player.SetPosition({-800, 0, 900});
    RunFor(2); // the old drops have landed
    // The earlier eye is a copy and does not move with the camera.
    eye = camera.object().Position();
    for (const auto& drop : sky.Rain()->Particles())
        EXPECT_LT(glm::length(glm::vec2(drop.position.x - eye.x, drop.position.z - eye.z)), 25.0f);
}

TEST_F(WeatherTest, CloudsDimTheSunAndGreyTheSky) {
    sky.SetDateTime(2021, 1, 12, 0, 0);
    float clearSun = sky.Sun()->intensity;
    engine::Color clearSky = Env().skyColor;
    sky.ChangeWeather("Cloudy 4");
    EXPECT_LT(sky.Sun()->intensity, clearSun * 0.5f);
    // Blue minus red measures how blue the sky is whatever its brightness, so a sky that only got
    // darker in blue and red alike would not pass.
    EXPECT_LT(Env().skyColor.b - Env().skyColor.r, clearSky.b - clearSky.r) << "less blue";
    sky.ChangeWeather("Storm");
    EXPECT_LT(sky.Sun()->intensity, clearSun * 0.2f);
}

TEST_F(WeatherTest, AnUnknownPresetChangesNothing) {
    sky.ChangeWeather("Foggy 1");
    test::LogCapture log;
    EXPECT_FALSE(sky.ChangeWeather("Sandstorm"));
    // Names are matched with their case, so a lower-case spelling is unknown too.
    EXPECT_FALSE(sky.ChangeWeather("foggy 1"));
    EXPECT_EQ(sky.CurrentWeather().name, "Foggy 1");
    EXPECT_TRUE(log.Contains("Sandstorm"));
}

TEST_F(WeatherTest, AutomaticWeatherChangesOnlyWhenOnAndNeverSnowsInSummer) {
    sky.weatherUpdateSeconds = 1;
    sky.SetDateTime(2021, 200, 12, 0, 0);
    // Five update intervals go by with the switch off, and the weather must not move.
    RunFor(5);
    EXPECT_EQ(sky.CurrentWeather().name, "Clear Sky");
    sky.SetAutomaticWeather(true);
    std::string last = sky.CurrentWeather().name;
    int changes = 0;
    for (int second = 0; second < 30; ++second) {
        RunFor(1);
        // Day 200 is in summer, so a snow preset may not be drawn in any of the thirty rounds.
        EXPECT_NE(sky.CurrentWeather().precipitation, Precipitation::Snow) << sky.CurrentWeather().name;
        if (sky.CurrentWeather().name != last) ++changes;
        last = sky.CurrentWeather().name;
    }
    // One change is due each second, thirty in all. The slack of five allows for a change that
    // falls on a neighbouring sample.
    EXPECT_GE(changes, 25);
}

TEST(TemperatureTest, ReadsLikeATemperatureAndFollowsSeasonHourAndWeather) {
    const auto& clear = *FindWeatherPreset("Clear Sky");
    using kits::sky::TemperatureCelsius;
    EXPECT_LT(TemperatureCelsius(Season::Winter, 15, clear), TemperatureCelsius(Season::Summer, 15, clear));
    EXPECT_LT(TemperatureCelsius(Season::Spring, 3, clear), TemperatureCelsius(Season::Spring, 15, clear));
    EXPECT_LT(TemperatureCelsius(Season::Summer, 12, *FindWeatherPreset("Heavy Rain")),
              TemperatureCelsius(Season::Summer, 12, clear));
    // Snow brings the winter noon to freezing point or below.
    EXPECT_LE(TemperatureCelsius(Season::Winter, 12, *FindWeatherPreset("Light Snow")), 0);

    EXPECT_EQ(kits::sky::TemperatureText(4.4f), "4 °C");
    // Rounding goes to the nearest whole degree, below zero as well.
    EXPECT_EQ(kits::sky::TemperatureText(-2.6f), "-3 °C");
    // Rounding -0.2 gives a negative zero in floating point, which must not be printed as "-0".
    EXPECT_EQ(kits::sky::TemperatureText(-0.2f), "0 °C");
}

TEST_F(WeatherTest, TheSkysTemperatureTextIsPlausibleForItsSeason) {
    const std::regex shape("-?[0-9]{1,2} °C");
    sky.SetDateTime(2021, 1, 24, 0, 0);
    std::string winterNight = sky.CurrentTemperatureText();
    EXPECT_TRUE(std::regex_match(winterNight, shape)) << winterNight;
    // The accepted range is 0 to 8 degrees, and 33 to 41 for the summer afternoon below.
    EXPECT_NEAR(sky.Temperature(), 4, 4);
    sky.SetDateTime(2021, 190, 15, 0, 0);
    EXPECT_NEAR(sky.Temperature(), 37, 4);
}

} // namespace
