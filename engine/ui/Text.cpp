/*
 * Writes the label's raw string, markup included, into its JSON description.
 */
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

namespace engine {

void Text::Describe(nlohmann::json& out) const {
    out["text"] = text;
}

} // namespace engine
