#pragma once
// A walking path (waypoints in this object's space, usually a loop round a block) and the people on
// it. A city's traffic asks each of its walking paths to spawn its people.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "kits/traffic/PathLine.h"
#include "kits/traffic/PathOrder.h"
#include "kits/traffic/WalkerSettings.h"

namespace kits::traffic {

class Pedestrian;
class PedestrianModel;

class PedestrianPath : public engine::Component {
public:
    PedestrianPath();
    ~PedestrianPath() override;

    int people = 4;          // walkers on the path at most
    float minSpacing = 4.0f; // m between walkers when placed
    float maxSpacing = 15.0f;
    float slowest = 1.0f; // m/s; each walker's pace is picked between these
    float fastest = 1.5f;
    WalkerSettings walker;
    // Builds one walker under the path's object; empty: the kit's own simple figure.
    std::function<engine::Object&(engine::Object& path, int variant)> makeWalker;

    // Throws std::invalid_argument as PathLine does.
    void SetWaypoints(std::vector<Waypoint> points, bool loops);
    const PathLine& Line() const { return line_; }

    // Places the path's people, up to `people`, clear of those already walking it.
    void SpawnPeople();
    std::vector<Pedestrian*> People() const;

    void OnPhysicsStep() override;

    // A walker at the end of an open path starts again at its beginning once there is room;
    // returns false while it has to wait.
    bool ReachedEnd(Pedestrian& walker);

private:
    engine::Object& makeOne();

    PathLine line_;
    PathOrder order_;
    std::shared_ptr<PedestrianModel> model_;
    int built_ = 0;
};

} // namespace kits::traffic
