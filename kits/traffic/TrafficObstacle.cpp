/*
 * Gives an obstacle its shape in the world and keeps it listed in the engine's registry while it
 * is enabled. Enabling finds or creates the registry and remembers it; disabling and destruction
 * both take the obstacle out, which is harmless when repeated.
 */
#include "kits/traffic/TrafficObstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "kits/traffic/TrafficObstacles.h"

namespace kits::traffic {

TrafficObstacle::~TrafficObstacle() {
    // The registry holds plain pointers, so a destroyed obstacle must not stay listed. The
    // reference is empty if the obstacle was never enabled.
    if (auto* registry = registry_.get()) registry->Unregister(*this);
}

TrafficObstacle& TrafficObstacle::AlongBody(engine::Object& o, float back, float front, float width,
                                            float height) {
    float halfWidth = 0.5f * width;
    // A body shorter than it is wide is a single sphere as wide as it.
    auto& obstacle = o.AddComponent<TrafficObstacle>(halfWidth, std::max(front - back, width));
    obstacle.centre = {0.0f, height, 0.5f * (front + back)};
    obstacle.traffic = false;
    return obstacle;
}

void TrafficObstacle::OnEnable() {
    registry_ = TrafficObstacles::Of(engine());
    registry_->Register(*this);
}

void TrafficObstacle::OnDisable() {
    if (auto* registry = registry_.get()) registry->Unregister(*this);
}

glm::vec3 TrafficObstacle::WorldCentre() const {
    return object().TransformPoint(centre);
}

void TrafficObstacle::Spheres(std::vector<glm::vec3>& out) const {
    // The floor keeps the division below valid for a zero radius.
    float step = std::max(radius, 0.1f);
    float span = std::max(0.0f, 0.5f * length - radius);
    // The count is odd, so one sphere sits at the centre. Radius 1 and length 6 give a span of 2
    // and five spheres at -2, -1, 0, 1 and 2, reaching 3 each way.
    int count = 1 + 2 * static_cast<int>(std::ceil(span / step));
    glm::vec3 middle = WorldCentre();
    if (count == 1) {
        out.push_back(middle);
        return;
    }
    glm::vec3 forward = object().Forward();
    for (int i = 0; i < count; ++i) {
        float t = -span + 2.0f * span * static_cast<float>(i) / static_cast<float>(count - 1);
        out.push_back(middle + forward * t);
    }
}

} // namespace kits::traffic
