/*
 * Finds the paths under its object, inactive ones included, and has each fill itself; the result
 * counts paths asked, even those that had nothing to spawn.
 */
#include "kits/traffic/PedestrianSpawner.h"

#include "kits/traffic/PedestrianPath.h"
#include "kits/traffic/TrafficPath.h"

namespace kits::traffic {

int PedestrianSpawner::SpawnPeople() {
    auto paths = object().GetComponentsInChildren<PedestrianPath>(true);
    for (PedestrianPath* path : paths)
        path->SpawnPeople();
    return static_cast<int>(paths.size());
}

int PedestrianSpawner::SpawnCars() {
    auto paths = object().GetComponentsInChildren<TrafficPath>(true);
    for (TrafficPath* path : paths)
        path->SpawnCars();
    return static_cast<int>(paths.size());
}

} // namespace kits::traffic
