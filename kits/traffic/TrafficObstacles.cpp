/*
 * Holds the engine's list of obstacles and a snapshot of those now in the way. Obstacles add and
 * remove themselves; Places rebuilds the snapshot at most once per physics step unless the list
 * changes in between.
 */
#include "kits/traffic/TrafficObstacles.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "kits/traffic/TrafficObstacle.h"

namespace kits::traffic {

TrafficObstacles& TrafficObstacles::Of(engine::Engine& engine) {
    // OnCreate provides the service, so once the component exists later calls find it here.
    if (auto* registry = engine.Service<TrafficObstacles>()) return *registry;
    engine::Object& host = engine.CreateObject(std::string(kObjectName));
    engine.SurviveSceneChanges(host);
    return host.AddComponent<TrafficObstacles>();
}

void TrafficObstacles::Register(TrafficObstacle& obstacle) {
    if (std::find(obstacles_.begin(), obstacles_.end(), &obstacle) == obstacles_.end())
        obstacles_.push_back(&obstacle);
    // Forces the next Places call to rebuild even within the same physics step, so the snapshot
    // keeps no pointer to an obstacle that has left.
    changed_ = true;
}

void TrafficObstacles::Unregister(TrafficObstacle& obstacle) {
    std::erase(obstacles_, &obstacle);
    changed_ = true;
}

const std::vector<TrafficObstacles::Placed>& TrafficObstacles::Places() {
    double now = engine().clock().FixedTime();
    // An obstacle that moves or changes its Blocking answer in mid-step shows up only in the next
    // step.
    if (!changed_ && now == placedAt_) return places_;
    placedAt_ = now;
    changed_ = false;
    places_.clear();
    for (const TrafficObstacle* obstacle : obstacles_)
        if (obstacle->IsActiveAndEnabled() && obstacle->Blocking())
            places_.push_back({obstacle, obstacle->WorldCentre(), obstacle->BoundingRadius()});
    return places_;
}

void TrafficObstacles::OnCreate() {
    engine().ProvideService<TrafficObstacles>(*this);
}

void TrafficObstacles::OnDestroy() {
    engine().WithdrawService<TrafficObstacles>(*this);
    obstacles_.clear();
}

} // namespace kits::traffic
