#pragma once
// Converts the catalogue's enumerations to and from their member names. The member names find scene
// objects and templates, so a value outside the table has no name rather than a made-up one.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace game {

template <typename Enum, std::size_t N>
std::optional<std::string_view> NameIn(const std::array<std::string_view, N>& names, Enum value) {
    auto index = static_cast<long long>(value);
    if (index < 0 || index >= static_cast<long long>(N)) return std::nullopt;
    return names.at(static_cast<std::size_t>(index));
}

// Exact, case-sensitive comparison, as every name look-up of the game.
template <typename Enum, std::size_t N>
std::optional<Enum> ValueIn(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names.at(i) == name) return static_cast<Enum>(i);
    return std::nullopt;
}

} // namespace game
