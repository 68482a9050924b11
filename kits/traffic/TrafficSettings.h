#pragma once
// How many cars a traffic path keeps, how far apart it places them, what a car is, and the game's
// hooks on each car it places.
#include <functional>

#include "kits/traffic/DriverSettings.h"

namespace engine {
class Object;
}

namespace kits::traffic {

// Builds one car under `path` (the path's object); the car may come without a CarDriver (one is
// added). `variant` counts the cars the path has built, so a maker can vary their look.
using CarMaker = std::function<engine::Object&(engine::Object& path, int variant)>;
using CarHook = std::function<void(engine::Object& car)>;

struct TrafficSettings {
    int cars = 6;             // the path's budget: cars on it at most
    float minSpacing = 30.0f; // m between the centres of neighbouring cars when placed
    float maxSpacing = 70.0f;
    float startClearance = 15.0f; // m a car coming back to the start of an open path needs free there
    float slowestPace = 0.85f;    // each car's driver.pace is picked between these
    float fastestPace = 1.0f;
    DriverSettings driver;
    CarMaker makeCar; // empty: the kit's own simple car
    CarHook sleep;    // each time a car is placed, before it counts as set up
    CarHook setUp;    // right after the car is marked set up
};

} // namespace kits::traffic
