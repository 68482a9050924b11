#pragma once
// Controller and wheel buttons standing in for keys: each pairing names a button of the gamepad or of
// the wheel and the key it does the work of, so a screen's key shortcuts answer the controller too.
#include <span>
#include <vector>

#include "engine/input/Controller.h"
#include "engine/input/Key.h"

namespace engine {

struct ControllerKey {
    enum class Device { Gamepad, Wheel };
    Device device = Device::Gamepad;
    int button = 0;
    Key key = Key::Count;
};

struct KeyEdge {
    Key key = Key::Count;
    bool down = false;

    bool operator==(const KeyEdge&) const = default;
};

// The presses and releases of this frame, in table order (a tap between two frames gives both, press
// first). A button the device does not have gives nothing; a device unplugged lets go of what it held.
std::vector<KeyEdge> ControllerKeyEdges(const Controller& gamepad, const Controller& wheel,
                                        std::span<const ControllerKey> table);

} // namespace engine
