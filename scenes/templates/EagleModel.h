#pragma once
// The companion eagle: a low-poly bird (body, head, beak, tail, two wings) circling its parent. The
// returned root, hidden until switched on, turns about the parent's vertical axis; the bird under it
// carries the flight animator with the states "Idle1" (glide), "Idle" (slow wing beats), "Idle2"
// (banked soaring) and "Run" (fast wing beats), chosen by booleans of the same names, and the
// handler that cycles them.
#include <string>

#include <glm/vec3.hpp>

namespace engine {
class Object;
}

namespace scenes {

struct EagleFlight {
    glm::vec3 centre{0, 6, 0}; // in the parent's space
    float radius = 5;
    double secondsPerCircle = 12;
    float startAngle = 0; // degrees round the circle
};

engine::Object& AddEagle(engine::Object& parent, const EagleFlight& flight = {}, std::string name = "Eagle");

} // namespace scenes
