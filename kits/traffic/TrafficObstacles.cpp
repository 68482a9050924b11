#include "kits/traffic/TrafficObstacles.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"

namespace kits::traffic {

TrafficObstacles& TrafficObstacles::Of(engine::Engine& engine) {
    if (auto* registry = engine.Service<TrafficObstacles>()) return *registry;
    engine::Object& host = engine.CreateObject(std::string(kObjectName));
    engine.SurviveSceneChanges(host);
    return host.AddComponent<TrafficObstacles>();
}

void TrafficObstacles::Register(TrafficObstacle& obstacle) {
    if (std::find(obstacles_.begin(), obstacles_.end(), &obstacle) == obstacles_.end())
        obstacles_.push_back(&obstacle);
}

void TrafficObstacles::Unregister(TrafficObstacle& obstacle) {
    std::erase(obstacles_, &obstacle);
}

void TrafficObstacles::OnCreate() {
    engine().ProvideService<TrafficObstacles>(*this);
}

void TrafficObstacles::OnDestroy() {
    engine().WithdrawService<TrafficObstacles>(*this);
    obstacles_.clear();
}

} // namespace kits::traffic
