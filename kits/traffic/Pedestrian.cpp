/*
 * Moves a walker along its path one physics step at a time. Place sets the starting state; after
 * that each step takes the smaller of the gap to the walker ahead and the gap to the nearest
 * obstacle, eases the speed towards walking or standing, advances the distance and writes the
 * pose. The obstacle scan runs only every few steps, and the gap it found is carried between
 * scans.
 */
#include "kits/traffic/Pedestrian.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "kits/traffic/LanePose.h"
#include "kits/traffic/ObstacleScan.h"
#include "kits/traffic/PedestrianPath.h"
#include "kits/traffic/TrafficObstacles.h"

namespace kits::traffic {

void Pedestrian::Place(PedestrianPath& path, float distance) {
    path_ = path;
    obstacles_ = TrafficObstacles::Of(engine());
    distance_ = path.Line().Wrap(distance);
    speed_ = 0.0f;
    halfLength_ = 0.5f * settings.length;
    obstacleGap_ = kNoGap;
    // A full counter makes the first physics step scan at once instead of walking blind until the
    // next turn.
    stepsSinceLook_ = settings.probeSteps;
    stopped_ = false;
    pose(true);
}

void Pedestrian::OnPhysicsStep() {
    PedestrianPath* path = path_.get();
    if (!path || path->Line().Empty()) return;
    const PathLine& line = path->Line();
    float dt = static_cast<float>(engine().clock().FixedDeltaTime());
    if (++stepsSinceLook_ >= std::max(settings.probeSteps, 1)) lookOut();
    float room = std::min(GapAhead(line), obstacleGap_) - settings.standingGap;
    stopped_ = room <= 0.0f;
    float target = stopped_ ? 0.0f : settings.speed;
    float change = settings.acceleration * dt;
    speed_ = std::clamp(target, speed_ - change, speed_ + change);
    // The walker may use up half the standing gap while it slows, but no more. With a standing gap
    // of 0.6 and 0.5 free, room is -0.1 and the step is limited to 0.2.
    float step = std::clamp(speed_ * dt, 0.0f, std::max(room + settings.standingGap * 0.5f, 0.0f));
    // Between scans the walker's own progress is taken off the gap, so it does not walk on with an
    // outdated distance.
    obstacleGap_ -= step;
    distance_ = line.Loops() ? line.Wrap(distance_ + step) : distance_ + step;
    if (!line.Loops() && distance_ >= line.Length()) {
        distance_ = line.Length();
        // On true the path has already placed and posed the walker at the start, so nothing here
        // may touch it further. Otherwise it stands at the end and asks again next step.
        if (path->ReachedEnd(*this)) return;
        speed_ = 0.0f;
        stopped_ = true;
    }
    pose(false);
}

void Pedestrian::lookOut() {
    stepsSinceLook_ = 0;
    TrafficObstacles* registry = obstacles_.get();
    if (!registry) return;
    ObstacleScan scan{path_->Line(), path_->object(), object()};
    scan.distance = distance_;
    scan.halfLength = halfLength_;
    scan.halfWidth = 0.5f * settings.width;
    scan.range = settings.lookahead;
    scan.forCars = false;
    obstacleGap_ = scan.Nearest(*registry);
}

void Pedestrian::pose(bool teleport) {
    LanePose lane = LanePose::At(path_->Line(), distance_, 0.3f, 0.0f);
    // Walkers stay upright on slopes. Without a kinematic body nothing else moves the colliders.
    glm::vec3 heading = path_->Line().SmoothHeading(distance_, 0.3f);
    // Dropping the heading's height leaves only the turn about the vertical axis.
    lane.rotation = LanePose::Facing(glm::vec3(heading.x, 0.0f, heading.z));
    const engine::Object& space = path_->object();
    glm::vec3 position = space.TransformPoint(lane.position);
    glm::quat rotation = space.Rotation() * lane.rotation;
    engine::Object& walker = object();
    auto* body = walker.GetComponent<engine::Rigidbody>();
    if (teleport || !body || !body->IsKinematic())
        walker.SetPositionAndRotation(position, rotation);
    else
        walker.SetWorldPoseFromSimulation(position, rotation);
}

} // namespace kits::traffic
