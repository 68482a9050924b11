#pragma once
// What the world templates share for as long as they are registered: the layout, each link's centre
// line, and the meshes made from them, built on first use so a second drive builds nothing twice.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "game/world/WorldLayout.h"
#include "game/world/terrain/TerrainLayout.h"
#include "scenes/world/SceneryMesh.h"
#include "scenes/world/TerrainTiles.h"
#include "scenes/world/WorldVolumes.h"

namespace scenes::world {

struct WorldShared {
    explicit WorldShared(const game::WorldLayout& l);

    game::WorldLayout layout;
    std::vector<LinkGeometry> links; // in the layout's order
    std::map<std::string, std::shared_ptr<engine::Mesh>, std::less<>> meshes;
    std::map<std::string, SceneryMesh::Built, std::less<>> scenery;
    std::unique_ptr<game::terrain::TerrainLayout> terrain; // made on first use, from `layout`
    std::map<game::terrain::TileKey, TerrainTileData> terrainTiles;
    std::map<std::string, TerrainTileData, std::less<>> grounds; // each country's, by name

    const game::terrain::TerrainLayout& Terrain() {
        if (!terrain) terrain = std::make_unique<game::terrain::TerrainLayout>(layout);
        return *terrain;
    }
    const TerrainTileData& TerrainTile(const game::terrain::Tile& tile) {
        auto it = terrainTiles.find(tile.key);
        if (it == terrainTiles.end()) it = terrainTiles.emplace(tile.key, MakeTerrainTile(Terrain(), layout, tile)).first;
        return it->second;
    }

    // The mesh cached under `key`, made by `make` the first time.
    template <typename Make> const std::shared_ptr<engine::Mesh>& Mesh(const std::string& key, Make&& make) {
        auto it = meshes.find(key);
        if (it == meshes.end()) it = meshes.emplace(key, make()).first;
        return it->second;
    }
    template <typename Make> const SceneryMesh::Built& Scenery(const std::string& key, Make&& make) {
        auto it = scenery.find(key);
        if (it == scenery.end()) it = scenery.emplace(key, make()).first;
        return it->second;
    }
};

// Templates of the driving world, each registered from the shared state.
void RegisterRoadTemplate(engine::Engine& engine, const std::shared_ptr<WorldShared>& world);
void RegisterTrafficTemplates(engine::Engine& engine, const std::shared_ptr<WorldShared>& world);
void RegisterEnvTemplates(engine::Engine& engine, const std::shared_ptr<WorldShared>& world);
void RegisterCountrySceneryTemplates(engine::Engine& engine, const std::shared_ptr<WorldShared>& world);
void RegisterGroundTemplate(engine::Engine& engine, const std::shared_ptr<WorldShared>& world);

// The roads of the job in the hand-off, or none when the scene has no job. Only the job's route is
// ever driven, so what stands along the roads is built for its pieces alone (for every piece when
// there is no job: the whole world for tools and tests); every object along roads never driven would
// cost each frame for nothing.
std::vector<std::string> JobRoute();
bool OnRoute(const std::vector<std::string>& route, const std::string& piece);

// The gates of a country: where its links' roads meet its ground.
std::vector<glm::vec3> Gates(const game::WorldLayout& layout, const game::WorldCountry& country);

} // namespace scenes::world
