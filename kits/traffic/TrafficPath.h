#pragma once
// A traffic route: one lane of waypoints (in this object's space) and the cars driving it. The game
// switches a route on by spawning its cars; every time the path puts a car on the lane it calls the
// game's sleep hook on it and then marks it set up. Cars are children of the path, so switching the
// route's object off hides them; switching the traffic off puts them in the path's pool, and switching
// it on again reuses them. Cars the game destroys simply drop out.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "kits/traffic/PathLine.h"
#include "kits/traffic/PathOrder.h"
#include "kits/traffic/TrafficSettings.h"

namespace kits::traffic {

class CarDriver;
class CarModel;

class TrafficPath : public engine::Component {
public:
    TrafficPath();
    ~TrafficPath() override;

    TrafficSettings settings;

    // Throws std::invalid_argument as PathLine does; the cars already placed keep their distances.
    void SetWaypoints(std::vector<Waypoint> points, bool loops);
    const PathLine& Line() const { return line_; }

    // Puts the route's cars on the lane, up to the budget, spaced at random (from the engine's random
    // numbers) and clear of the cars already there. Switches the traffic on.
    void SpawnCars();
    // Off: every car goes into the pool; on: as SpawnCars.
    void SetTrafficOn(bool on);
    bool TrafficOn() const { return on_; }

    // The cars on the lane, from the back to the front.
    std::vector<CarDriver*> Cars() const;
    std::size_t CarCount() const { return order_.Size(); }
    std::size_t PooledCount() const;
    // How many car objects this path has built in all (each reused from the pool after that).
    int CarsBuilt() const { return built_; }

    void OnPhysicsStep() override;

    // A car at the end of an open lane starts again at the beginning once there is room.
    void ReachedEnd(CarDriver& car);

private:
    std::vector<float> freeSpots(int wanted);
    CarDriver& takeCar();
    void place(CarDriver& car, float distance);
    void despawn(CarDriver& car);
    bool startClear() const;
    engine::Object& makeCar();

    PathLine line_;
    PathOrder order_;
    std::vector<engine::Ref<engine::Object>> pool_;
    std::shared_ptr<CarModel> model_;
    int waiting_ = 0; // cars at the end of an open lane waiting in the pool for room at the start
    int built_ = 0;
    bool on_ = false;
};

} // namespace kits::traffic
