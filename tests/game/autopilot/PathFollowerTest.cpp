// The follower on a simple kinematic truck (a bicycle model with a pedal-driven speed), stepped on a
// fixed clock: it converges onto a straight, holds a curve, eases off before a slow stretch and comes
// to a stand at a stop point.
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include "game/autopilot/GroundPath.h"
#include "game/autopilot/PathFollower.h"

namespace {
using namespace game::autopilot;

constexpr float kDt = 0.02f;

struct SimTruck {
    glm::vec2 position{0, 0}; // rear axle
    glm::vec2 forward{0, 1};
    float speed = 0; // m/s
    float steerNow = 0;
    static constexpr float kWheelbase = 4, kMaxSteer = 35;

    TruckState State() const {
        TruckState t;
        t.reference = {position.x, 0, position.y};
        t.forward = forward;
        t.speedKmh = speed * 3.6f;
        t.maxSteerDegrees = kMaxSteer;
        t.topKmh = 100;
        return t;
    }
    void Apply(const DriveCommand& c) {
        float accel = c.gas * 1.6f - c.brake * 4.0f - 0.05f;
        speed = std::max(0.0f, speed + accel * kDt);
        // The wheels follow the steering at 2.5 units a second, as the vehicle's do.
        float step = 2.5f * kDt;
        steerNow += std::clamp(c.steer - steerNow, -step, step);
        float delta = glm::radians(steerNow * kMaxSteer);
        float turn = speed * std::tan(delta) / kWheelbase * kDt; // clockwise for a right turn
        float cs = std::cos(-turn), sn = std::sin(-turn);
        forward = glm::normalize(glm::vec2(forward.x * cs - forward.y * sn, forward.x * sn + forward.y * cs));
        position += forward * speed * kDt;
    }
};

DrivePath pathOf(const std::vector<glm::vec2>& line, float kmh) {
    return DrivePath(OnGround(line, 0, kmh, 1.4f));
}

// Drives `seconds`; returns the largest offset from the path seen after `settle` seconds.
float drive(SimTruck& truck, PathFollower& f, float seconds, float settle = 0,
            float stopAt = PathFollower::kNoStop) {
    float worst = 0;
    for (float t = 0; t < seconds; t += kDt) {
        truck.Apply(f.Step(truck.State(), kDt, stopAt));
        if (t > settle) worst = std::max(worst, f.Offset());
    }
    return worst;
}

TEST(PathFollower, ConvergesOntoAStraightFromAStartBesideIt) {
    DrivePath path({{{0, 0, 0}, 50}, {{0, 0, 2000}, 50}});
    PathFollower f(&path, {});
    SimTruck truck;
    truck.position = {3.0f, 0};
    float worst = drive(truck, f, 40, 15);
    EXPECT_LT(worst, 0.3f);
    EXPECT_NEAR(truck.speed * 3.6f, 50, 2);
    EXPECT_GT(f.Progress(), 300);
}

TEST(PathFollower, HoldsACurveAtItsEasedSpeed) {
    // A quarter turn of 40 m radius between two straights.
    auto line = TurnStraightTurn({{0, 0}, {0, 1}}, {{200, 260}, {1, 0}}, 40, 5);
    DrivePath path = pathOf(line, 50);
    PathFollower f(&path, {});
    SimTruck truck;
    float worst = 0, fastestInTurn = 0;
    for (float t = 0; t < 60 && f.Progress() < path.Length() - 40; t += kDt) {
        truck.Apply(f.Step(truck.State(), kDt));
        worst = std::max(worst, f.Offset());
        if (path.SpeedAt(f.Progress()) < 30) fastestInTurn = std::max(fastestInTurn, truck.speed * 3.6f);
    }
    EXPECT_GT(f.Progress(), path.Length() - 45);
    EXPECT_LT(worst, 1.2f);
    EXPECT_LT(fastestInTurn, std::sqrt(1.4f * 40) * 3.6f + 3);
}

TEST(PathFollower, EasesOffBeforeASlowStretchAhead) {
    DrivePath path({{{0, 0, 0}, 80}, {{0, 0, 400}, 30}, {{0, 0, 600}, 30}, {{0, 0, 1200}, 80}});
    PathFollower f(&path, {});
    SimTruck truck;
    truck.speed = 80 / 3.6f;
    float atSlowStart = -1;
    for (float t = 0; t < 40 && atSlowStart < 0; t += kDt) {
        truck.Apply(f.Step(truck.State(), kDt));
        if (f.Progress() >= 400) atSlowStart = truck.speed * 3.6f;
    }
    EXPECT_GE(atSlowStart, 0);
    EXPECT_LT(atSlowStart, 33);
}

TEST(PathFollower, ComesToAStandAtAStopPointAndStaysThere) {
    DrivePath path({{{0, 0, 0}, 60}, {{0, 0, 1000}, 60}});
    PathFollower f(&path, {});
    SimTruck truck;
    drive(truck, f, 70, 0, 300);
    EXPECT_LT(truck.speed, 0.1f);
    EXPECT_NEAR(f.Progress(), 300, 1.5f);
    DriveCommand held = f.Step(truck.State(), kDt, 300);
    EXPECT_EQ(held.gas, 0);
    EXPECT_EQ(held.brake, 1);
}

TEST(PathFollower, KeepsBelowACapAndTheTrucksTopSpeed) {
    DrivePath path({{{0, 0, 0}, 120}, {{0, 0, 3000}, 120}});
    PathFollower f(&path, {});
    SimTruck truck;
    float fastest = 0;
    for (float t = 0; t < 60; t += kDt) {
        TruckState s = truck.State();
        s.topKmh = 70;
        truck.Apply(f.Step(s, kDt, PathFollower::kNoStop, t < 30 ? 40.0f : PathFollower::kNoStop));
        if (t > 20 && t < 30) fastest = std::max(fastest, truck.speed * 3.6f);
    }
    EXPECT_LT(fastest, 42);
    EXPECT_LT(truck.speed * 3.6f, 70);
    EXPECT_GT(truck.speed * 3.6f, 60);
}

TEST(DrivePath, MeasuresProjectsAndInterpolates) {
    DrivePath path({{{0, 0, 0}, 10}, {{0, 0, 0.01f}, 99}, {{0, 0, 100}, 20}, {{100, 0, 100}, 30}});
    EXPECT_EQ(path.Points().size(), 3u); // the point on top of the first is dropped
    EXPECT_FLOAT_EQ(path.Length(), 200);
    EXPECT_FLOAT_EQ(path.SpeedAt(150), 20);
    EXPECT_NEAR(glm::distance(path.PositionAt(150), glm::vec3(50, 0, 100)), 0, 1e-3);
    EXPECT_NEAR(path.Project({30, 5, 90}, 0, 200), 130, 1e-3);
    EXPECT_NEAR(path.Project({30, 5, 90}, 0, 100), 90, 1e-3); // searched only where asked
    EXPECT_NEAR(path.OffsetAt({30, 5, 90}, 130), 10, 1e-3);
}

} // namespace
