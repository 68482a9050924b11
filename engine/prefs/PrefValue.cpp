/*
 * Turns preference types and values into text.
 */
#include "engine/prefs/PrefValue.h"

#include <fmt/format.h>

namespace engine::prefs {

std::string_view TypeName(PrefType type) {
    switch (type) {
    case PrefType::String:
        return "string";
    case PrefType::Int:
        return "int";
    case PrefType::Float:
        return "float";
    }
    // Reached only by a value outside the enum.
    return "?";
}

std::string ValueText(const PrefValue& value) {
    if (auto* text = std::get_if<std::string>(&value)) return *text;
    // Only numbers get here; 0.1f gives "0.1", not its longer double expansion.
    return std::visit([](const auto& number) { return fmt::format("{}", number); }, value);
}

} // namespace engine::prefs
