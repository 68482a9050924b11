// A city's small goings-on: the helicopter keeps flying its 1 km beat, and the street lamps light 2 s
// after the scenery wakes and go dark with it.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/world/WorldLayout.h"
#include "scenes/world/WorldLife.h"

namespace {

constexpr double kFrame = 1.0 / 50.0;

class WorldLife : public ::testing::Test {
protected:
    WorldLife() {
        country.name = "Egypt";
        country.city = {{100, 0, 200}, {300, 0, 200}};
        e.RegisterScene("Empty", 0, [](engine::Engine&) {});
        e.LoadSceneNow("Empty");
        scenery = &e.CreateObject("EgyptCountry", nullptr, false);
        scenes::world::AddCityLife(*scenery, country);
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame)
            e.Frame(kFrame);
    }

    game::WorldCountry country;
    engine::Engine e;
    engine::Object* scenery = nullptr;
};

TEST_F(WorldLife, TheHelicopterFliesItsBeatOverTheCityAndStartsAgainAtItsEnd) {
    scenery->SetActive(true);
    engine::Object& heli = *scenery->FindChild("HelicopterBeat/Helicopter");
    float previous = heli.LocalPosition().z;
    int wraps = 0;
    for (int frame = 0; frame < 50 * 60; ++frame) {
        e.Frame(kFrame);
        float z = heli.LocalPosition().z;
        ASSERT_LE(z, 500.0f + 1.0f);
        ASSERT_GE(z, -500.0f);
        if (z < previous) ++wraps;
        previous = z;
    }
    EXPECT_GE(wraps, 2); // 45 m/s for a minute is more than two full beats
    glm::vec3 beat = scenery->FindChild("HelicopterBeat")->Position();
    EXPECT_FLOAT_EQ(beat.x, 100);
    EXPECT_FLOAT_EQ(beat.z, 200);
    EXPECT_GT(beat.y, 100);
}

TEST_F(WorldLife, StreetLampsLightTwoSecondsAfterTheSceneryWakesAndGoOutWithIt) {
    engine::Object& lights = *scenery->FindChild("StreetLamps/LampLights");
    Run(5);
    EXPECT_FALSE(lights.ActiveInHierarchy()); // asleep: nothing lights
    scenery->SetActive(true);
    Run(1.9);
    EXPECT_FALSE(lights.ActiveInHierarchy());
    Run(0.2);
    EXPECT_TRUE(lights.ActiveInHierarchy());
    // Put to sleep half-way through a wake-up, the lamps stay dark when it comes round again.
    scenery->SetActive(false);
    EXPECT_FALSE(lights.ActiveSelf());
    scenery->SetActive(true);
    Run(1);
    scenery->SetActive(false);
    scenery->SetActive(true);
    Run(1.5);
    EXPECT_FALSE(lights.ActiveInHierarchy());
    Run(0.6);
    EXPECT_TRUE(lights.ActiveInHierarchy());
}

} // namespace
