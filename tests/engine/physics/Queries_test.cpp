/*
 * Casts rays into small scenes and checks which collider they report, with point, normal and
 * distance, under various filters. A second group builds a sloping terrain with painted layers,
 * then tests rays and a falling ball against its surface and looks up the paint under given
 * points. The ray tests run no frames, so the queries must work on poses that were set a moment
 * before.
 */
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using engine::QueryFilter;

namespace {

class Raycasts : public test::PhysicsTest {};

TEST_F(Raycasts, TheClosestHitGivesPointNormalDistanceAndCollider) {
    Ground();
    engine::Object& box = Box("Box", {0, 2, 0});
    auto hit = world.Raycast({0, 10, 0}, {0, -1, 0}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->object(), &box);
    EXPECT_EQ(hit->rigidbody, box.GetComponent<engine::Rigidbody>());
    // The box's top is at 2.5, and 10 - 2.5 = 7.5. The ground below it would be at distance 10, so
    // the nearer hit wins.
    EXPECT_NEAR(hit->distance, 7.5f, 1e-3f);
    EXPECT_NEAR(hit->point.y, 2.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
    // A reach of 5 ends at y = 5, above the box.
    EXPECT_FALSE(world.Raycast({0, 10, 0}, {0, -1, 0}, 5.0f)); // out of reach
    EXPECT_FALSE(world.Raycast({0, 10, 0}, {0, 1, 0}, 100.0f));
}

TEST_F(Raycasts, LayerMasksTriggersAndIgnoredBodiesAreSkipped) {
    engine::Object& ground = Ground();
    engine::Object& box = Box("Box", {0, 2, 0});
    box.SetLayer(engine::CollisionLayers::kVehicles);
    Volume("Volume", {0, 6, 0}, {2, 2, 2});
    QueryFilter noVehicles;
    // Every layer bit set except the vehicles' one.
    noVehicles.layerMask = ~engine::CollisionLayers::Bit(engine::CollisionLayers::kVehicles);
    auto below = world.Raycast({0, 10, 0}, {0, -1, 0}, 100.0f, noVehicles);
    ASSERT_TRUE(below);
    // The ray passes the volume, since triggers are skipped by default, and then the box, which
    // the mask leaves out.
    EXPECT_EQ(&below->collider->object(), &ground);
    QueryFilter triggers;
    triggers.hitTriggers = true;
    // The volume's top at y = 7 comes before the box's at 2.5.
    EXPECT_EQ(world.Raycast({0, 10, 0}, {0, -1, 0}, 100.0f, triggers)->collider->object().Name(), "Volume");
    QueryFilter own;
    // Ignoring a body leaves out the colliders that belong to it, here the box's only one.
    own.ignoreBody = box.GetComponent<engine::Rigidbody>();
    EXPECT_EQ(&world.Raycast({0, 10, 0}, {0, -1, 0}, 100.0f, own)->collider->object(), &ground);
    box.SetLayer(engine::CollisionLayers::kIgnoreRaycast); // the default mask leaves it out
    EXPECT_EQ(&world.Raycast({0, 10, 0}, {0, -1, 0}, 100.0f)->collider->object(), &ground);
}

TEST_F(Raycasts, AHitOnAChildColliderNamesItAndItsBody) {
    engine::Object& body = engine.CreateObject("Body");
    auto& rb = body.AddComponent<engine::Rigidbody>();
    rb.SetKinematic(true);
    engine::Object& cab = engine.CreateObject("Cab", &body);
    cab.SetLocalPosition({0, 0, 3});
    // The sphere spans z from 2 to 4 and the parent's box ends at 0.5, so a ray at z = 3 can only
    // meet the child.
    cab.AddComponent<engine::SphereCollider>(1.0f);
    body.AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
    auto hit = world.Raycast({0, 10, 3}, {0, -1, 0}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->object(), &cab);
    EXPECT_EQ(hit->rigidbody, &rb);
    body.SetPosition({50, 0, 0}); // a query right after a move sees the new place
    EXPECT_FALSE(world.Raycast({0, 10, 3}, {0, -1, 0}, 100.0f));
    EXPECT_TRUE(world.Raycast({50, 10, 3}, {0, -1, 0}, 100.0f));
}

class Terrain : public test::PhysicsTest {
protected:
    // A 3 × 3 grid, 10 m cells, rising 1 m per 10 m along +X; four splat cells of three layers.
    engine::TerrainCollider& MakeTerrain() {
        engine::Object& o = engine.CreateObject("Terrain");
        // The grid starts at the object's position, so this offset centres the 20 m square on the
        // origin.
        o.SetPosition({-10, 0, -10});
        auto& t = o.AddComponent<engine::TerrainCollider>();
        // Heights run along X first, row after row: each 0, 1, 2 is one west-to-east line.
        t.SetHeights(3, 3, {0, 1, 2, 0, 1, 2, 0, 1, 2}, {10, 10});
        // Two by two cells with three weights each. The north-west cell is never painted and stays
        // at zero.
        std::vector<float> weights(2 * 2 * 3, 0.0f);
        engine::SplatMap map(2, 2, 3, weights);
        map.SetWeight(0, 0, 1, 1.0f); // south-west: layer 1
        map.SetWeight(1, 0, 0, 0.3f); // south-east: layers 0 and 2 …
        map.SetWeight(1, 0, 2, 0.7f); // … 2 dominates
        map.SetWeight(1, 1, 0, 0.5f); // north-east: a tie …
        map.SetWeight(1, 1, 2, 0.5f); // … goes to the higher layer
        t.SetSplatMap(std::move(map));
        return t;
    }
};

TEST_F(Terrain, BodiesAndRaysMeetTheHeightField) {
    MakeTerrain();
    auto hit = world.Raycast({5, 20, 3}, {0, -1, 0}, 50.0f);
    ASSERT_TRUE(hit);
    // x = 5 lies 15 m from the western edge, and at 1 m per 10 m the height is 1.5.
    EXPECT_NEAR(hit->point.y, 1.5f, 1e-3f);
    EXPECT_GT(hit->normal.x, -0.2f);
    // A slope of 0.1 gives a unit normal with x ≈ -0.0995.
    EXPECT_LT(hit->normal.x, -0.05f); // the slope faces down the rise
    engine::Object& ball = engine.CreateObject("Ball");
    ball.SetPosition({-5, 5, 0});
    ball.AddComponent<engine::SphereCollider>(0.5f);
    ball.AddComponent<engine::Rigidbody>().SetAngularDamping(5.0f);
    // The surface under the ball is at 0.5, so its centre stops near 1. Unhindered, it would have
    // dropped 4.9 m to about 0.1, below the lower bound.
    Run(1.0);
    EXPECT_GT(ball.Position().y, 0.4f); // caught by the terrain, not fallen through
    EXPECT_LT(ball.Position().y, 1.5f);
}

TEST_F(Terrain, TheSplatMapGivesTheGroundKindUnderAPoint) {
    auto& t = MakeTerrain();
    EXPECT_EQ(t.DominantTextureAt({-5, 0, -5}), 1);
    EXPECT_EQ(t.DominantTextureAt({5, 0, -5}), 2);
    // 19.9 m from the corner is still cell 1 of 10 m cells, so the tie between layers 0 and 2 is
    // read here.
    EXPECT_EQ(t.DominantTextureAt({9.9f, 0, 9.9f}), 2);
    EXPECT_EQ(t.DominantTextureAt({-5, 0, 5}), -1); // nothing painted
    EXPECT_EQ(t.DominantTextureAt({15, 0, 0}), -1); // off the terrain
    auto weights = t.TextureWeightsAt({5, 0, -5});
    ASSERT_EQ(weights.size(), 3u);
    EXPECT_FLOAT_EQ(weights[0], 0.3f);
    // One metre west of the edge: no weights at all, rather than three zeros.
    EXPECT_TRUE(t.TextureWeightsAt({-11, 0, 0}).empty());
}

TEST_F(Terrain, BadGridsAndMapsAreRefused) {
    engine::Object& o = engine.CreateObject("Terrain");
    auto& t = o.AddComponent<engine::TerrainCollider>();
    // A 2 × 2 grid needs four heights and gets three.
    EXPECT_THROW(t.SetHeights(2, 2, {0, 0, 0}, {1, 1}), std::invalid_argument);
    // The count fits, but a single sample across spans no cell.
    EXPECT_THROW(t.SetHeights(1, 4, {0, 0, 0, 0}, {1, 1}), std::invalid_argument);
    EXPECT_THROW(t.SetHeights(2, 2, {0, 0, 0, NAN}, {1, 1}), std::invalid_argument);
    // Two by two cells with two layers need eight weights.
    EXPECT_THROW(engine::SplatMap(2, 2, 2, std::vector<float>(7)), std::invalid_argument);
    engine::SplatMap map(2, 2, 1, std::vector<float>(4));
    EXPECT_THROW(map.Cell(2, 0), std::out_of_range);
    // With one layer, 0 is the only valid layer index.
    EXPECT_THROW(map.SetWeight(0, 0, 1, 1.0f), std::out_of_range);
}

} // namespace
