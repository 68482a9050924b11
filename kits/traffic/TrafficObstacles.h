#pragma once
// The obstacles of one engine, kept where every car and walker can reach them. It lives on an object
// of its own that survives scene changes and is made the first time something asks for it.
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace kits::traffic {

class TrafficObstacle;

class TrafficObstacles : public engine::Component {
public:
    static constexpr std::string_view kObjectName = "TrafficObstacles";

    static TrafficObstacles& Of(engine::Engine& engine);

    // Where an obstacle was at the start of this physics step.
    struct Placed {
        const TrafficObstacle* obstacle;
        glm::vec3 centre;
        float bound;
    };

    void Register(TrafficObstacle& obstacle);
    void Unregister(TrafficObstacle& obstacle);
    const std::vector<TrafficObstacle*>& All() const { return obstacles_; }
    // The live obstacles that are in the way, with their places, worked out once per physics step
    // however many cars ask.
    const std::vector<Placed>& Places();

    void OnCreate() override;
    void OnDestroy() override;

private:
    std::vector<TrafficObstacle*> obstacles_;
    std::vector<Placed> places_;
    double placedAt_ = -1.0;
    bool changed_ = true;
};

} // namespace kits::traffic
