/*
 * Makes the road meshes, their colliders and the countries' flat ground. A ground takes two steps:
 * groundData makes the mesh and the painted kinds, then placeGround turns them into an object with
 * a renderer and a collider. The two BuildGround versions differ in where the weights come from
 * and in whether the data is kept: one works it out anew on each call, the other stores it in
 * WorldShared.
 */
#include "scenes/world/RoadGeometry.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "game/world/WorldLayoutGeometry.h"
#include "kits/vehicle/GroundMaterials.h"
#include "scenes/world/TerrainTiles.h"
#include "scenes/world/WorldLayers.h"
#include "scenes/world/WorldShared.h"

namespace scenes::world {

std::shared_ptr<engine::Mesh> RoadMesh(const game::WorldLink& link, std::size_t piece, float width) {
    const game::WorldPiece& p = link.pieces.at(piece);
    // A copy for this piece, so the lift below changes the mesh and leaves the link's points
    // alone.
    auto line = game::geometry::CentreLine(link.points, p.firstPoint, p.lastPoint);
    // Where the road runs onto a country's ground the two would lie in one plane and flicker.
    for (auto& point : line)
        point.y += kRoadLift;
    auto mesh = engine::shapes::Ribbon(line, width, {0, 1, 0}, kMetresPerTextureRepeat);
    mesh->name = p.name;
    return mesh;
}

// Takes the given mesh's own triangles, so a collider made from RoadMesh's result includes the
// lift and matches the road drawn.
engine::MeshCollider& AddRoadCollider(engine::Object& object, const engine::Mesh& mesh) {
    auto& collider = object.AddComponent<engine::MeshCollider>();
    collider.SetMesh(mesh.positions, mesh.indices);
    return collider;
}

namespace {
constexpr int kGroundHeights = 9;     // the flat ground needs few vertices ...
constexpr float kGroundSplatCell = 32; // ... but its painted kinds a finer grid

TerrainTileData groundData(const game::WorldCountry& country,
                           const std::function<game::terrain::Weights(float, float, float)>& weightsAt) {
    TerrainTileData data;
    data.heights.assign(kGroundHeights * kGroundHeights, 0.0f);
    glm::vec2 cell(country.width / (kGroundHeights - 1), country.depth / (kGroundHeights - 1));
    data.mesh = engine::shapes::Heightfield(kGroundHeights, kGroundHeights, data.heights, cell);
    data.mesh->name = country.name + "Ground";
    // Rounds to whole cells, which then stretch to fill the country: 1000 m / 32 gives 31 columns
    // of about 32.3 m. A country under 16 m still gets one.
    int columns = std::max(1, static_cast<int>(std::round(country.width / kGroundSplatCell)));
    int rows = std::max(1, static_cast<int>(std::round(country.depth / kGroundSplatCell)));
    std::vector<float> weights;
    weights.reserve(static_cast<std::size_t>(columns * rows * game::terrain::kLayers));
    glm::vec3 corner = country.centre - glm::vec3(country.width / 2, 0, country.depth / 2);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // Samples the middle of each cell, with x running fastest; PaintTerrainTile is handed
            // the weights in that order.
            auto w = weightsAt(corner.x + (static_cast<float>(c) + 0.5f) * country.width / static_cast<float>(columns),
                               corner.z + (static_cast<float>(r) + 0.5f) * country.depth / static_cast<float>(rows),
                               country.centre.y);
            weights.insert(weights.end(), w.begin(), w.end());
        }
    PaintTerrainTile(data, country.name + "Ground", columns, rows, std::move(weights), country.ground);
    return data;
}

engine::Object& placeGround(engine::Object& parent, const game::WorldCountry& country, const TerrainTileData& data) {
    engine::Object& ground = parent.Owner().CreateObject("Ground", &parent);
    ground.SetLayer(kGroundLayer);
    // The same corner groundData samples from; move one without the other and the paint shifts
    // against the ground.
    ground.SetPosition(country.centre - glm::vec3(country.width / 2, 0, country.depth / 2));
    ground.AddComponent<engine::MeshRenderer>(data.mesh, data.material);
    auto& collider = ground.AddComponent<engine::TerrainCollider>();
    // Two by two zero heights make one flat cell as large as the country, which is enough while
    // the mesh is flat too; `data.heights` is not read here.
    collider.SetHeights(2, 2, {0, 0, 0, 0}, {country.width, country.depth});
    collider.SetSplatMap(data.splat);
    // The wheels read the kind of ground painted under them.
    collider.SetMaterial(TerrainPhysicMaterial());
    return ground;
}
} // namespace

engine::Object& BuildGround(engine::Object& parent, const game::WorldCountry& country) {
    return placeGround(parent, country, groundData(country, [&](float x, float z, float height) {
                           return game::terrain::CountryWeights(country, x, z, height);
                       }));
}

engine::Object& BuildGround(engine::Object& parent, WorldShared& world, const game::WorldCountry& country) {
    // The name alone is the key, so it must stand for one size and one ground. The terrain is
    // asked for only on a miss.
    auto it = world.grounds.find(country.name);
    if (it == world.grounds.end()) {
        const auto& terrain = world.Terrain();
        it = world.grounds
                 .emplace(country.name, groundData(country, [&](float x, float z, float height) {
                              return terrain.WeightsAt(x, z, height);
                          }))
                 .first;
    }
    return placeGround(parent, country, it->second);
}

} // namespace scenes::world
