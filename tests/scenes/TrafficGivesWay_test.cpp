// Traffic gives way to the player's truck and its trailer, and to the road's barriers while they are
// closed: a car on its lane stops behind the standing truck and drives on when it pulls away, a walker
// waits beside it, and a car waits at a lowered crossing arm, an unpaid toll and a closed border gate
// until they open.
#include <algorithm>
#include <functional>
#include <limits>

#include "engine/anim/Timeline.h"
#include "engine/physics/BoxCollider.h"
#include "game/world/triggers/PlayerTrigger.h"
#include "game/world/triggers/TollPlazaSystem.h"
#include "kits/traffic/CarDriver.h"
#include "kits/traffic/Pedestrian.h"
#include "kits/traffic/PedestrianPath.h"
#include "kits/traffic/PedestrianSpawner.h"
#include "kits/traffic/TrafficPath.h"
#include "scenes/world/RoadFeatures.h"
#include "scenes/world/TruckFollowers.h"
#include "tests/scenes/TestTrackFixture.h"

namespace {

using engine::Object;
using kits::traffic::CarDriver;

constexpr float kStandingGap = 2.9f; // m, a car's 3 m less what it may roll between two looks

// A straight lane along +Z at `x` with one car at its start.
CarDriver& carOnLane(engine::Engine& e, float x, float fromZ, float toZ, float kmh) {
    auto& path = e.CreateObject("Lane").AddComponent<kits::traffic::TrafficPath>();
    path.SetWaypoints({{{x, 0, fromZ}, kmh, 3.5f}, {{x, 0, toZ}, kmh, 3.5f}}, false);
    path.settings.cars = 1;
    path.settings.minSpacing = path.settings.maxSpacing = 0.5f;
    path.settings.slowestPace = path.settings.fastestPace = 1.0f;
    path.SpawnCars();
    return *path.Cars().at(0);
}

float carFront(const CarDriver& car) {
    return car.object().Position().z + car.HalfLength();
}

// Where the solid body of a vehicle facing +Z ends at the back, trailer included when coupled.
float rearOf(const Object& vehicle) {
    float rear = std::numeric_limits<float>::max();
    for (auto* box : vehicle.GetComponentsInChildren<engine::BoxCollider>()) {
        if (box->IsTrigger()) continue;
        glm::vec3 half = 0.5f * box->Size();
        for (float sx : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f})
                rear = std::min(rear,
                                box->object().TransformPoint(box->Centre() + half * glm::vec3(sx, 0, sz)).z);
    }
    return rear;
}

TEST(TrafficGivesWay, ACarStopsBehindTheStandingTruckAndDrivesOnWhenItPullsAway) {
    struct Case {
        const char* what;
        bool trailer;
    } cases[] = {{"truck alone", false}, {"truck with its trailer", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestTrack t;
        float x = c.trailer ? 0.0f : -100.0f; // alone, away from the track's parked trailer
        t.UseTruck(1, {x, 1, 0});
        if (c.trailer) t.CoupleTrailer();
        Object& truck = t.vehicle->object();
        t.Hold(0, 1);
        t.Run(1);
        const float rear = rearOf(truck);
        CarDriver& car = carOnLane(t.engine, x, rear - 120, rear + 600, 54);
        CarDriver& beside = carOnLane(t.engine, x + 3.6f, rear - 120, rear + 600, 54); // the next lane
        float closest = 1e9f, besideSlowest = 1e9f;
        t.RunUntil(
            [&] {
                closest = std::min(closest, rearOf(truck) - carFront(car));
                besideSlowest = std::min(besideSlowest, beside.SpeedKmh());
                return car.Distance() > 60 && car.Speed() < 0.01f;
            },
            30);
        EXPECT_LT(car.Speed(), 0.01f);
        EXPECT_TRUE(car.Blocked());
        float gap = rearOf(truck) - carFront(car);
        EXPECT_GE(closest, kStandingGap) << "it never came closer than its standing gap";
        EXPECT_LE(gap, 4.5f) << "and stopped close behind";
        EXPECT_GT(besideSlowest, 53.0f) << "the truck is no wider than it is";

        float stood = car.Distance();
        t.Hold(1, 0);
        t.RunUntil(
            [&] {
                closest = std::min(closest, rearOf(truck) - carFront(car));
                return false;
            },
            15);
        EXPECT_GT(car.Distance(), stood + 40) << "it drove on";
        EXPECT_GT(car.SpeedKmh(), 20.0f);
        EXPECT_GE(closest, kStandingGap) << "keeping its distance";
    }
}

TEST(TrafficGivesWay, AWalkerWaitsBesideTheTruckAndCrossesWhenItHasGone) {
    test::TestTrack t;
    constexpr float kX = -100;
    t.UseTruck(1, {kX, 1, 0});
    Object& truck = t.vehicle->object();
    t.Hold(0, 1);
    Object& city = t.engine.CreateObject("CountryTraffic", nullptr, false);
    auto& spawner = city.AddComponent<kits::traffic::PedestrianSpawner>();
    auto& path = t.engine.CreateObject("Pavement", &city).AddComponent<kits::traffic::PedestrianPath>();
    path.SetWaypoints({{{kX - 12, 0, 0}}, {{kX + 40, 0, 0}}}, false); // straight across the truck
    path.people = 1;
    path.minSpacing = path.maxSpacing = 0.5f;
    spawner.SpawnPeople();
    city.SetActive(true);
    kits::traffic::Pedestrian& walker = *path.People().at(0);
    const float side = kX - 0.5f * 2.45f; // the truck's left flank
    float nearest = 1e9f;
    t.RunUntil(
        [&] {
            nearest = std::min(nearest, side - (walker.object().Position().x + 0.5f * walker.settings.width));
            return false;
        },
        20);
    EXPECT_TRUE(walker.Stopped());
    EXPECT_GE(nearest, 0.0f) << "never walked into the truck";

    t.Hold(1, 0);
    t.Run(10);
    ASSERT_GT(truck.Position().z, 10.0f);
    t.Hold(0, 1);
    t.Run(12);
    EXPECT_GT(walker.object().Position().x, kX + 5) << "it crossed where the truck stood";
}

// A road along +Z through a barrier at the origin, the truck's follower volumes and one car coming up
// the right-hand lane.
struct Barrier {
    const char* what;
    std::function<Object&(Object& road, const scenes::world::RoadSpot& spot)> build;
    float at;      // z of the arm the car meets
    double openAt; // seconds after the start it is no longer in the way
    std::function<void(Object& feature, Object& truckMarker)> open;
};

TEST(TrafficGivesWay, ACarWaitsAtAClosedBarrierAndGoesWhenItOpens) {
    constexpr float kRoadWidth = 15;
    const Barrier cases[] = {
        {"railway crossing",
         [](Object& road, const scenes::world::RoadSpot& spot) -> Object& {
             return scenes::world::AddRailwayCrossing(road, spot, kRoadWidth);
         },
         -6, 10.7, nullptr}, // its arms lower as the truck comes and lift after the train
        {"toll plaza",
         [](Object& road, const scenes::world::RoadSpot& spot) -> Object& {
             return scenes::world::AddTollPlaza(road, spot, kRoadWidth);
         },
         -4, 8,
         [](Object& plaza, Object&) { plaza.GetComponent<game::TollPlazaSystem>()->OnTollGateTaxPaid(); }},
        {"security gate",
         [](Object& road, const scenes::world::RoadSpot& spot) -> Object& {
             return scenes::world::AddSecurityGate(road, spot, kRoadWidth);
         },
         0, 8,
         [](Object&, Object& truck) {
             truck.SetPosition({0, 10, -30});
         }},
    };
    for (const Barrier& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Engine e;
        engine::PhysicsWorld physics{e};
        Object& road = e.CreateObject("Carriageway");
        Object& feature = c.build(road, scenes::world::RoadSpot{});
        // The truck waits out of reach of the volume, except at the crossing, which it sets going.
        Object& truck = e.CreateObject("Truck");
        truck.SetPosition({0, 10, c.open ? -400.0f : -60.0f});
        auto followers = scenes::world::AddTruckFollowers(e);
        followers.playerTrigger.SetTarget(truck);
        CarDriver& car = carOnLane(e, 1.75f, -70, 300, 54); // the inner lane, beside the middle line
        auto run = [&](double seconds) {
            for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i)
                e.Frame(1.0 / 60);
        };
        run(c.openAt - 1);
        EXPECT_LT(car.Speed(), 0.01f);
        EXPECT_LE(carFront(car), c.at - 3) << "held short of the arm";
        EXPECT_GT(carFront(car), c.at - 6);
        if (c.open) c.open(feature, truck);
        run(12);
        EXPECT_GT(carFront(car), c.at + 40) << "and through once it opened";
    }
}

} // namespace
