#pragma once
// How a game controller and a steering wheel drive: the left stick's X and the wheel's steering axis
// steer; the right trigger, the wheel's throttle pedal and the stick pushed up give gas; the left
// trigger, the brake pedal and the stick pulled down brake. A pure function of the devices' state, so
// the same numbers come out in the window, headless and in tests.
#include <glm/vec3.hpp>

#include "engine/input/Controller.h"

namespace engine {

// Travel ignored near rest, as a share of the full range. Worn sticks drift, pedals creep.
struct DeadZones {
    float stick = 0.15f;
    float trigger = 0.05f;
    float wheel = 0.02f;
    float pedal = 0.05f;
};

struct DriveAxes {
    float steer = 0; // -1 left … 1 right
    float gas = 0;   // 0 … 1
    float brake = 0; // 0 … 1
};

// 0 inside the zone, then rising evenly to ±1, so a small push past the zone is a small value.
float DeadZone(float value, float zone);

// How far a pedal is pressed, 0 … 1, from its raw reading and the reading at rest: a pedal resting at
// +1 presses towards -1, one resting at -1 towards +1, one resting at 0 either way.
float PedalTravel(float raw, float rest);

DriveAxes MapDrive(const Controller& gamepad, const Controller& wheel, const DeadZones& zones = {});

// Steering from an accelerometer: the device held like a wheel, rolled by up to fullDegrees either way
// for full lock. `right` is the screen's right in the sensor's own axes; the reading is the reaction to
// gravity (pointing up at rest). -1 … 1, 0 for a reading too weak to tell up from down (free fall).
float TiltSteer(glm::vec3 acceleration, glm::vec3 right, float fullDegrees = 30.0f);

} // namespace engine
