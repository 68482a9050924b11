#pragma once
// A stored preference value: the store keeps one of three types per key, exactly as it was set.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine::prefs {

enum class PrefType { String, Int, Float };

// The alternatives are in PrefType order, so index() is the type.
using PrefValue = std::variant<std::string, std::int32_t, float>;

inline PrefType TypeOf(const PrefValue& value) {
    return static_cast<PrefType>(value.index());
}

// "string", "int" or "float": the names the database and the game driver's output use.
std::string_view TypeName(PrefType type);
// The value as text: strings as they are, numbers in their shortest form that reads back exactly.
std::string ValueText(const PrefValue& value);

} // namespace engine::prefs
