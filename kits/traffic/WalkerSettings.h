#pragma once
// How a pedestrian walks: how fast, how much room it keeps, how far ahead it looks.
namespace kits::traffic {

struct WalkerSettings {
    float speed = 1.3f;        // m/s
    float acceleration = 2.0f; // m/s², to start and to stop
    float standingGap = 0.8f;  // m kept free in front
    float lookahead = 3.0f;    // m ahead it looks for obstacles
    float width = 0.6f;        // m
    float length = 0.5f;       // m, front to back
    int probeSteps = 10;       // looks for obstacles every this many physics steps
};

} // namespace kits::traffic
