#pragma once
// Looks along a path ahead of one mover for registered obstacles in its way: the free space from its
// front to the nearest one inside its corridor, or PathMover::kNoGap.
#include "kits/traffic/PathMover.h"

namespace kits::traffic {

class PathLine;
class TrafficObstacles;

struct ObstacleScan {
    const PathLine& line;
    const engine::Object& lane; // the object whose space the line is in
    const engine::Object& self; // obstacles on it or under it are its own
    float distance = 0.0f;      // of the mover's centre along the line
    float halfLength = 0.0f;
    float halfWidth = 0.0f; // of the corridor, before the obstacle's own radius
    float range = 0.0f;     // metres ahead of the mover's front
    bool forCars = true;    // which obstacles count: those blocking cars, or those blocking walkers

    float Nearest(TrafficObstacles& obstacles) const;
};

} // namespace kits::traffic
