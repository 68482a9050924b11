/*
 * Makes the land tiles in two stages. MakeTerrainTile computes heights, cell weights, mesh and
 * paint for one tile; AddTerrainTiles fetches such data from the shared world for the tiles of one
 * piece and hangs renderers and colliders on new objects. Mesh and collider take the same heights
 * and cell size, so the drawn land and the driven land agree.
 */
#include "scenes/world/TerrainTiles.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "kits/vehicle/GroundMaterials.h"
#include "scenes/world/TerrainLook.h"
#include "scenes/world/WorldLayers.h"
#include "scenes/world/WorldShared.h"

namespace scenes::world {

namespace {
using namespace game::terrain;

bool onCountry(const game::WorldLayout& layout, const glm::vec3& p) {
    return std::any_of(layout.countries.begin(), layout.countries.end(),
                       [&](const game::WorldCountry& c) { return c.Contains(p); });
}

// Normals from the heights either side, reaching over the tile's edge into its neighbours.
void shadeAcrossEdges(engine::Mesh& mesh, const TerrainLayout& terrain, const glm::vec3& origin,
                      const std::vector<float>& heights) {
    // Grid points inside the tile come from the stored heights, row by row; a point one step
    // outside, such as column -1, is asked of the layout at its world position.
    auto height = [&](int c, int r) {
        if (c >= 0 && c < kTileHeights && r >= 0 && r < kTileHeights)
            return heights[static_cast<std::size_t>(r * kTileHeights + c)];
        return terrain.HeightAt(origin.x + static_cast<float>(c) * kCell, origin.z + static_cast<float>(r) * kCell);
    };
    for (int r = 0; r < kTileHeights; ++r)
        for (int c = 0; c < kTileHeights; ++c) {
            float dx = (height(c + 1, r) - height(c - 1, r)) / (2 * kCell);
            float dz = (height(c, r + 1) - height(c, r - 1)) / (2 * kCell);
            // A surface with slopes dx and dz has the normal (-dx, 1, -dz): level ground gives (0,
            // 1, 0), and a slope of 1 along x gives about (-0.71, 0.71, 0).
            mesh.normals.at(static_cast<std::size_t>(r * kTileHeights + c)) = glm::normalize(glm::vec3(-dx, 1, -dz));
        }
}

void dropTrianglesOnCountries(engine::Mesh& mesh, const game::WorldLayout& layout, const glm::vec3& origin) {
    std::vector<std::uint32_t> kept;
    kept.reserve(mesh.indices.size());
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        bool allOn = true;
        // Mesh positions are relative to the tile, so its origin is added before the test. A
        // triangle with even one corner off the countries is kept, which leaves no gap along the
        // border.
        for (std::size_t k = 0; k < 3 && allOn; ++k)
            allOn = onCountry(layout, origin + mesh.positions.at(mesh.indices.at(i + k)));
        if (!allOn) kept.insert(kept.end(), mesh.indices.begin() + static_cast<std::ptrdiff_t>(i),
                                mesh.indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
    }
    // Only the indices shrink. The vertices keep their numbers, and the separate heights used by
    // the collider stay complete.
    mesh.indices = std::move(kept);
}
} // namespace

const std::shared_ptr<const engine::PhysicMaterial>& TerrainPhysicMaterial() {
    return kits::vehicle::GroundMaterials::Standard()->terrainPhysicMaterial;
}

void PaintTerrainTile(TerrainTileData& data, const std::string& name, int columns, int rows,
                      std::vector<float> weights, const game::WorldGround& ground) {
    // The picture must be made before the weights are moved into the splat map on the next line.
    // It also throws when their number is not four a cell.
    data.material = TerrainMaterial(name, SplatPicture(name + "Splat", columns, rows, weights), ground);
    data.splat = engine::SplatMap(columns, rows, kLayers, std::move(weights));
}

TerrainTileData MakeTerrainTile(const TerrainLayout& terrain, const game::WorldLayout& layout, const Tile& tile) {
    TerrainTileData data;
    glm::vec3 origin = terrain.Origin(tile.key);
    data.heights = terrain.Heights(tile.key);
    std::vector<float> weights = terrain.CellWeights(tile.key, data.heights);
    std::string name = fmt::format("Terrain{}_{}", tile.key.x, tile.key.z);
    // Heights belong to grid points and weights to the cells between them, so the mesh is sized by
    // kTileHeights and the paint below by kTileCells.
    data.mesh = engine::shapes::Heightfield(kTileHeights, kTileHeights, data.heights, {kCell, kCell});
    data.mesh->name = name;
    shadeAcrossEdges(*data.mesh, terrain, origin, data.heights);
    dropTrianglesOnCountries(*data.mesh, layout, origin);
    // Called once the normals and indices have their final values.
    data.mesh->Changed();
    PaintTerrainTile(data, name, kTileCells, kTileCells, std::move(weights), terrain.CountryOfPiece(tile.piece).ground);
    return data;
}

engine::Object& AddTerrainTiles(engine::Object& parent, WorldShared& world, const std::string& piece) {
    engine::Object& holder = parent.Owner().CreateObject("Terrain", &parent);
    const TerrainLayout& terrain = world.Terrain();
    for (const Tile& tile : terrain.Tiles()) {
        // Tiles of other pieces are skipped before their data is requested; if none match, the
        // holder is returned without children.
        if (tile.piece != piece) continue;
        const TerrainTileData& data = world.TerrainTile(tile);
        engine::Object& o = parent.Owner().CreateObject(data.mesh->name, &holder);
        o.SetLayer(kGroundLayer);
        // Mesh and heights both start at the tile's corner, so the object stands at that corner
        // and not at the tile's middle.
        o.SetPosition(terrain.Origin(tile.key));
        o.AddComponent<engine::MeshRenderer>(data.mesh, data.material);
        auto& collider = o.AddComponent<engine::TerrainCollider>();
        collider.SetHeights(kTileHeights, kTileHeights, data.heights, {kCell, kCell});
        collider.SetSplatMap(data.splat);
        collider.SetMaterial(TerrainPhysicMaterial());
    }
    return holder;
}

} // namespace scenes::world
