// What the wheels leave on the test track, driven on the virtual clock: skid marks where they slid,
// and dust on loose ground.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "kits/vehicle/GroundMaterials.h"
#include "kits/vehicle/SkidMarkMesh.h"
#include "kits/vehicle/SkidMarks.h"
#include "kits/vehicle/VehicleSettings.h"
#include "kits/vehicle/WheelDust.h"
#include "scenes/world/RoadGeometry.h"
#include "tests/scenes/TestTrackFixture.h"

namespace {

using kits::vehicle::GroundMaterials;

std::size_t dustParticles(const kits::vehicle::VehicleController& vehicle) {
    std::size_t n = 0;
    for (const auto* system : vehicle.object().GetComponentsInChildren<engine::ParticleSystem>(true))
        if (system->object().Name() == "WheelDust") n += system->ParticleCount();
    return n;
}

TEST(WheelEffects, AHardBrakeLeavesSkidMarksWhereTheWheelsSlidAndRollingLeavesNone) {
    test::TestTrack t;
    t.UseTruck(1); // engine running
    auto* marks = t.engine.FindComponent<kits::vehicle::SkidMarks>();
    auto* mesh = t.engine.FindComponent<kits::vehicle::SkidMarkMesh>();
    ASSERT_NE(mesh, nullptr);
    t.Hold(0.7f, 0);
    t.RunUntil([&] { return t.Speed() >= 60; }, 40);
    marks->Clear(); // whatever the start left
    t.Run(1.5);
    EXPECT_EQ(mesh->QuadCount(), 0u) << "rolling at " << t.Speed() << " km/h";

    glm::vec3 from = t.Position();
    t.Hold(0, 1);
    t.RunUntil([&] { return t.Speed() < 0.5f; }, 20);
    glm::vec3 to = t.Position();
    ASSERT_GT(mesh->QuadCount(), 4u);
    // Every strip lies on the ground, in the lane the truck braked in, between where the braking
    // began (less the wheelbase) and where the truck stopped (plus its front overhang).
    float lo = std::min(from.z, to.z) - 8, hi = std::max(from.z, to.z) + 8;
    for (const glm::vec3& p : mesh->Mesh().positions) {
        EXPECT_NEAR(p.y, mesh->lift, 0.05f);
        EXPECT_LT(std::abs(p.x - to.x), 2.5f);
        EXPECT_GE(p.z, lo);
        EXPECT_LE(p.z, hi);
    }
}

TEST(WheelEffects, TheTruckWheelsThrowDustOnDirtAndNoneOnAsphalt) {
    test::TestTrack t;
    t.UseTruck(1); // engine running
    // A dirt patch across the truck's path, its top a centimetre above the asphalt.
    engine::Object& patch = t.engine.CreateObject("DirtPatch");
    patch.SetPosition({0, -0.49f, 250});
    patch.AddComponent<engine::BoxCollider>(glm::vec3(40, 1, 200))
        .SetMaterial(GroundMaterials::Standard()->MaterialNamed("Dirt"));
    auto* dust = t.vehicle->GetComponent<kits::vehicle::WheelDust>();
    ASSERT_NE(dust, nullptr);

    t.Hold(0.8f, 0);
    t.RunUntil([&] { return t.Position().z > 140; }, 60);
    ASSERT_GT(t.Speed(), 30.0f);
    EXPECT_FALSE(dust->Emitting()) << "asphalt at " << t.Speed() << " km/h";
    EXPECT_EQ(dustParticles(*t.vehicle), 0u);

    t.RunUntil([&] { return t.Position().z > 175; }, 20);
    EXPECT_TRUE(dust->Emitting());
    EXPECT_GT(dustParticles(*t.vehicle), 0u);
    const auto& table = *kits::vehicle::VehicleSettings::Find(t.engine).groundMaterials;
    int dirt = -1;
    for (std::size_t i = 0; i < table.frictions.size(); ++i)
        if (table.frictions[i].material && table.frictions[i].material->name == "Dirt") dirt = int(i);
    for (const auto* w : t.vehicle->AllWheels()) {
        EXPECT_EQ(w->groundIndex, dirt);
        engine::ParticleSystem* emitter = dust->EmitterFor(*w->collider, dirt);
        ASSERT_NE(emitter, nullptr);
        EXPECT_TRUE(emitter->IsEmitting());
        EXPECT_EQ(dust->EmitterFor(*w->collider, 0), nullptr) << "asphalt has no emitter";
    }

    // Braked to a stop on the dirt, the dust settles.
    t.Hold(0, 1);
    t.RunUntil([&] { return t.Speed() < 0.5f; }, 20);
    t.Run(0.2);
    EXPECT_FALSE(dust->Emitting());
}

// A country's ground is read by the kind painted on it: here sand, which throws dust, round a paved
// city core.
TEST(WheelEffects, TheWorldsCountryGroundIsReadByItsPaintedKind) {
    engine::Engine e;
    game::WorldCountry country;
    country.name = "Somewhere";
    country.width = country.depth = 1000;
    country.ground.kind = game::GroundKind::Sand;
    engine::Object& holder = e.CreateObject("Country");
    auto* collider = scenes::world::BuildGround(holder, country).GetComponent<engine::TerrainCollider>();
    ASSERT_NE(collider, nullptr);
    const auto& table = *GroundMaterials::Standard();
    engine::WheelHit hit;
    hit.collider = collider;
    EXPECT_EQ(table.IndexFor(hit, true, {-450, 0, 420}), 2);
    EXPECT_EQ(table.IndexFor(hit, true, {10, 0, -20}), 0) << "its city core is paved";
    const auto& ground = table.Entry(2);
    EXPECT_EQ(ground.particleTemplate, kits::vehicle::kWheelDustTemplate);
    EXPECT_TRUE(table.Entry(0).particleTemplate.empty()) << "asphalt throws no dust";
}

} // namespace
