// A city's minimap volume: which layout and which roads show when the starting point or the delivery
// point is found inside it.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "game/world/minimap/MiniMapDestinationCity.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

using engine::Object;

class MiniMapCityTest : public ::testing::Test {
protected:
    // A volume with two layouts, each with its finish roads (child 0) and start roads (child 1).
    MiniMapDestinationCity& city(bool oneOfTwo) {
        Object& o = engine.CreateObject("MiniMapCity");
        for (const char* layout : {"RoadLayout (1)", "RoadLayout (2)"}) {
            // Layouts and road groups start hidden, so anything found shown later was switched on
            // by the component.
            Object& l = engine.CreateObject(layout, &o, false);
            engine.CreateObject("FinishRoads", &l, false);
            engine.CreateObject("StartRoads", &l, false);
        }
        auto& c = o.AddComponent<MiniMapDestinationCity>();
        c.OneOfTwo = oneOfTwo;
        return c;
    }
    // The one string serves as name and tag. The collider is handed straight to OnTriggerEnter, so
    // no physics step has to run.
    engine::Collider& point(const char* tag) {
        Object& o = engine.CreateObject(tag);
        o.SetTag(tag);
        return o.AddComponent<engine::BoxCollider>();
    }
    // Both flags are needed, because ActiveSelf is an object's own flag and roads switched on
    // under a hidden layout would not be seen.
    static bool shown(const MiniMapDestinationCity& c, std::size_t layout, std::size_t roads) {
        return c.object().Child(layout).ActiveSelf() && c.object().Child(layout).Child(roads).ActiveSelf();
    }
    static int layoutsShown(const MiniMapDestinationCity& c) {
        return int(c.object().Child(0).ActiveSelf()) + int(c.object().Child(1).ActiveSelf());
    }

    engine::Engine engine;
};

TEST_F(MiniMapCityTest, StartingPointShowsTheStartRoadsAndDeliveryPointTheFinishRoadsOnce) {
    auto& c = city(false);
    c.OnTriggerEnter(point("Untagged"));
    EXPECT_EQ(layoutsShown(c), 0);
    c.OnTriggerEnter(point("StartingPoint"));
    EXPECT_TRUE(c.IsOnStarting);
    EXPECT_TRUE(shown(c, 0, 1));
    // Arriving at the start opens the layout, yet the finish roads in it keep waiting for the
    // delivery point.
    EXPECT_FALSE(c.object().Child(0).Child(0).ActiveSelf());
    c.OnTriggerEnter(point("FinishPoint"));
    EXPECT_TRUE(shown(c, 0, 0));
    // Hidden again by hand: a second arrival changes nothing.
    c.object().Child(0).Child(0).SetActive(false);
    c.object().Child(0).Child(1).SetActive(false);
    // Had the roads been left on, a repeated switch-on could not be told from no change at all.
    c.OnTriggerEnter(point("StartingPoint"));
    c.OnTriggerEnter(point("FinishPoint"));
    EXPECT_FALSE(c.object().Child(0).Child(0).ActiveSelf());
    EXPECT_FALSE(c.object().Child(0).Child(1).ActiveSelf());
    // With OneOfTwo false the first layout is used, and the second stays hidden throughout.
    EXPECT_FALSE(c.object().Child(1).ActiveSelf());
}

TEST_F(MiniMapCityTest, ACityWithTwoLayoutsPicksEitherAtRandom) {
    int second = 0;
    // The pick is random, so the test needs enough cities to see both results. With even odds, all
    // 40 landing on the same layout has a chance of 2 / 2^40, about two in a trillion.
    const int kCities = 40;
    for (int i = 0; i < kCities; ++i) {
        auto& c = city(true);
        c.OnTriggerEnter(point("FinishPoint"));
        // Exactly one layout may be open, so counting the second one alone is enough to know which
        // was picked.
        ASSERT_EQ(layoutsShown(c), 1);
        second += c.object().Child(1).ActiveSelf() ? 1 : 0;
    }
    EXPECT_GT(second, 0);
    EXPECT_LT(second, kCities);
}

TEST_F(MiniMapCityTest, AVolumeWithoutLayoutsReportsItAndGoesOn) {
    Object& o = engine.CreateObject("MiniMapCity");
    auto& c = o.AddComponent<MiniMapDestinationCity>();
    test::LogCapture log;
    EXPECT_NO_THROW(c.OnTriggerEnter(point("StartingPoint")));
    EXPECT_TRUE(log.Contains("no road layout"));
    // The arrival is recorded even when there is nothing to show.
    EXPECT_TRUE(c.IsOnStarting);
}

} // namespace
} // namespace game
