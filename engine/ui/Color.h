#pragma once
// Colour names as the interface's rich text writes them.
#include <optional>
#include <string_view>

#include "engine/core/Color.h"

namespace engine {

// A colour name ("red", "lime", ...; any case) or "#RRGGBB" / "#RRGGBBAA"; nothing when it is neither.
std::optional<Color> ParseColor(std::string_view text);

} // namespace engine
