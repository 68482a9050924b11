#pragma once
// The land along the links in the driving scenes: each tile of the terrain layout an object with the
// height-field mesh in a "Terrain" material and a terrain collider over the same heights, carrying the
// splat the wheels read. What a tile needs is made once and kept in the world's shared state, so a
// second drive rebuilds nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/SplatMap.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/world/terrain/TerrainLayout.h"

namespace scenes::world {

struct WorldShared;

struct TerrainTileData {
    std::vector<float> heights; // the collider's, the mesh's too
    engine::SplatMap splat;
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Material> material;
};

// Paints `data` with the ground kinds of its `columns` × `rows` cells (`weights`: 4 a cell, x fastest)
// in the colours of `ground`: its "Terrain" material over the splat picture, and the splat the
// wheels read.
void PaintTerrainTile(TerrainTileData& data, const std::string& name, int columns, int rows,
                      std::vector<float> weights, const game::WorldGround& ground);

// The tile's parts, made from the layout (normals taken across the tile's edges, so neighbouring
// tiles shade alike; triangles wholly on a country's square left out, the country's ground is drawn
// there).
TerrainTileData MakeTerrainTile(const game::terrain::TerrainLayout& terrain, const game::WorldLayout& layout,
                                const game::terrain::Tile& tile);

// A child "Terrain" of `parent` holding an object for each tile `piece` carries.
engine::Object& AddTerrainTiles(engine::Object& parent, WorldShared& world, const std::string& piece);

// The physics material of every terrain: the wheels read the splat under them on it.
const std::shared_ptr<const engine::PhysicMaterial>& TerrainPhysicMaterial();

} // namespace scenes::world
