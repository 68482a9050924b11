#pragma once
// Readers shared by the parts of the world layout loader.
#include <string>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "game/world/ContentEntry.h"
#include "game/world/WorldLayout.h"

namespace game::worldread {

// A position [x, y, z] inside the world's box.
glm::vec3 Position(ContentEntry& entry, std::string_view field);
glm::vec3 Position(const ContentEntry& entry, const nlohmann::json& value, std::string_view what);
// Reads link `index`; the countries are already read and checked.
WorldLink Link(const std::string& file, std::size_t index, const nlohmann::json& value,
               const WorldLayout& layout);

} // namespace game::worldread
