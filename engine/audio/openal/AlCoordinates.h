#pragma once
// The engine's space in the sound device's terms. Our scenes are left-handed: +X right, +Y up, +Z
// forward. The device is right-handed with -Z forward. Mirroring Z maps one onto the other: forward
// stays forward, and because the handedness flips too, right stays right. Every position and
// direction handed to the device goes through here, so the two never disagree.
#include <array>

#include <AL/al.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine::al {

inline glm::vec3 ToDevice(const glm::vec3& engineVector) {
    return {engineVector.x, engineVector.y, -engineVector.z};
}

// The listener orientation as the device takes it: the forward ("at") vector, then the up vector.
inline std::array<ALfloat, 6> Orientation(const glm::quat& rotation) {
    glm::vec3 forward = ToDevice(rotation * glm::vec3(0, 0, 1));
    glm::vec3 up = ToDevice(rotation * glm::vec3(0, 1, 0));
    return {forward.x, forward.y, forward.z, up.x, up.y, up.z};
}

} // namespace engine::al
