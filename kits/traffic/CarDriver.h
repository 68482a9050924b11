#pragma once
// Drives one traffic car along its path: at the waypoints' speeds, speeding up and braking smoothly,
// keeping its distance to the car ahead on the same path and stopping for obstacles in its lane until
// they have gone. A kinematic body is moved along the lane each physics step; a body the game has made
// dynamic (an awake car the truck can push) is steered there by its velocity, and a car knocked right
// off its lane gives up driving.
#include "engine/core/Ref.h"
#include "kits/traffic/DriverSettings.h"
#include "kits/traffic/PathMover.h"
#include "kits/traffic/PathSample.h"

namespace engine {
class Rigidbody;
}

namespace kits::traffic {

class TrafficObstacles;
class TrafficPath;

class CarDriver : public PathMover {
public:
    DriverSettings settings;

    TrafficPath* Path() const { return path_.get(); }
    // Placed on its path and put to sleep there by the traffic: only then does it drive.
    bool IsSetUp() const { return setUp_; }
    bool Braking() const { return braking_; }
    // Lit while braking and while standing.
    bool BrakeLightsOn() const { return braking_ || speed_ < 0.1f; }
    // Something is in its lane close enough to hold it (or keep it) standing.
    bool Blocked() const { return blocked_; }
    bool KnockedOff() const { return knockedOff_; }
    // Free space to the nearest obstacle ahead found by the last look; kNoGap when there is none.
    float ObstacleGap() const { return obstacleGap_; }
    // Metres to the right of the lane's middle.
    float LaneOffset() const { return lateral_; }

    // Takes the car over for the next physics step: steering (−1 left … 1 right) moves it across its
    // lane, accel (−1 … 1) drives or brakes it along the lane, and either brake slows it. It still keeps
    // clear of the car ahead and of obstacles.
    void Move(float steering, float accel, float footBrake, float handBrake);

    void OnPhysicsStep() override;
    // A car put to sleep stands where it is.
    void OnDisable() override;

    // --- used by the path that owns the car
    void Place(TrafficPath& path, float distance, float speed);
    void MarkSetUp() { setUp_ = true; }
    void Release();

private:
    struct Manual {
        bool active = false;
        float steering = 0, accel = 0, brake = 0;
    };

    float targetSpeed(const PathSample& here) const;
    float followSpeed() const;
    float obstacleSpeed() const;
    void changeSpeed(float target, float dt);
    void steer(const PathSample& here, float dt);
    void advance(float dt);
    void lookOut();
    float nearestObstacle(float range, float halfWidth) const;
    float rayObstacle(float range) const;
    void pose(bool teleport);
    bool followBody(engine::Rigidbody& body, const glm::vec3& position, const glm::quat& rotation);

    engine::Ref<TrafficPath> path_;
    engine::Ref<TrafficObstacles> obstacles_;
    engine::Ref<engine::Rigidbody> body_;
    Manual manual_;
    float obstacleGap_ = kNoGap;
    float lateral_ = 0.0f;
    int stepsSinceLook_ = 0;
    bool setUp_ = false;
    bool braking_ = false;
    bool blocked_ = false;
    bool knockedOff_ = false;
};

} // namespace kits::traffic
