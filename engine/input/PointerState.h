#pragma once
// One pointer (the mouse, or a finger on the touch screen) as the game sees it in the current frame.
// Positions are screen pixels from the bottom-left corner, +Y up.
#include <glm/vec2.hpp>

namespace engine {

struct PointerState {
    int id = 0; // 0: the mouse or the first finger
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f}; // motion since the last frame
    bool held = false;
    bool pressed = false;  // went down for this frame
    bool released = false; // went up for this frame
};

} // namespace engine
