#pragma once
// What feeds a named axis: keys pulling it to +1 or -1, a game-controller axis, what the controller
// and wheel drive with (steering, or gas minus brake), the pointer's motion or the scroll wheel. Bounded axes
// stay within -1..1; pointer motion is a per-frame amount and is not.
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Controller.h"
#include "engine/input/Key.h"

namespace engine {

struct AxisDefinition {
    enum class PointerSource { None, MotionX, MotionY, Scroll };
    enum class DriveSource { None, Steer, GasMinusBrake };

    std::string name;
    std::vector<Key> positiveKeys;
    std::vector<Key> negativeKeys;
    std::optional<GamepadAxis> gamepadAxis;
    PointerSource pointer = PointerSource::None;
    float pointerScale = 0.1f; // axis units per pixel of motion or per scroll notch
    bool bounded = true;
    DriveSource drive = DriveSource::None;
};

} // namespace engine
