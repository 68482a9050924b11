#pragma once
// Brings a city area's traffic to life: spawns the people on every walking path under its object and,
// when asked, the cars on every traffic path there. The paths may still be inactive (a city's traffic
// is filled before it is switched on).
#include "engine/core/Component.h"

namespace kits::traffic {

class PedestrianSpawner : public engine::Component {
public:
    // Returns the number of walking paths asked.
    int SpawnPeople();
    // Returns the number of traffic paths asked.
    int SpawnCars();
};

} // namespace kits::traffic
