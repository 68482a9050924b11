#pragma once
// The obstacles of one engine, kept where every car and walker can reach them. It lives on an object
// of its own that survives scene changes and is made the first time something asks for it.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace kits::traffic {

class TrafficObstacle;

class TrafficObstacles : public engine::Component {
public:
    static constexpr std::string_view kObjectName = "TrafficObstacles";

    static TrafficObstacles& Of(engine::Engine& engine);

    void Register(TrafficObstacle& obstacle);
    void Unregister(TrafficObstacle& obstacle);
    const std::vector<TrafficObstacle*>& All() const { return obstacles_; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    std::vector<TrafficObstacle*> obstacles_;
};

} // namespace kits::traffic
