/*
 * Filters the registered obstacles by kind, distance and ownership, then projects the spheres of
 * those left onto the line and keeps the smallest gap. The cheap tests come first so that the path
 * work is done for few of them.
 */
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

float ObstacleScan::Nearest(TrafficObstacles& obstacles) const {
    float best = PathMover::kNoGap;
    const auto& places = obstacles.Places();
    if (places.empty()) return best;
    glm::vec3 here = self.Position();
    // Distances along the line start at the mover's centre, so half its length is added to the
    // range.
    float reach = range + halfLength;
    glm::mat4 toLane(1.0f);
    // The inverse matrix is worked out once, when the first obstacle gets past the filters.
    bool localised = false;
    std::vector<glm::vec3> spheres;
    for (const TrafficObstacles::Placed& placed : places) {
        const TrafficObstacle& obstacle = *placed.obstacle;
        if (!(forCars ? obstacle.blocksCars : obstacle.blocksWalkers) || obstacle.IsDestroyed()) continue;
        // Most obstacles are far away: a distance check skips them before any path work.
        float bound = reach + placed.bound;
        glm::vec3 apart = placed.centre - here;
        if (glm::dot(apart, apart) > bound * bound) continue;
        const engine::Object& owner = obstacle.object();
        if (&owner == &self || owner.IsDescendantOf(self)) continue;
        if (!localised) {
            toLane = glm::inverse(lane.WorldMatrix());
            localised = true;
        }
        spheres.clear();
        obstacle.Spheres(spheres);
        for (const glm::vec3& centre : spheres) {
            glm::vec3 local(toLane * glm::vec4(centre, 1.0f));
            auto along = line.AheadInCorridor(local, distance, reach, halfWidth + obstacle.radius);
            // Turns centre to centre into free space: 20 m along, less 2.25 m of car and a 1 m
            // radius, leaves 16.75 m. Overlap gives a negative gap.
            if (along) best = std::min(best, *along - halfLength - obstacle.radius);
        }
    }
    return best;
}

} // namespace kits::traffic
