// The land in the driving scenes: the job's route carries its tiles, each tile's mesh and collider
// share one set of heights, the roads lie on top of it, and a truck and its trailer driven off the road
// read the kind of ground painted under their wheels.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/files/AssetReader.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/drive/TrailerWheelCollider.h"
#include "game/state/GameController.h"
#include "game/world/WorldLayoutLoader.h"
#include "game/world/streaming/RoadActivation.h"
#include "game/world/terrain/TerrainLayout.h"
#include "kits/vehicle/GroundMaterials.h"
#include "scenes/world/WorldTemplates.h"
#include "tests/scenes/TestTrackFixture.h"

namespace {

using engine::Object;

// Built on the first call and kept for the whole run, so the world layout is loaded from the
// content files once. Callers get references into it, and links and pieces taken from it stay
// valid as long as the program runs.
const game::WorldLayout& Layout() {
    static const game::WorldLayout layout = game::LoadWorldLayout(engine::files::AssetReader::Content());
    return layout;
}

// The expected heights come from this second land, built from the same layout as the scene's tiles
// but apart from them. A tile that shifted or rounded its heights would therefore disagree with
// it.
const game::terrain::TerrainLayout& terrainLand() {
    static const game::terrain::TerrainLayout land(Layout());
    return land;
}

TEST(TerrainScene, TheRouteCarriesItsLandUnderTheRoadWithMeshAndColliderAlike) {
    engine::Engine engine;
    engine::PhysicsWorld world{engine};
    engine.RegisterScene("Empty", 0, [](engine::Engine&) {});
    engine.LoadSceneNow("Empty");
    scenes::RegisterWorldTemplates(engine, Layout());
    // Both countries are static members that outlive this test's engine, which is why the last
    // lines put them back.
    game::GameController::JobCountry = "Russia";
    game::GameController::ToCountry = "Europe";
    engine.Instantiate("GamePlay/Ground");
    Object& road = engine.Instantiate("GamePlay/Road");
    road.GetComponent<game::RoadActivation>()->ActivateRoads("Russia", "Europe");
    engine.Frame(1.0 / 60);
    const game::WorldLink& link = *Layout().Link("Russia", "Europe");
    for (const auto& piece : link.pieces) {
        Object* terrain = road.FindChild(piece.name)->FindChild("Terrain");
        ASSERT_NE(terrain, nullptr) << piece.name;
        // A piece without tiles would let the loop below pass with nothing checked, so the count
        // is tested first.
        ASSERT_GT(terrain->ChildCount(), 0u) << piece.name;
        // Mesh and collider: one grid, the mesh's vertices at the collider's heights.
        for (std::size_t i = 0; i < terrain->ChildCount(); ++i) {
            Object* tile = &terrain->Child(i);
            const auto& mesh = *tile->GetComponent<engine::MeshRenderer>()->GetMesh();
            const auto* collider = tile->GetComponent<engine::TerrainCollider>();
            ASSERT_NE(collider, nullptr);
            ASSERT_EQ(collider->Columns(), game::terrain::kTileHeights);
            ASSERT_EQ(collider->Rows(), game::terrain::kTileHeights);
            // One vertex for each collider height, with no extra or doubled vertices. A 3 by 3
            // grid would need exactly 9.
            ASSERT_EQ(mesh.positions.size(), static_cast<std::size_t>(collider->Columns() * collider->Rows()));
            EXPECT_EQ(collider->Size(), glm::vec2(game::terrain::kTileSize));
            ASSERT_FALSE(collider->Splat().Empty());
            EXPECT_EQ(collider->SharedMaterial(), kits::vehicle::GroundMaterials::Standard()->terrainPhysicMaterial);
            // Samples vertices 0, 37, 74 and so on instead of the whole grid.
            for (std::size_t v = 0; v < mesh.positions.size(); v += 37) {
                // Adding the tile's position is enough to reach world space as long as tiles are
                // neither turned nor scaled. HeightAt is then asked at world x and z.
                glm::vec3 p = tile->Position() + mesh.positions.at(v);
                ASSERT_FLOAT_EQ(p.y, terrainLand().HeightAt(p.x, p.z)) << tile->Name();
            }
        }
        // Nothing of the land stands over a lane.
        for (const auto& lane : piece.lanes)
            for (const auto& point : lane.points) {
                glm::vec3 p = point.position;
                // The ray starts 50 m above the lane point and reaches 50 m below it, so its first
                // hit is the topmost surface there. With the lane at y 2, a hit at 2.15 still
                // passes and one at 2.2 fails, which is how land poking through the road shows up.
                auto top = world.Raycast(p + glm::vec3(0, 50, 0), {0, -1, 0}, 100);
                ASSERT_TRUE(top.has_value());
                ASSERT_LE(top->point.y, p.y + 0.15f) << piece.name << ": " << top->collider->object().Name();
            }
    }
    EXPECT_EQ(road.FindChild("ChinaPakistan")->FindChild("Terrain"), nullptr) << "off the route, no land built";
    game::GameController::JobCountry = "";
    game::GameController::ToCountry.reset();
}

// A strip of painted terrain across the test track, a centimetre above the asphalt.
void PaintedStrip(engine::Engine& e, const char* name, float fromZ, int layer) {
    Object& o = e.CreateObject(name);
    // The position is the strip's corner, not its middle: 40 m of width from x -20 reaches x 20,
    // and 200 m of length from z 100 ends at z 300, where the sand strip begins.
    o.SetPosition({-20, 0.01f, fromZ});
    auto& terrain = o.AddComponent<engine::TerrainCollider>();
    terrain.SetHeights(2, 2, {0, 0, 0, 0}, {40, 200});
    // Two by two cells with four layers make the 16 weights, all zero at first. The loop then
    // gives one layer full weight in each cell, so the answer is the same wherever a wheel stands.
    engine::SplatMap map(2, 2, 4, std::vector<float>(16, 0.0f));
    for (int x = 0; x < 2; ++x)
        for (int z = 0; z < 2; ++z)
            map.SetWeight(x, z, layer, 1);
    terrain.SetSplatMap(map);
    terrain.SetMaterial(kits::vehicle::GroundMaterials::Standard()->terrainPhysicMaterial);
}

TEST(TerrainScene, TruckAndTrailerWheelsReadSnowAndSandUnderThem) {
    test::TestTrack t;
    // The truck is chosen before coupling, because CoupleTrailer places the trailer at the hitch
    // of whichever truck is current.
    t.UseTruck(1);
    t.CoupleTrailer();
    PaintedStrip(t.engine, "Snow", 100, 3);
    PaintedStrip(t.engine, "Sand", 300, 2);
    // True only when the truck's wheels and the trailer's wheels agree on the entry, which is
    // compared directly with the layer number painted on the strip.
    auto wheelsRead = [&](int entry) {
        for (const auto* w : t.vehicle->AllWheels())
            if (w->groundIndex != entry) return false;
        for (const auto* w : t.trailer->object().GetComponentsInChildren<game::TrailerWheelCollider>())
            if (w->GroundIndex() != entry) return false;
        return true;
    };
    t.Hold(0.6f, 0);
    // Snow runs from z 100 to 300, so at z 200 the truck is 100 m in and the trailer behind it has
    // left the asphalt too. The sand check at z 420 leaves 120 m for the same reason.
    t.RunUntil([&] { return t.Position().z > 200; }, 60);
    EXPECT_TRUE(wheelsRead(3)) << "on snow at z " << t.Position().z;
    t.RunUntil([&] { return t.Position().z > 420; }, 60);
    EXPECT_TRUE(wheelsRead(2)) << "on sand at z " << t.Position().z;
}

} // namespace
