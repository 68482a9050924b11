#pragma once
// An engine with physics on the virtual clock, and builders for traffic paths and obstacles.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "kits/traffic/PathLine.h"
#include "kits/traffic/TrafficObstacle.h"
#include "kits/traffic/TrafficPath.h"

namespace test {

class TrafficWorld : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void Run(double seconds) {
        for (int i = 0, frames = static_cast<int>(seconds * 60.0 + 0.5); i < frames; ++i)
            engine.Frame(kFrame);
    }
    // Runs one frame at a time, calling `each` after every frame.
    template <typename F> void Run(double seconds, F&& each) {
        for (int i = 0, frames = static_cast<int>(seconds * 60.0 + 0.5); i < frames; ++i) {
            engine.Frame(kFrame);
            each();
        }
    }
    // A straight lane along +Z from the origin, `length` long, at one speed.
    static std::vector<kits::traffic::Waypoint> Straight(float length, float kmh) {
        return {{{0, 0, 0}, kmh, 3.5f}, {{0, 0, length}, kmh, 3.5f}};
    }
    kits::traffic::TrafficPath& Route(const std::string& name, std::vector<kits::traffic::Waypoint> points,
                                      bool loops, int cars) {
        engine::Object& o = engine.CreateObject(name);
        auto& path = o.AddComponent<kits::traffic::TrafficPath>();
        path.SetWaypoints(std::move(points), loops);
        path.settings.cars = cars;
        path.settings.slowestPace = path.settings.fastestPace = 1.0f;
        return path;
    }
    // A thing in the way: an obstacle `radius` round at `at`.
    engine::Object& Obstacle(const glm::vec3& at, float radius = 1.0f) {
        engine::Object& o = engine.CreateObject("Obstacle");
        o.SetPosition(at);
        o.AddComponent<kits::traffic::TrafficObstacle>(radius, 0.0f);
        return o;
    }

    engine::Engine engine;
    engine::PhysicsWorld world{engine};
};

} // namespace test
