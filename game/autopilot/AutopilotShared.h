#pragma once
// What the autopilot's parts share: its tuning and a few small helpers. Internal to game/autopilot.
#include <string_view>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/WheelCollider.h"
#include "kits/vehicle/VehicleWheel.h"

namespace game::autopilot::detail {

constexpr float kTopUpBelow = 0.5f;        // a passing station fills a tank below this share
constexpr int kTollGold = 25;              // gold a toll costs
constexpr float kCoupleKmh = 3.5f;         // backing onto the trailer
constexpr double kCoupleSeconds = 90;      // the most a coupling may take
constexpr double kSettleSeconds = 1.0;     // standing after the coupling before pulling away
constexpr float kTrailerSpeedShare = 0.9f; // of the road's speeds, with a trailer on
constexpr float kOffPathGiveUp = 35;       // metres off the path: lost
constexpr double kParkedSeconds = 8;       // standing on the final point with no delivery
constexpr double kInspectionSeconds = 2;   // standing at a check point
constexpr double kFuelWaitSeconds = 4;     // for the fuel panel at a station
constexpr double kTollWaitSeconds = 4;     // for the toll panel before edging on
constexpr float kCreepKmh = 6;
constexpr float kCreepBeyond = 12;     // metres past the plaza point edged through at most
constexpr double kPressEvery = 0.5;    // seconds between presses of one button
constexpr int kStreamSampleSteps = 50; // physics steps between looks at the streamed world
constexpr int kTrafficLookSteps = 5;   // physics steps between looks at the traffic ahead
constexpr float kObstacleRange = 70;   // metres ahead looked at for traffic
constexpr float kOwnHalfWidth = 1.4f;
constexpr float kFollowGap = 9;        // metres kept to what is ahead when standing
constexpr float kPassShift = -3.5f;    // the lane to the left, the same way
constexpr float kPassFrom = 50;        // metres: something standing this close ahead is passed
constexpr float kPassAhead = 60;       // metres of the other lane that must be free, ahead …
constexpr float kPassBehind = 25;      // … and behind (the trailer's length and more)
constexpr float kPassBeyond = 30;      // metres past the standing thing before going back
constexpr double kStandingSeconds = 2; // not moving for this long is standing
constexpr float kPassKmh = 30;

inline engine::Object* findTagged(engine::Object& root, std::string_view tag) {
    if (root.Tag() == tag) return &root;
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        if (engine::Object* o = findTagged(root.Child(i), tag)) return o;
    return nullptr;
}

inline glm::vec2 flatUnit(const glm::vec3& v) {
    glm::vec2 f{v.x, v.z};
    float len = glm::length(f);
    return len > 1e-5f ? f / len : glm::vec2(0, 1);
}

inline glm::vec3 wheelAt(const kits::vehicle::VehicleWheel& w, const engine::Object& fallback) {
    return w.collider ? w.collider->object().Position() : fallback.Position();
}

inline double now(const engine::Engine& e) {
    return e.clock().GameTime();
}

} // namespace game::autopilot::detail
