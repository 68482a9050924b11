#pragma once
// Colours as RGBA floats in 0..1, the form materials, lights, cameras and particles keep them in.
#include <glm/vec4.hpp>

namespace engine {

using Color = glm::vec4;

namespace colors {
inline const Color White{1, 1, 1, 1};
inline const Color Black{0, 0, 0, 1};
inline const Color Clear{0, 0, 0, 0};
inline const Color Red{1, 0, 0, 1};
inline const Color Green{0, 1, 0, 1};
} // namespace colors

} // namespace engine
