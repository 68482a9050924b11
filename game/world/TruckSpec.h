#pragma once
// One truck of the garage: what the garage shows and sells, and what the driving scene tunes the
// vehicle with.
#include <cstdint>
#include <string>

namespace game {

struct CameraPlacement {
    double distance = 0; // metres behind the truck
    double height = 0;   // metres above it
};

struct ChaseCameraSpec {
    CameraPlacement alone;            // the truck on its own
    CameraPlacement closeWithTrailer; // close view once a trailer is coupled
    CameraPlacement farWithTrailer;   // far view once a trailer is coupled
};

struct TruckSpec {
    std::string name;
    std::int32_t price = 0; // gold
    double weight = 0;      // kg
    double topSpeed = 0;    // km/h, before the driver's top-speed selector
    double torque = 0;      // Nm
    double maxRpm = 0;
    double fuelCapacity = 0;       // litres
    double fuelConsumption = 0;    // consumption rate of the fuel tank
    double collisionThreshold = 0; // relative speed above which a collision counts as reckless
    ChaseCameraSpec camera;
    bool ownedAtStart = false;
};

} // namespace game
