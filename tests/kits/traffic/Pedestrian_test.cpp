/*
 * Builds a city root with a pavement under it, spawns walkers along the pavement and steps the
 * engine frame by frame while checking where they stand and how fast they go. Control runs in a
 * fixed order: City makes the path, the test sets its spacing, SpawnPeople fills it while the root
 * is inactive, and SetActive then lets the walkers move. Obstacles and a car route are added to
 * see who waits for whom.
 */
#include "kits/traffic/Pedestrian.h"

#include "kits/traffic/CarDriver.h"
#include "kits/traffic/PedestrianPath.h"
#include "kits/traffic/PedestrianSpawner.h"
#include "tests/kits/traffic/TrafficWorld.h"

namespace {

using engine::Object;
using kits::traffic::Pedestrian;
using kits::traffic::PedestrianPath;
using kits::traffic::TrafficObstacle;

struct Walking : test::TrafficWorld {
    // A city's traffic root, filled while still inactive as the game does, with one walking path.
    PedestrianPath& City(std::vector<kits::traffic::Waypoint> points, bool loops, int people) {
        Object& city = engine.CreateObject("CountryTraffic", nullptr, false);
        // The offset shows up any mix-up of path coordinates and world coordinates: distance 0 on
        // the path is world x 1000.
        city.SetPosition({1000, 0, 0});
        spawner = &city.AddComponent<kits::traffic::PedestrianSpawner>();
        auto& path = engine.CreateObject("Pavement", &city).AddComponent<PedestrianPath>();
        path.SetWaypoints(std::move(points), loops);
        path.people = people;
        return path;
    }
    kits::traffic::PedestrianSpawner* spawner = nullptr;
};

TEST_F(Walking, PeopleWalkTheirLoopAtTheirPaceAndKeepApart) {
    PedestrianPath& path = City({{{0, 0, 0}}, {{0, 0, 30}}, {{20, 0, 30}}, {{20, 0, 0}}}, true, 5);
    path.minSpacing = 3;
    path.maxSpacing = 8;
    // The result counts paths, not people: one path holding five walkers gives 1.
    EXPECT_EQ(spawner->SpawnPeople(), 1);
    spawner->object().SetActive(true);
    auto people = path.People();
    ASSERT_EQ(people.size(), 5u);
    for (Pedestrian* p : people) {
        EXPECT_GE(p->settings.speed, 1.0f);
        EXPECT_LE(p->settings.speed, 1.5f);
        EXPECT_NEAR(p->object().Position().x, 1000.0f + path.Line().Sample(p->Distance()).position.x, 1e-3f)
            << "placed in the city's space";
    }
    float tightest = 1e9f;
    double walked = 0;
    Pedestrian& first = *people.front();
    float last = first.Distance();
    Run(60.0, [&] {
        for (Pedestrian* p : people)
            tightest = std::min(tightest, p->GapAhead(path.Line()));
        // Wrap keeps the sum right across the seam. The sides add up to 100 m, so a step from 99.9
        // to 0.1 is -99.8 raw but 0.2 wrapped.
        walked += path.Line().Wrap(first.Distance() - last);
        last = first.Distance();
    });
    EXPECT_GT(tightest, 0.0f);
    EXPECT_GT(walked, 55.0); // at least a slow walker's minute, less time held up
    // The fastest allowed pace gives 1.5 × 60 = 90 m, plus a metre of tolerance.
    EXPECT_LT(walked, 91.0);
}

TEST_F(Walking, AWalkerStopsForAnObstacleInFrontAndWalksOnWhenItHasGone) {
    PedestrianPath& path = City({{{0, 0, 0}}, {{0, 0, 40}}}, false, 1);
    path.minSpacing = path.maxSpacing = 0.5f;
    spawner->SpawnPeople();
    spawner->object().SetActive(true);
    Pedestrian& walker = *path.People().at(0);
    Object& truck = engine.CreateObject("Truck");
    truck.SetPosition({1000, 1, 10});
    // Half the length and the radius both reach towards the walker, so the near end lies at 10 - 3
    // - 1.2 = 5.8 along the path.
    truck.AddComponent<TrafficObstacle>(1.2f, 6.0f); // a truck across the pavement... lengthwise
    Run(15.0);
    EXPECT_TRUE(walker.Stopped());
    EXPECT_LT(walker.Speed(), 0.01f);
    EXPECT_LT(walker.Distance(), 10.0f - 3.0f - 1.2f + 0.5f);
    EXPECT_GT(walker.Distance(), 10.0f - 3.0f - 1.2f - walker.settings.standingGap - 0.5f);
    engine.Destroy(truck);
    Run(5.0);
    EXPECT_FALSE(walker.Stopped());
    EXPECT_GT(walker.Distance(), 10.0f);
}

TEST_F(Walking, ACarWaitsForAWalkerStandingInItsLane) {
    // The walker crossing the road is held half way by something only walkers wait for.
    PedestrianPath& path = City({{{-6, 0, 0}}, {{6, 0, 0}}}, false, 1);
    path.object().Parent()->SetPosition({0, 0, 120});
    path.minSpacing = path.maxSpacing = 0.5f;
    spawner->SpawnPeople();
    spawner->object().SetActive(true);
    Object& kerb = engine.CreateObject("Kerb");
    kerb.SetPosition({1.8f, 1, 120});
    kerb.AddComponent<TrafficObstacle>(0.3f, 0.0f, false, true);

    auto& road = Route("Road", Straight(600, 50), false, 1);
    road.settings.minSpacing = road.settings.maxSpacing = 0.5f;
    road.SpawnCars();
    auto& car = *road.Cars().at(0);
    // At 50 km/h the car covers about 278 m in this time, so stopping short of 120 means it
    // waited. It needs over 8 s to arrive, while the walker needs at most about 6 s to reach the
    // middle.
    Run(20.0);
    Pedestrian& walker = *path.People().at(0);
    EXPECT_TRUE(walker.Stopped());
    EXPECT_NEAR(walker.object().Position().x, 0.0f, 1.2f);
    EXPECT_LT(car.Speed(), 0.01f);
    EXPECT_LT(car.Distance(), 120.0f);
    engine.Destroy(kerb);
    Run(15.0);
    EXPECT_GT(car.Distance(), 130.0f);
}

} // namespace
