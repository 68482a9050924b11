#pragma once
// Colours as RGBA floats in 0..1 (r, g, b, a), shared by the interface, materials, lights and particles.
#include <glm/vec4.hpp>

namespace engine {

using Color = glm::vec4;

namespace colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
} // namespace colors

inline Color WithAlpha(Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}
// Unclamped, so overshooting easings overshoot the colour too.
inline Color Lerp(const Color& from, const Color& to, float t) {
    return from + (to - from) * t;
}

} // namespace engine
