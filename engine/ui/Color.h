#pragma once
// An RGBA colour with channels from 0 to 1, as interface elements draw and tweens blend them.
#include <optional>
#include <string_view>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Channel by channel, as a tint applies to a colour.
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    friend bool operator==(const Color&, const Color&) = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Unclamped, so overshooting easings overshoot the colour too.
Color Lerp(const Color& from, const Color& to, float t);

// A colour name ("red", "lime", ...; any case) or "#RRGGBB" / "#RRGGBBAA"; nothing when it is neither.
std::optional<Color> ParseColor(std::string_view text);

} // namespace engine
