#include "kits/traffic/ObstacleScan.h"

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/Object.h"
#include "kits/traffic/PathLine.h"
#include "kits/traffic/TrafficObstacle.h"
#include "kits/traffic/TrafficObstacles.h"

namespace kits::traffic {

float ObstacleScan::Nearest(const TrafficObstacles& obstacles) const {
    float best = PathMover::kNoGap;
    if (obstacles.All().empty()) return best;
    glm::vec3 here = self.Position();
    float reach = range + halfLength;
    glm::mat4 toLane(1.0f);
    bool localised = false;
    std::vector<glm::vec3> spheres;
    for (const TrafficObstacle* obstacle : obstacles.All()) {
        if (!(forCars ? obstacle->blocksCars : obstacle->blocksWalkers) || !obstacle->IsActiveAndEnabled())
            continue;
        const engine::Object& owner = obstacle->object();
        if (&owner == &self || owner.IsDescendantOf(self)) continue;
        // Most obstacles are far away: a distance check skips them before any path work.
        float bound = reach + obstacle->BoundingRadius();
        glm::vec3 apart = obstacle->WorldCentre() - here;
        if (glm::dot(apart, apart) > bound * bound) continue;
        if (!localised) {
            toLane = glm::inverse(lane.WorldMatrix());
            localised = true;
        }
        spheres.clear();
        obstacle->Spheres(spheres);
        for (const glm::vec3& centre : spheres) {
            glm::vec3 local(toLane * glm::vec4(centre, 1.0f));
            auto along = line.AheadInCorridor(local, distance, reach, halfWidth + obstacle->radius);
            if (along) best = std::min(best, *along - halfLength - obstacle->radius);
        }
    }
    return best;
}

} // namespace kits::traffic
