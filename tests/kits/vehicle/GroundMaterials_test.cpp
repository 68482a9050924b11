#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "kits/vehicle/GroundMaterials.h"

namespace {

using kits::vehicle::GroundMaterials;

TEST(GroundMaterials, ThePhysicsMaterialPicksTheLastMatchingEntry) {
    engine::Engine e;
    auto sand = std::make_shared<engine::PhysicMaterial>(engine::PhysicMaterial{"Sand"});
    GroundMaterials table;
    table.frictions = {{nullptr}, {sand}, {sand}};
    auto& box = e.CreateObject("Box").AddComponent<engine::BoxCollider>();
    box.SetMaterial(sand);
    engine::WheelHit hit;
    hit.collider = &box;
    EXPECT_EQ(table.IndexFor(hit, true, {}, {}), 2);
    EXPECT_EQ(table.IndexFor(hit, false, {}, {}), 0) << "no ground hit";
    box.SetMaterial(std::make_shared<engine::PhysicMaterial>());
    EXPECT_EQ(table.IndexFor(hit, true, {}, {}), 0) << "nothing matches";
}

TEST(GroundMaterials, OnTheTerrainTheHighestPaintedLayerWins) {
    engine::Engine e;
    auto soil = std::make_shared<engine::PhysicMaterial>(engine::PhysicMaterial{"Terrain"});
    auto& terrain = e.CreateObject("Terrain").AddComponent<engine::TerrainCollider>();
    terrain.SetHeights(2, 2, {0, 0, 0, 0}, {10, 10});
    engine::SplatMap map(2, 2, 3, std::vector<float>(12, 0.0f));
    map.SetWeight(0, 0, 0, 0.5f);
    map.SetWeight(0, 0, 2, 0.5f);
    terrain.SetSplatMap(map);
    terrain.SetMaterial(soil);
    GroundMaterials table;
    table.frictions = {{}, {}, {}};
    table.useTerrainSplatMapForGroundFrictions = true;
    table.terrainPhysicMaterial = soil;
    kits::vehicle::TerrainSplat splat(&terrain);
    engine::WheelHit hit;
    hit.collider = &terrain;
    EXPECT_EQ(table.IndexFor(hit, true, {2, 0, 2}, splat), 2);
    EXPECT_EQ(table.IndexFor(hit, true, {8, 0, 8}, splat), 0) << "an unpainted cell";
    EXPECT_EQ(table.IndexFor(hit, true, {-30, 0, 2}, splat), 0) << "off the terrain";
}

} // namespace
