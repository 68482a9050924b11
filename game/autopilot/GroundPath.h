#pragma once
// Paths across a country's open ground: from one place and heading to another by the shortest way a
// long vehicle can take without turning tighter than a given radius (a turn, a straight, a turn),
// sampled densely enough for the follower and with speeds that ease off in the turns.
#include <vector>

#include <glm/vec2.hpp>

#include "game/autopilot/DrivePath.h"

namespace game::autopilot {

// A place on the ground (x, z) and a unit direction of travel.
struct GroundPose {
    glm::vec2 position{0.0f};
    glm::vec2 direction{0.0f, 1.0f};
};

// The direction to the right of `d` seen from above (x east, z north): north's right is east.
inline glm::vec2 RightOf(glm::vec2 d) {
    return {d.y, -d.x};
}

// The shortest turn–straight–turn line from `from` to `to` with turns of `radius`, a point about every
// `step` metres (both ends included).
std::vector<glm::vec2> TurnStraightTurn(const GroundPose& from, const GroundPose& to, float radius,
                                        float step);

// The line as path points at height `y`: `cruiseKmh` on the straights, and in the turns no faster
// than `lateralAccel` m/s² of sideways pull allows.
std::vector<PathPoint> OnGround(const std::vector<glm::vec2>& line, float y, float cruiseKmh,
                                float lateralAccel);

} // namespace game::autopilot
