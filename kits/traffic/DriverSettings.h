#pragma once
// How a traffic car drives: how hard it speeds up and brakes, how much room it leaves, and how it
// looks out for obstacles. The defaults suit an ordinary car on a country road.
#include <cstdint>

namespace kits::traffic {

struct DriverSettings {
    float pace = 1.0f;         // share of the waypoints' speeds this driver keeps to
    float acceleration = 2.5f; // m/s²
    float braking = 4.0f;      // m/s², what it plans its stops with
    float hardBraking = 8.0f;  // m/s², the most it brakes when surprised
    float standingGap = 3.0f;  // m from bumper to bumper when stopped behind something
    float headway = 1.2f;      // s of driving kept free ahead on top of the standing gap
    int probeSteps = 5;        // looks for obstacles every this many physics steps
    float lookahead = 45.0f;   // m ahead it looks for obstacles
    std::uint32_t rayMask = 0; // layers a forward ray also sees; 0: registered obstacles only
    float length = 4.5f;       // m, bumper to bumper
    float width = 1.8f;        // m
};

} // namespace kits::traffic
