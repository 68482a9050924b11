/*
 * Checks how a wheel's ground contact becomes an index into a friction table, and how the entry
 * found there decides whether dust flies. IndexFor matches the collider's physics material or, on
 * terrain with the table's terrain material, reads the painted layer under the contact point.
 * Index 0 is the fallback when nothing fits. The dust rule then turns an entry, the contact state,
 * slip and speed into a share from 0 to 1.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "kits/vehicle/GroundMaterials.h"
#include "kits/vehicle/WheelDust.h"

namespace {

using kits::vehicle::GroundMaterials;

TEST(GroundMaterials, ThePhysicsMaterialPicksTheLastMatchingEntry) {
    engine::Engine e;
    auto sand = std::make_shared<engine::PhysicMaterial>(engine::PhysicMaterial{"Sand"});
    GroundMaterials table;
    // Entries 1 and 2 both hold sand, so a search that stopped at the first match would return 1
    // instead of 2.
    table.frictions = {{nullptr}, {sand}, {sand}};
    auto& box = e.CreateObject("Box").AddComponent<engine::BoxCollider>();
    box.SetMaterial(sand);
    engine::WheelHit hit;
    hit.collider = &box;
    EXPECT_EQ(table.IndexFor(hit, true, {}), 2);
    EXPECT_EQ(table.IndexFor(hit, false, {}), 0) << "no ground hit";
    box.SetMaterial(std::make_shared<engine::PhysicMaterial>());
    EXPECT_EQ(table.IndexFor(hit, true, {}), 0) << "nothing matches";
}

TEST(GroundMaterials, OnTheTerrainTheHighestPaintedLayerWins) {
    engine::Engine e;
    auto soil = std::make_shared<engine::PhysicMaterial>(engine::PhysicMaterial{"Terrain"});
    auto& terrain = e.CreateObject("Terrain").AddComponent<engine::TerrainCollider>();
    terrain.SetHeights(2, 2, {0, 0, 0, 0}, {10, 10});
    // Two by two cells with three layers need 12 weights. Only cell (0, 0) is painted, with layers
    // 0 and 2 tied at 0.5, and the tie goes to the higher index.
    engine::SplatMap map(2, 2, 3, std::vector<float>(12, 0.0f));
    map.SetWeight(0, 0, 0, 0.5f);
    map.SetWeight(0, 0, 2, 0.5f);
    terrain.SetSplatMap(map);
    terrain.SetMaterial(soil);
    GroundMaterials table;
    table.frictions = {{}, {}, {}};
    table.useTerrainSplatMapForGroundFrictions = true;
    table.terrainPhysicMaterial = soil;
    engine::WheelHit hit;
    hit.collider = &terrain;
    EXPECT_EQ(table.IndexFor(hit, true, {2, 0, 2}), 2);
    // The terrain is 10 m wide with two cells a side, so 8 falls in the second cell, where every
    // weight is zero.
    EXPECT_EQ(table.IndexFor(hit, true, {8, 0, 8}), 0) << "an unpainted cell";
    EXPECT_EQ(table.IndexFor(hit, true, {-30, 0, 2}), 0) << "off the terrain";
}

// With many terrains in the scene a wheel reads the one it stands on, not the first one made.
TEST(GroundMaterials, AWheelReadsTheSplatOfTheTerrainItHits) {
    engine::Engine e;
    auto table = GroundMaterials::Standard();
    // A one-cell map gives the whole terrain a single layer. The table's own terrain material is
    // needed for the splat lookup to apply.
    auto terrainAt = [&](const char* name, glm::vec3 at, int layer) -> engine::TerrainCollider& {
        engine::Object& o = e.CreateObject(name);
        o.SetPosition(at);
        auto& terrain = o.AddComponent<engine::TerrainCollider>();
        terrain.SetHeights(2, 2, {0, 0, 0, 0}, {10, 10});
        engine::SplatMap map(1, 1, 4, std::vector<float>(4, 0.0f));
        map.SetWeight(0, 0, layer, 1);
        terrain.SetSplatMap(map);
        terrain.SetMaterial(table->terrainPhysicMaterial);
        return terrain;
    };
    terrainAt("Sand", {0, 0, 0}, 2);
    auto& snow = terrainAt("Snow", {100, 0, 0}, 3);
    engine::WheelHit hit;
    hit.collider = &snow;
    // The point lies 5 m inside the snow terrain, which starts at x = 100. Reading the first
    // terrain made would give layer 2.
    EXPECT_EQ(table->IndexFor(hit, true, {105, 0, 5}), 3);
    EXPECT_EQ(table->Entry(3).particleTemplate, kits::vehicle::kSnowSprayTemplate);
    EXPECT_LT(table->Entry(3).sidewaysStiffness, table->Entry(1).sidewaysStiffness) << "snow grips least";
    auto& dirt = e.CreateObject("Dirt").AddComponent<engine::BoxCollider>();
    dirt.SetMaterial(table->MaterialNamed("Dirt"));
    hit.collider = &dirt;
    EXPECT_EQ(table->IndexFor(hit, true, {}), 4) << "dirt is matched by its material";
}

} // namespace

namespace {

// When a wheel throws dust: on loose ground, slipping or fast, thicker with speed.
TEST(WheelDustRule, DustNeedsLooseGroundAndSlipOrSpeed) {
    kits::vehicle::DustRule rule;
    // Asphalt keeps its default entry with no particle template, which is why even a slip of 2 at
    // 60 km/h raises nothing.
    kits::vehicle::GroundMaterial asphalt, dirt;
    dirt.particleTemplate = "Dust";
    dirt.slip = 0.25f;
    // With a slip limit of 0.25, dirt dusts at slip 0.5 and 10 km/h, and at 40 km/h with no slip.
    // At 1 km/h even a slip of 2 gives none, so some speed is needed too.
    const struct {
        const kits::vehicle::GroundMaterial* ground;
        bool grounded;
        float slip, kmh;
        bool dust;
    } cases[] = {
        {&asphalt, true, 2.0f, 60, false}, {&dirt, false, 2.0f, 60, false}, {&dirt, true, 0.0f, 10, false},
        {&dirt, true, 0.5f, 10, true},     {&dirt, true, 0.0f, 40, true},   {&dirt, true, 2.0f, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rule.Share(*c.ground, c.grounded, c.slip, c.kmh) > 0, c.dust)
            << "slip " << c.slip << " at " << c.kmh << " km/h, grounded " << c.grounded;
    EXPECT_LT(rule.Share(dirt, true, 0, 40), rule.Share(dirt, true, 0, 70));
    // The share is capped: far above the speeds where it still grows, it is exactly 1.
    EXPECT_FLOAT_EQ(rule.Share(dirt, true, 0, 200), 1.0f);
}

} // namespace
