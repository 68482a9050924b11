#include "kits/traffic/CarDriver.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "kits/traffic/LanePose.h"
#include "kits/traffic/ObstacleScan.h"
#include "kits/traffic/TrafficObstacles.h"
#include "kits/traffic/TrafficPath.h"

namespace kits::traffic {
namespace {

constexpr float kTouchGap = 0.5f;     // m never given up to the car or obstacle ahead
constexpr float kSideMargin = 0.3f;   // m beside the car an obstacle still blocks it
constexpr float kSideSpeed = 1.5f;    // m/s across the lane at full steering
constexpr float kLagToHold = 1.0f;    // m a dynamic body may trail its lane spot before it waits
constexpr float kLagToGiveUp = 3.0f;  // m off its lane spot a dynamic body counts as knocked off
constexpr float kCatchUpSpeed = 3.0f; // m/s a dynamic body may go faster than the car to catch up

// The speed from which a stop within `room` metres is possible braking at `deceleration`, going no
// slower than `otherSpeed` (what the thing ahead is doing).
float stoppingSpeed(float room, float deceleration, float otherSpeed = 0.0f) {
    return std::sqrt(otherSpeed * otherSpeed + 2.0f * deceleration * std::max(room, 0.0f));
}

} // namespace

void CarDriver::Move(float steering, float accel, float footBrake, float handBrake) {
    manual_.active = true;
    manual_.steering = std::clamp(steering, -1.0f, 1.0f);
    manual_.accel = std::clamp(accel, -1.0f, 1.0f);
    manual_.brake = std::clamp(std::max({footBrake, handBrake, -manual_.accel}), 0.0f, 1.0f);
}

void CarDriver::Place(TrafficPath& path, float distance, float speed) {
    path_ = path;
    obstacles_ = TrafficObstacles::Of(engine());
    body_ = GetComponent<engine::Rigidbody>();
    distance_ = path.Line().Wrap(distance);
    speed_ = std::max(speed, 0.0f);
    halfLength_ = 0.5f * settings.length;
    lateral_ = 0.0f;
    obstacleGap_ = kNoGap;
    stepsSinceLook_ = settings.probeSteps; // look at once
    braking_ = blocked_ = knockedOff_ = false;
    setUp_ = false;
    pose(true);
}

void CarDriver::Release() {
    setUp_ = false;
    speed_ = 0.0f;
    manual_ = {};
}

void CarDriver::OnDisable() {
    speed_ = 0.0f;
    braking_ = false;
    manual_ = {};
}

void CarDriver::OnPhysicsStep() {
    TrafficPath* path = path_.get();
    if (!path || !setUp_ || knockedOff_ || path->Line().Empty()) return;
    float dt = static_cast<float>(engine().clock().FixedDeltaTime());
    if (++stepsSinceLook_ >= std::max(settings.probeSteps, 1))
        lookOut();
    else
        obstacleGap_ -= speed_ * dt; // obstacles are taken to stand still between looks
    PathSample here = path->Line().Sample(distance_);
    changeSpeed(std::min({targetSpeed(here), followSpeed(), obstacleSpeed()}), dt);
    steer(here, dt);
    manual_.active = false;
    advance(dt);
    const PathLine& line = path->Line();
    if (!line.Loops() && distance_ >= line.Length() - 1e-3f) {
        path->ReachedEnd(*this); // may move the car to the start or into the pool
        return;
    }
    pose(false);
}

float CarDriver::targetSpeed(const PathSample& here) const {
    const PathLine& line = path_->Line();
    float lane = settings.pace * here.speedKmh / 3.6f;
    float cap = line.SpeedCap(distance_, settings.lookahead, settings.braking, settings.pace);
    float target = std::min(lane, cap);
    if (manual_.active) target = manual_.accel > 0.0f ? target : speed_;
    return target;
}

float CarDriver::followSpeed() const {
    float gap = GapAhead(path_->Line());
    if (gap == kNoGap) return kNoGap;
    const PathMover* ahead = Ahead();
    float room = gap - settings.standingGap - settings.headway * speed_;
    return stoppingSpeed(room, settings.braking, ahead ? ahead->Speed() : 0.0f);
}

float CarDriver::obstacleSpeed() const {
    if (obstacleGap_ == kNoGap) return kNoGap;
    return stoppingSpeed(obstacleGap_ - settings.standingGap, settings.braking);
}

void CarDriver::changeSpeed(float target, float dt) {
    float before = speed_;
    if (manual_.active) {
        float drive = std::max(manual_.accel, 0.0f) * settings.acceleration;
        float brake = manual_.brake * settings.hardBraking;
        speed_ = std::clamp(speed_ + (drive - brake) * dt, 0.0f, std::max(target, 0.0f));
    } else if (speed_ < target) {
        speed_ = std::min(target, speed_ + settings.acceleration * dt);
    } else {
        speed_ = std::max({target, speed_ - settings.hardBraking * dt, 0.0f});
    }
    braking_ =
        speed_ < before - 0.2f * settings.acceleration * dt || (manual_.active && manual_.brake > 0.0f);
    blocked_ = obstacleGap_ != kNoGap && obstacleGap_ < settings.standingGap + 1.0f && speed_ < 0.5f;
}

void CarDriver::steer(const PathSample& here, float dt) {
    float width = here.laneWidth;
    float room = std::max(0.0f, 0.5f * (width - settings.width));
    float push = manual_.active ? manual_.steering : -std::clamp(lateral_ / (kSideSpeed * dt), -1.0f, 1.0f);
    lateral_ = std::clamp(lateral_ + push * kSideSpeed * dt, -room, room);
}

void CarDriver::advance(float dt) {
    float step = speed_ * dt;
    // Whatever the speed says, it never closes up on the car or the obstacle ahead.
    float gap = GapAhead(path_->Line());
    float limit = std::min(gap, obstacleGap_) - kTouchGap;
    if (step > limit) {
        step = std::max(limit, 0.0f);
        speed_ = std::min(speed_, step / dt);
    }
    distance_ = path_->Line().Loops() ? path_->Line().Wrap(distance_ + step) : distance_ + step;
}

void CarDriver::lookOut() {
    stepsSinceLook_ = 0;
    float range = std::max(settings.lookahead, settings.standingGap + 2.0f * settings.length);
    float halfWidth = 0.5f * settings.width + kSideMargin;
    obstacleGap_ = std::min(nearestObstacle(range, halfWidth), rayObstacle(range));
}

float CarDriver::nearestObstacle(float range, float halfWidth) const {
    TrafficObstacles* registry = obstacles_.get();
    if (!registry) return kNoGap;
    ObstacleScan scan{path_->Line(), path_->object(), object()};
    scan.distance = distance_;
    scan.halfLength = halfLength_;
    scan.halfWidth = halfWidth;
    scan.range = range;
    scan.forCars = true;
    return scan.Nearest(*registry);
}

float CarDriver::rayObstacle(float range) const {
    if (settings.rayMask == 0) return kNoGap;
    engine::PhysicsWorld* world = engine::PhysicsWorld::Of(engine());
    if (!world) return kNoGap;
    const engine::Object& car = object();
    glm::vec3 forward = car.Forward();
    glm::vec3 bumper = car.Position() + forward * halfLength_ + car.Up() * 0.7f;
    engine::QueryFilter filter;
    filter.layerMask = settings.rayMask;
    filter.ignoreBody = body_.get();
    auto hit = world->Raycast(bumper, forward, range, filter);
    // Other traffic is kept at a distance by the lane order; a crossing car is not waited for.
    if (!hit || (hit->rigidbody && hit->rigidbody->object().GetComponent<CarDriver>())) return kNoGap;
    return hit->distance;
}

void CarDriver::pose(bool teleport) {
    const PathLine& line = path_->Line();
    LanePose lane = LanePose::At(line, distance_, 0.8f * halfLength_, lateral_);
    const engine::Object& space = path_->object();
    glm::vec3 position = space.TransformPoint(lane.position);
    glm::quat rotation = space.Rotation() * lane.rotation;
    engine::Object& car = object();
    if (teleport) {
        car.SetPositionAndRotation(position, rotation);
        return;
    }
    engine::Rigidbody* body = body_.get();
    if (body && !body->IsKinematic() && body->IsActiveAndEnabled()) {
        if (!followBody(*body, position, rotation)) knockedOff_ = true;
        return;
    }
    // The body follows its object; Bullet turns the move into a velocity that pushes what it meets.
    car.SetWorldPoseFromSimulation(position, rotation);
}

bool CarDriver::followBody(engine::Rigidbody& body, const glm::vec3& position, const glm::quat& rotation) {
    const engine::Object& car = object();
    glm::vec3 off = position - car.Position();
    float lag = glm::length(off);
    if (lag > kLagToGiveUp) return false;
    if (lag > kLagToHold) {
        distance_ -= speed_ * static_cast<float>(engine().clock().FixedDeltaTime()); // wait for the body
        speed_ = 0.0f;
    }
    float dt = static_cast<float>(engine().clock().FixedDeltaTime());
    glm::vec3 velocity = off / dt;
    float most = speed_ + kCatchUpSpeed;
    if (glm::length(velocity) > most) velocity = glm::normalize(velocity) * most;
    body.SetVelocity(velocity);
    glm::quat turn = rotation * glm::inverse(car.Rotation());
    if (turn.w < 0.0f) turn = -turn;
    float angle = 2.0f * std::acos(std::clamp(turn.w, -1.0f, 1.0f));
    glm::vec3 axis(turn.x, turn.y, turn.z);
    float sine = glm::length(axis);
    body.SetAngularVelocity(sine > 1e-5f ? axis / sine * (angle / dt) : glm::vec3(0.0f));
    return true;
}

} // namespace kits::traffic
