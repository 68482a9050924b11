#pragma once
// A person walking a path: at an easy pace, keeping a little room to whoever walks ahead on the same
// path, and standing still while a car, the truck or another obstacle is right in front.
#include "engine/core/Ref.h"
#include "kits/traffic/PathMover.h"
#include "kits/traffic/WalkerSettings.h"

namespace kits::traffic {

class PedestrianPath;
class TrafficObstacles;

class Pedestrian : public PathMover {
public:
    WalkerSettings settings;

    PedestrianPath* Path() const { return path_.get(); }
    // Held by something in front (a walker ahead or an obstacle).
    bool Stopped() const { return stopped_; }

    void OnPhysicsStep() override;

    // --- used by the path that owns the walker
    void Place(PedestrianPath& path, float distance);

private:
    void lookOut();
    void pose(bool teleport);

    engine::Ref<PedestrianPath> path_;
    engine::Ref<TrafficObstacles> obstacles_;
    float obstacleGap_ = kNoGap;
    int stepsSinceLook_ = 0;
    bool stopped_ = false;
};

} // namespace kits::traffic
