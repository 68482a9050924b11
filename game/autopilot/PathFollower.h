#pragma once
// Drives along a DrivePath as a driver would with pedals and a steering wheel: pure pursuit of a point
// ahead on the path for the steering, and for the pedals a speed that keeps to the path's speeds,
// eases off early enough for slower stretches ahead and comes to a stand at a stop point.
#include <limits>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/autopilot/DrivePath.h"

namespace game::autopilot {

struct FollowerTuning {
    float minLookahead = 9;       // metres
    float lookaheadPerMps = 0.9f; // more look-ahead at speed
    float maxLookahead = 30;
    float wheelbase = 4;       // metres from the steered axle to the reference point
    float decel = 1.4f;        // m/s² planned for slowing down (a loaded truck brakes harder)
    float stopDecel = 1.2f;    // m/s² planned for coming to a stand
    float speedFactor = 1;     // of the path's speeds (less with a trailer)
    float offPathSlowKmh = 20; // top speed while far off the path
    float offPathMetres = 4;
    float catchUp = 40;          // metres ahead searched for the truck's place each step
    float previewSeconds = 1.2f; // speeds ahead are read this far ahead, for the pedals' lag
};

// The truck as the follower sees it each step.
struct TruckState {
    glm::vec3 reference{0.0f}; // the rear axle's centre: the point the steering geometry turns about
    glm::vec2 forward{0, 1};   // flat unit direction the truck faces
    float speedKmh = 0;
    float maxSteerDegrees = 35; // of the steered wheels at full lock, at this speed
    float topKmh = 100;         // the truck's own top speed
};

struct DriveCommand {
    float gas = 0, brake = 0, steer = 0;
    float targetKmh = 0;
};

class PathFollower {
public:
    static constexpr float kNoStop = std::numeric_limits<float>::infinity();

    PathFollower() = default;
    PathFollower(const DrivePath* path, FollowerTuning tuning) : path_(path), tuning_(tuning) {}

    // Finds the truck's place on the whole path (when taking over somewhere along it).
    void Locate(const glm::vec3& position);
    float Progress() const { return progress_; }
    // Flat metres between the reference point and the (shifted) path at the last step.
    float Offset() const { return offset_; }
    // Drives `metres` to the right of the path (negative: left): a lane change to pass something
    // standing in the lane. Shift() follows the truck across, about a metre for every kShiftPerMetre⁻¹
    // metres it drives.
    void ShiftTo(float metres) { shiftTarget_ = metres; }
    float Shift() const { return shift_; }
    float ShiftTarget() const { return shiftTarget_; }
    static constexpr float kShiftPerMetre = 0.15f;

    // One control step of `dt` seconds; the truck stands still at `stopAt` (distance along the path),
    // and keeps below `capKmh`.
    DriveCommand Step(const TruckState& truck, float dt, float stopAt = kNoStop, float capKmh = kNoStop);

    // The speed allowed now: the path's speeds ahead, reachable with the planned deceleration.
    float AllowedKmh(float stopAt, float speedKmh = 0) const;
    FollowerTuning& Tuning() { return tuning_; }
    const FollowerTuning& Tuning() const { return tuning_; }

private:
    float steering(const TruckState& truck) const;
    glm::vec3 placeAt(float distance, float shift) const;
    DriveCommand pedals(float speedKmh, float targetKmh, float dt);

    const DrivePath* path_ = nullptr;
    FollowerTuning tuning_;
    float progress_ = 0;
    float offset_ = 0;
    float integral_ = 0;
    float shift_ = 0, shiftTarget_ = 0;
};

} // namespace game::autopilot
