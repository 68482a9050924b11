#pragma once
// The look of each country's buildings and trees, for its own scenery and for the roadside scenery
// of the links leaving it. An unknown country gets the first country's look.
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "scenes/world/SceneryMesh.h"

namespace scenes::world {

// The material slots of scenery meshes.
enum LookSlot : std::size_t { kWallA, kWallB, kRoof, kTrunk, kFoliage, kAccent, kLookSlots };

void AddHouse(SceneryMesh& mesh, std::string_view country, glm::vec3 at, glm::vec2 size, float storeys,
              float yaw, bool secondWall);
void AddTree(SceneryMesh& mesh, std::string_view country, glm::vec3 at, float scale);
// The materials of the slots, made once per country.
const Paints& CountryPaints(std::string_view country);

} // namespace scenes::world
