#pragma once
// A barrier's arm as an obstacle: a row of spheres along the arm that rides with it as it swings, and
// holds the traffic only while the arm lies across the road, within `closedWithin` degrees of level.
// Put it on a node whose forward axis runs along the arm, so a lifted arm points its forward up.
#include "kits/traffic/TrafficObstacle.h"

namespace kits::traffic {

class BarrierObstacle : public TrafficObstacle {
public:
    BarrierObstacle() { traffic = false; }
    BarrierObstacle(float radius, float length) : TrafficObstacle(radius, length) { traffic = false; }

    float closedWithin = 30.0f; // degrees

    bool Blocking() const override;
};

} // namespace kits::traffic
