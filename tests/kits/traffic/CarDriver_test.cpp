/*
 * Drives cars along a lane in a stepped physics world and watches them on the way, since a wrong
 * moment in between would not show in the final state. A test lays a route, adjusts its settings,
 * spawns the cars and then runs the world, often with a callback that keeps the worst value seen.
 * The cases cover speed and braking, the gap to whatever is ahead, cars that sleep or become
 * dynamic bodies, manual control through Move, and the wheels and lamps that follow the driver.
 */
#include "kits/traffic/CarDriver.h"

#include <glm/geometric.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "kits/traffic/BarrierObstacle.h"
#include "kits/traffic/BrakeLights.h"
#include "kits/traffic/CarWheels.h"
#include "tests/kits/traffic/TrafficWorld.h"

namespace {

using engine::Object;
using kits::traffic::CarDriver;
using kits::traffic::TrafficPath;
using kits::traffic::Waypoint;

// How far `p` is from the polyline, measured flat.
float offLine(const std::vector<Waypoint>& points, glm::vec3 p) {
    // Projects the point onto every segment, clamps to its ends and keeps the smallest distance.
    // For a segment from z 0 to 150 and a point at (0.03, 1, 75), t is 0.5 and the result 0.03, as
    // height is left out. Neighbouring points must differ, or the division is by zero; fewer than
    // two points give 1e9.
    float best = 1e9f;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        glm::vec3 a = points[i].position, b = points[i + 1].position;
        float t = glm::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
        glm::vec3 d = p - (a + (b - a) * t);
        best = std::min(best, std::sqrt(d.x * d.x + d.z * d.z));
    }
    return best;
}

struct Driving : test::TrafficWorld {
    // One car at the very start of the lane.
    CarDriver& OneCar(TrafficPath& path) {
        // The settings have to be in place before SpawnCars, which places the cars by them. at(0)
        // throws if no car was made.
        path.settings.cars = 1;
        path.settings.minSpacing = path.settings.maxSpacing = 0.5f;
        path.SpawnCars();
        return *path.Cars().at(0);
    }
};

TEST_F(Driving, SpeedsUpToTheWaypointSpeedFollowsTheLaneAndSlowsBeforeASlowerPoint) {
    // The 30 km/h point lies at 150 + 128.06 + 220 + 30 = 528.06 m, the distance sampled below.
    std::vector<Waypoint> lane = {{{0, 0, 0}, 36},     {{0, 0, 150}, 90},   {{80, 0, 250}, 90},
                                  {{300, 0, 250}, 90}, {{330, 0, 250}, 30}, {{400, 0, 250}, 30}};
    TrafficPath& path = Route("Road", lane, false, 1);
    CarDriver& car = OneCar(path);
    Object& body = car.object();
    float fastest = 0, worstOff = 0, worstTurn = 0, biggestGain = 0, atSlowPoint = 0;
    float before = car.Speed();
    float last = car.Distance();
    bool braked = false, startedAgain = false;
    Run(40.0, [&] {
        // At the end of the open lane the car can begin again at the start. The jump would spoil
        // the maxima, so the flag stays set from then on and the remaining samples are ignored.
        startedAgain = startedAgain || car.Distance() < last;
        last = car.Distance();
        if (startedAgain) return;
        fastest = std::max(fastest, car.SpeedKmh());
        worstOff = std::max(worstOff, offLine(lane, body.Position()));
        // The body is compared with a heading smoothed over most of its length, because a long car
        // cannot turn on the spot at a corner.
        glm::vec3 along = path.Line().SmoothHeading(car.Distance(), 0.8f * car.HalfLength());
        // Rounding can push the dot product slightly past 1, where acos gives NaN, hence the
        // clamp.
        worstTurn = std::max(worstTurn,
                             glm::degrees(std::acos(glm::clamp(glm::dot(body.Forward(), along), -1.f, 1.f))));
        biggestGain = std::max(biggestGain, car.Speed() - before);
        before = car.Speed();
        braked = braked || car.BrakeLightsOn();
        // Stays 0 if the car never comes within a metre of the point, which the check for more
        // than 0 catches.
        if (std::abs(car.Distance() - 528.06f) < 1.0f) atSlowPoint = car.SpeedKmh();
    });
    EXPECT_GT(fastest, 88.0f);
    EXPECT_LE(fastest, 90.0f + 1e-3f);
    EXPECT_LT(worstOff, 0.05f) << "the body is where the driver put it";
    EXPECT_LT(worstTurn, 1.0f);
    // 2.5 m/s² over one 0.02 s step is 0.05 m/s.
    EXPECT_LE(biggestGain, 2.5f * 0.02f + 1e-4f) << "no faster than its acceleration";
    EXPECT_GT(atSlowPoint, 0.0f) << "it got there";
    EXPECT_LE(atSlowPoint, 30.5f) << "slowed in time for the 30 km/h point";
    EXPECT_TRUE(braked);
}

TEST_F(Driving, KeepsItsDistanceBehindASlowerCarWithoutEverTouchingIt) {
    TrafficPath& path = Route("Road", Straight(2000, 72), false, 2);
    path.settings.minSpacing = path.settings.maxSpacing = 30;
    path.SpawnCars();
    ASSERT_EQ(path.CarCount(), 2u);
    // Cars are listed in lane order, with the rear one first.
    CarDriver& back = *path.Cars().at(0);
    CarDriver& front = *path.Cars().at(1);
    front.settings.pace = 0.5f; // a slow driver: 36 km/h
    float closest = 1e9f;
    bool braked = false;
    Run(60.0, [&] {
        float centres = front.object().Position().z - back.object().Position().z;
        // The distance between the centres less one car length is the free space between the
        // bumpers, and below zero they overlap.
        closest = std::min(closest, centres - back.settings.length);
        braked = braked || back.Braking();
    });
    EXPECT_GT(closest, 0.0f) << "never overlapped";
    EXPECT_NEAR(back.SpeedKmh(), 36.0f, 1.0f);
    float gap = back.GapAhead(path.Line());
    // The gap wanted grows with speed: at 36 km/h, or 10 m/s, it is the standing gap plus ten
    // times the headway.
    float wanted = back.settings.standingGap + back.settings.headway * back.Speed();
    EXPECT_NEAR(gap, wanted, 2.0f);
    EXPECT_TRUE(braked);
}

TEST_F(Driving, StopsForAnObstacleInItsLaneAndGoesOnWhenItHasGone) {
    struct Case {
        const char* what;
        bool registered; // a registered obstacle, or a plain collider the forward ray sees
    } cases[] = {{"registered obstacle", true}, {"collider seen by the ray", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TrafficPath& path = Route("Road", Straight(600, 54), false, 1);
        CarDriver& car = OneCar(path);
        Object* block = nullptr;
        if (c.registered) {
            block = &Obstacle({0.5f, 1, 150}, 1.0f);
        } else {
            block = &engine.CreateObject("Barrier");
            block->SetPosition({0, 1, 151});
            block->SetLayer(9);
            block->AddComponent<engine::BoxCollider>(glm::vec3(2, 2, 2));
            // The ray sees only layers whose bit is set, so bit 9 matches the layer given to the
            // block.
            car.settings.rayMask = 1u << 9;
        }
        float closest = 1e9f;
        Run(25.0,
            [&] { closest = std::min(closest, 149.0f - (car.Distance() + 0.5f * car.settings.length)); });
        EXPECT_LT(car.Speed(), 0.01f);
        EXPECT_TRUE(car.Blocked());
        EXPECT_TRUE(car.BrakeLightsOn());
        EXPECT_GE(closest, 0.0f) << "never ran into it";
        EXPECT_LE(closest, car.settings.standingGap + 1.0f) << "stopped close behind it";
        float stood = car.Distance();
        // Once the block has gone, the car must move off by itself and clear its blocked state.
        engine.Destroy(*block);
        Run(6.0);
        EXPECT_GT(car.Distance(), stood + 30.0f);
        EXPECT_FALSE(car.Blocked());
        // Each case lays the same road again, so the old one is removed and the world stepped a
        // little first.
        engine.Destroy(path.object());
        Run(0.1);
    }
}

TEST_F(Driving, AnObstacleBesideTheLaneOrBehindDoesNotStopIt) {
    TrafficPath& path = Route("Road", Straight(600, 54), false, 1);
    CarDriver& car = OneCar(path);
    Obstacle({3.5f, 1, 60}, 1.0f); // the truck in the next lane
    Obstacle({0, 1, -8}, 1.0f);    // and one behind
    float slowest = 1e9f;
    // The minimum includes the first steps, so the car has to set off at about road speed and not
    // accelerate from rest.
    Run(10.0, [&] { slowest = std::min(slowest, car.SpeedKmh()); });
    EXPECT_GT(slowest, 53.0f);
}

TEST_F(Driving, ABarrierArmHoldsItOnlyWhileTheArmLiesAcrossTheLane) {
    // A short arm pivoting right over the lane, so even lifted it would stand in the corridor.
    struct Case {
        float lifted; // degrees up from level
        bool holds;
    } cases[] = {{0, true}, {25, true}, {40, false}, {90, false}};
    // The limit lies between 25 and 40 degrees. At 40 the middle of the arm is at x 0.15 and
    // height 1.46, still over the lane, so it is the lift that frees the car and not the arm's
    // place beside the road.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lifted);
        TrafficPath& path = Route("Road", Straight(600, 54), false, 1);
        CarDriver& car = OneCar(path);
        Object& pivot = engine.CreateObject("Pivot");
        pivot.SetPosition({-1, 0.5f, 80});
        pivot.SetEuler({0, 0, c.lifted});
        Object& arm = engine.CreateObject("Arm", &pivot);
        arm.SetLocalEuler({0, 90, 0}); // its forward along the pivot's X, across the lane
        arm.SetLocalPosition({1.5f, 0, 0});
        arm.AddComponent<kits::traffic::BarrierObstacle>(0.3f, 3.0f);
        // At 54 km/h, or 15 m/s, twelve seconds are enough for 180 m, so a car that is not held
        // gets well past 120.
        Run(12.0);
        if (c.holds) {
            EXPECT_LT(car.Speed(), 0.01f);
            EXPECT_LT(car.Distance(), 80.0f);
        } else {
            EXPECT_GT(car.Distance(), 120.0f);
        }
        engine.Destroy(path.object());
        engine.Destroy(pivot);
        Run(0.1);
    }
}

TEST_F(Driving, SleepingCarsStandAndTheCarBehindQueuesUp) {
    // The game's sleep hook turns the driver off; cars it never wakes are obstacles in the lane order.
    TrafficPath& path = Route("Road", Straight(800, 72), false, 2);
    path.settings.minSpacing = path.settings.maxSpacing = 80;
    // The hook is set before spawning so that the cars are asleep from the start.
    path.settings.sleep = [](Object& car) { car.GetComponent<CarDriver>()->SetEnabled(false); };
    path.SpawnCars();
    CarDriver& back = *path.Cars().at(0);
    CarDriver& front = *path.Cars().at(1);
    float parked = front.Distance();
    float asleep = back.Distance();
    Run(3.0);
    // A disabled driver must not creep at all, hence the exact comparison.
    EXPECT_EQ(back.Distance(), asleep);
    back.SetEnabled(true); // woken
    Run(20.0);
    EXPECT_EQ(front.Distance(), parked);
    EXPECT_LT(back.Speed(), 0.01f);
    // The rear car stops behind the parked one at the standing gap, give or take about half a
    // metre.
    EXPECT_GE(back.GapAhead(path.Line()), back.settings.standingGap - 0.6f);
    EXPECT_LE(back.GapAhead(path.Line()), back.settings.standingGap + 0.5f);
}

TEST_F(Driving, AWokenDynamicBodyIsSteeredAlongTheLaneByItsVelocity) {
    std::vector<Waypoint> lane = {
        {{0, 0, 0}, 60}, {{0, 0, 100}, 60}, {{60, 0, 160}, 60}, {{200, 0, 160}, 60}};
    TrafficPath& path = Route("Road", lane, false, 1);
    CarDriver& car = OneCar(path);
    auto& body = *car.object().GetComponent<engine::Rigidbody>();
    // From here the physics moves the body and the driver can only set its velocity, so the line
    // is held less tightly: 0.6 m is allowed here and 0.05 m for the kinematic car.
    body.SetKinematic(false); // what the game does when the truck comes near
    float worstOff = 0;
    Run(12.0, [&] {
        // The lane is about 325 m long, and the cutoff keeps its end out of the measurement.
        if (car.Distance() < 280.0f) worstOff = std::max(worstOff, offLine(lane, car.object().Position()));
    });
    EXPECT_LT(worstOff, 0.6f);
    EXPECT_GT(body.Speed(), 15.0f);
    EXPECT_FALSE(car.KnockedOff());
    // Knocked well off its lane, it gives up driving.
    car.object().SetPosition(car.object().Position() + glm::vec3(10, 0, 0));
    Run(0.2);
    EXPECT_TRUE(car.KnockedOff());
}

TEST_F(Driving, TakenOverByMoveItDrivesBrakesAndSteersWithinItsLane) {
    TrafficPath& path = Route("Road", {{{0, 0, 0}, 50, 4.0f}, {{0, 0, 900}, 50, 4.0f}}, false, 1);
    CarDriver& car = OneCar(path);
    // Move is called in every step, as control falls back to the driver when the calls stop.
    Run(2.0, [&] { car.Move(1.0f, -1.0f, 0.0f, 0.0f); }); // reverse is braking; full right
    EXPECT_LT(car.Speed(), 0.01f);
    // The offset ends where the car's side meets the lane edge: a car 1.8 m wide in this 4 m lane
    // could move 1.1 m.
    EXPECT_NEAR(car.LaneOffset(), 0.5f * (4.0f - car.settings.width), 1e-4f);
    EXPECT_NEAR(car.object().Position().x, car.LaneOffset(), 1e-3f);
    Run(2.0, [&] { car.Move(0.0f, 1.0f, 0.0f, 0.0f); });
    // Two seconds at 2.5 m/s² from a standstill give 5 m/s.
    EXPECT_NEAR(car.Speed(), 2.0f * 2.5f, 0.15f);
    // The last argument alone must also bring the car to a stop.
    Run(1.0, [&] { car.Move(0.0f, 0.0f, 0.0f, 1.0f); });
    EXPECT_LT(car.Speed(), 0.01f);
    Run(3.0); // left alone, it drifts back to the middle and drives on
    EXPECT_NEAR(car.LaneOffset(), 0.0f, 1e-4f);
    EXPECT_GT(car.Speed(), 5.0f);
}

TEST_F(Driving, TheKitsCarTurnsItsWheelsAndLightsItsBrakeLights) {
    TrafficPath& path = Route("Road", Straight(600, 54), false, 1);
    CarDriver& car = OneCar(path);
    auto& wheels = *car.object().GetComponent<kits::traffic::CarWheels>();
    auto& lights = *car.object().GetComponent<kits::traffic::BrakeLights>();
    ASSERT_EQ(wheels.axles.size(), 2u);
    Run(1.0);
    EXPECT_FALSE(lights.Lit());
    // glm takes w first, so this is the identity, and a difference means that the axle has turned.
    EXPECT_NE(wheels.axles[0]->LocalRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(lights.lamps->SharedMaterial(lights.slot), lights.off);
    // The lane runs straight along z from 0, so the car's distance is also its z and the obstacle
    // stands 20 m ahead of it.
    Obstacle({0, 1, car.Distance() + 20}, 1.0f);
    Run(5.0);
    EXPECT_TRUE(lights.Lit());
    EXPECT_EQ(lights.lamps->SharedMaterial(lights.slot), lights.on);
}

} // namespace
