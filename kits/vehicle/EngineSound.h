#pragma once
// What an engine sound needs to know each frame; the audio layer turns it into pitch and volume.
namespace kits::vehicle {

struct EngineSound {
    float rpm = 0;
    float maxRpm = 1;
    float load = 0; // 0 coasting … 1 full throttle
    bool running = false;
    bool starting = false; // the starter is turning
    bool silent = false;   // the sound-stopped flag
};

} // namespace kits::vehicle
