#pragma once
// One multi-choice option of the settings screen: its preference key, its stored values in order and
// the label shown for each. Value numbers count from 1; stepping wraps around at both ends.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace game::menu {

struct OptionValue {
    std::string_view stored, label;
};

struct SettingOption {
    std::string_view key;
    std::span<const OptionValue> values;

    std::int32_t Count() const { return std::int32_t(values.size()); }
    // The number of `current` stepped by `by`, wrapped into 1 … Count().
    std::int32_t Step(std::int32_t current, std::int32_t by) const;
    // The number of a stored value; none for a value outside the list.
    std::optional<std::int32_t> NumberOf(std::string_view stored) const;
    const OptionValue& At(std::int32_t number) const { return values[std::size_t(number - 1)]; }
};

inline constexpr OptionValue kGraphicsValues[] = {
    {"Low", "LOW"}, {"Medium", "MEDIUM"}, {"High", "HIGH"}, {"Special", "SPECIAL"}, {"Custom", "CUSTOM"}};
inline constexpr OptionValue kShadowsValues[] = {
    {"Off", "OFF"}, {"Low", "LOW"}, {"Medium", "MEDIUM"}, {"High", "HIGH"}};
inline constexpr OptionValue kAntiAliasingValues[] = {{"Off", "OFF"}, {"2X", "2X"}};
inline constexpr OptionValue kCameraFarValues[] = {{"500m", "500m"}, {"800m", "800m"}, {"1000m", "1000m"}};
inline constexpr OptionValue kEffectsValues[] = {{"Off", "OFF"}, {"On", "ON"}};
inline constexpr OptionValue kControlSideValues[] = {{"Left", "LEFT"}, {"Right", "RIGHT"}};
inline constexpr OptionValue kPlaylistTypeValues[] = {
    {"International", "INTERNATIONAL"}, {"Countries", "DRAVENKO COUNTRIES"}, {"Mix", "MIX"}};
inline constexpr OptionValue kPlaylistRandomValues[] = {{"No", "NO"}, {"Yes", "YES"}};

inline constexpr SettingOption kGraphics{"Graphics", kGraphicsValues};
inline constexpr SettingOption kShadows{"Shadows", kShadowsValues};
inline constexpr SettingOption kAntiAliasing{"AntiAliasing", kAntiAliasingValues};
inline constexpr SettingOption kCameraFar{"CameraFar", kCameraFarValues};
inline constexpr SettingOption kEffects{"Effects", kEffectsValues};
inline constexpr SettingOption kControlSide{"ControlSide", kControlSideValues};
inline constexpr SettingOption kPlaylistType{"PlaylistType", kPlaylistTypeValues};
inline constexpr SettingOption kPlaylistRandom{"PlaylistRandom", kPlaylistRandomValues};

} // namespace game::menu
