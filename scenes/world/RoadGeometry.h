#pragma once
// Geometry built from the world layout: a road surface and its collider for each link piece, and the
// flat ground of each country.
#include <memory>

#include "engine/core/Object.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "game/world/WorldLayout.h"

namespace scenes::world {

inline constexpr float kMetresPerTextureRepeat = 8;
// The road surface lies this far above its centre line, clear of the ground it meets at the gates.
inline constexpr float kRoadLift = 0.03f;

// The ribbon of piece `piece` (0 or 1) of `link`, `width` metres wide along its centre line, in world
// space.
std::shared_ptr<engine::Mesh> RoadMesh(const game::WorldLink& link, std::size_t piece, float width);
// A static triangle collider over the same surface, so what is seen is what is driven on.
engine::MeshCollider& AddRoadCollider(engine::Object& object, const engine::Mesh& mesh);
struct WorldShared;

// A child "Ground" of `parent` holding the ground of `country`: a flat height field over the
// country's extent, with its corner at the object's origin, painted with the country's own kinds of
// ground, and the matching surface to draw in the "Terrain" look.
engine::Object& BuildGround(engine::Object& parent, const game::WorldCountry& country);
// The same with the kinds blended into the neighbouring lands as the terrain paints them, made once
// for the world.
engine::Object& BuildGround(engine::Object& parent, WorldShared& world, const game::WorldCountry& country);

} // namespace scenes::world
