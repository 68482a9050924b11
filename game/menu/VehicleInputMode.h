#pragma once
// The steering scheme chosen in the settings, as the vehicle controller's mobile input mode: 0 on-screen
// buttons, 1 tilting the device, 2 the on-screen steering wheel. It holds for the whole process, like
// the engine's quality settings; the driving scene hands it to the truck's controller when it sets the
// truck up.
#include <cstdint>

namespace game {

class VehicleInputMode {
public:
    static constexpr std::int32_t kButtons = 0, kTilt = 1, kSteeringWheel = 2;

    static std::int32_t Current();
    static void Set(std::int32_t mode);
};

} // namespace game
