#include "engine/input/ControllerKeys.h"

namespace engine {

std::vector<KeyEdge> ControllerKeyEdges(const Controller& gamepad, const Controller& wheel,
                                        std::span<const ControllerKey> table) {
    std::vector<KeyEdge> edges;
    for (const ControllerKey& entry : table) {
        const Controller& device = entry.device == ControllerKey::Device::Gamepad ? gamepad : wheel;
        if (entry.button < 0 || entry.button >= device.ButtonCount()) continue;
        // Disconnecting releases the buttons, and that release still lets go of a held shortcut.
        if (device.Connected() && device.ButtonPressed(entry.button)) edges.push_back({entry.key, true});
        if (device.ButtonReleased(entry.button)) edges.push_back({entry.key, false});
    }
    return edges;
}

} // namespace engine
