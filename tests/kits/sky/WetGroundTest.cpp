// The ground wets under rain and dries after it, on game time, and a drive set up in the rain starts
// on a wet road.
#include <gtest/gtest.h>

#include "tests/kits/sky/SkyFixture.h"

namespace {

class WetGroundTest : public test::SkyFixture {
protected:
    // Running past the settling time matters: before it ends a new weather wets the ground at
    // once, and gradual soaking could not be observed.
    void SetUp() override { RunFor(sky.ground.settleSeconds + 1); } // the sky is long set up
};

TEST_F(WetGroundTest, RainSoaksTheGroundOverTimeAndClearSkiesDryIt) {
    EXPECT_EQ(Env().wetness, 0);
    ASSERT_TRUE(sky.ChangeWeather("Heavy Rain"));
    RunFor(sky.ground.wettingSeconds / 4);
    float early = Env().wetness;
    EXPECT_GT(early, 0.1f);
    EXPECT_LT(early, 0.5f) << "soaking takes time";
    // With the first quarter this makes 1.25 soaking times, so the wetness must have stopped at 1.
    RunFor(sky.ground.wettingSeconds);
    EXPECT_FLOAT_EQ(Env().wetness, 1);
    EXPECT_FLOAT_EQ(sky.Wetness(), Env().wetness);

    ASSERT_TRUE(sky.ChangeWeather("Clear Sky"));
    RunFor(sky.ground.dryingSeconds / 4);
    EXPECT_LT(Env().wetness, 0.9f);
    EXPECT_GT(Env().wetness, 0.5f) << "drying takes longer than soaking";
    RunFor(sky.ground.dryingSeconds);
    // Drying has to stop at exactly zero, hence the plain equality.
    EXPECT_EQ(Env().wetness, 0);
}

TEST_F(WetGroundTest, LightRainLeavesTheGroundLessWetThanAStormAndSnowOrFogNone) {
    struct Case {
        const char* weather;
        float wetness;
    };
    // The cases run on without a reset: the storm starts from the damp of light rain, and the snow
    // has to dry a soaked ground.
    for (Case c : {Case{"Light Rain", 0.6f}, Case{"Storm", 1}, Case{"Heavy Snow", 0}, Case{"Foggy 1", 0}}) {
        SCOPED_TRACE(c.weather);
        ASSERT_TRUE(sky.ChangeWeather(c.weather));
        // The wait covers a full drying or a full soaking, whichever way the wetness has to go.
        RunFor(sky.ground.dryingSeconds + sky.ground.wettingSeconds);
        EXPECT_NEAR(Env().wetness, c.wetness, 1e-4);
    }
}

TEST_F(WetGroundTest, PausedTimeNeitherWetsNorDries) {
    sky.ChangeWeather("Storm");
    RunFor(5);
    float wet = Env().wetness;
    // Frames still run for 30 seconds below, but game time stands still.
    engine.clock().SetTimeScale(0);
    RunFor(30);
    EXPECT_EQ(Env().wetness, wet);
}

TEST(WetGroundAtStart, AWeatherSetWhileTheSceneIsSetUpIsWetAtOnce) {
    // The engine is built here because the fixture's SetUp would use up the settling time.
    engine::Engine engine;
    engine::NullRenderer renderer{engine};
    auto& sky = engine.CreateObject("Sky").AddComponent<kits::sky::Sky>();
    // Ninety frames are 1.5 seconds.
    for (int i = 0; i < 90; ++i) // the building steps behind the loading panel
        engine.Frame(1 / 60.0);
    sky.ChangeWeather("Heavy Rain");
    engine.Frame(1 / 60.0);
    EXPECT_FLOAT_EQ(renderer.environment().wetness, 1);
}

} // namespace
