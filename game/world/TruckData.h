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

// What a truck of this class should do on the test track, as the handling tests check it.
struct HandlingTargets {
    double zeroTo60Max = 0;          // s, 0 to 60 km/h on the flat, truck alone
    double zeroTo60LoadedMax = 0;    // s, with the loaded trailer
    double brakeFrom60Max = 0;       // m, full brake from 60 km/h, truck alone
    double brakeFrom60LoadedMax = 0; // m, with the loaded trailer
    double gradeSpeedLoadedMin = 0;  // km/h held up a 6 % grade with the loaded trailer
    double turningCircleMax = 0;     // m, kerb-to-kerb diameter at full lock, truck alone
};

// How the truck is put together for driving.
struct TruckHandling {
    bool allWheelDriveRear = false; // a second driven rear axle (6x4)
    double finalDrive = 0;
    double brakeTorque = 0; // N·m per wheel at full brake
    double steerAngle = 0;  // degrees at full lock
    double wheelbase = 0;   // m
    HandlingTargets targets;
};

struct TruckData {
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
    TruckHandling handling;
    bool ownedAtStart = false;
};

} // namespace game
