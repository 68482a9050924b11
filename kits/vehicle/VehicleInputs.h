#pragma once
// What the driver asks of the vehicle this step: pedals 0 … 1, steering −1 (left) … 1 (right).
namespace kits::vehicle {

struct VehicleInputs {
    float gas = 0;
    float brake = 0;
    float steer = 0;
    float handbrake = 0;
    float boost = 1;  // torque multiplier (a boost button raises it)
    float clutch = 0; // 1 while a gear change holds the clutch open
};

// The on-screen pedal and arrow buttons, as the driving panel holds them down.
struct OnScreenButtons {
    bool gas = false;
    bool brake = false;
    bool handbrake = false;
    bool left = false;
    bool right = false;
};

} // namespace kits::vehicle
