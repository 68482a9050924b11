/*
 * Lets boxes fall or fly into each other and reads what contact probes recorded: who was hit, how
 * fast and from which side. Further cases change which layers may meet and watch whether a box is
 * held up or falls through. Probes have to be attached before the run, since they record only
 * events delivered while they exist.
 */
#include <cmath>

#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using engine::Rigidbody;
using test::ContactProbe;
using Log = std::vector<std::string>;

namespace {

class Collisions : public test::PhysicsTest {};

TEST_F(Collisions, ALandingReportsItsImpactSpeedOnceToBothSides) {
    auto& groundProbe = Ground().AddComponent<ContactProbe>();
    engine::Object& box = Box("Box", {0, 5.5f, 0});
    auto& boxProbe = box.AddComponent<ContactProbe>();
    Run(3.0);
    ASSERT_EQ(boxProbe.log, Log{"hit Ground"});
    ASSERT_EQ(groundProbe.log, Log{"hit Box"});
    const engine::Collision& hit = boxProbe.collisions.front();
    // The box's underside starts 5 m above the ground, so it lands at √(2 · 9.81 · 5) ≈ 9.9 m/s.
    // The 5% margin covers the fixed step, which rarely ends exactly at contact.
    float expected = std::sqrt(2.0f * 9.81f * 5.0f);
    EXPECT_NEAR(hit.relativeSpeed, expected, 0.05f * expected);
    EXPECT_GT(hit.relativeVelocity.y, 0.0f); // the ground comes up at the box
    EXPECT_NEAR(hit.normal.y, 1.0f, 0.01f);  // from the ground towards the box
    // The ground has a collider but no body, so there is none to report.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_FALSE(hit.contacts.empty());
    const engine::Collision& seen = groundProbe.collisions.front();
    EXPECT_EQ(seen.rigidbody, box.GetComponent<Rigidbody>());
    EXPECT_NEAR(seen.normal.y, -1.0f, 0.01f);
    EXPECT_NEAR(seen.relativeSpeed, hit.relativeSpeed, 1e-4f);
}

TEST_F(Collisions, AHeadOnHitAddsBothSpeeds) {
    engine::Object& a = Box("A", {-3, 0, 0});
    engine::Object& b = Box("B", {3, 0, 0});
    auto& probe = a.AddComponent<ContactProbe>();
    for (auto [o, v] : {std::pair{&a, 4.0f}, std::pair{&b, -6.0f}}) {
        o->GetComponent<Rigidbody>()->SetUseGravity(false);
        o->GetComponent<Rigidbody>()->SetVelocity({v, 0, 0});
    }
    // The facing sides start 5 m apart and close at 10 m/s, so they meet after half a second.
    Run(1.0);
    ASSERT_EQ(probe.log, Log{"hit B"});
    EXPECT_NEAR(probe.collisions.front().relativeSpeed, 10.0f, 0.2f);
    // The sign is the other body's velocity minus one's own: -6 - 4 = -10.
    EXPECT_NEAR(probe.collisions.front().relativeVelocity.x, -10.0f, 0.2f);
}

TEST_F(Collisions, LayersTheMatrixKeepsApartPassThroughEachOther) {
    constexpr int kGhosts = 9;
    world.SetLayerName(kGhosts, "Ghosts");
    world.SetLayersCollide(kGhosts, engine::CollisionLayers::kDefault, false);
    Ground();
    engine::Object& ghost = Box("Ghost", {0, 2, 0});
    // Looked up by the name set above, so this also checks that the name leads back to layer 9.
    ghost.SetLayer(world.Layers().IndexOf("Ghosts"));
    auto& probe = ghost.AddComponent<ContactProbe>();
    engine::Object& solid = Box("Solid", {5, 2, 0});
    Volume("Volume", {0, -3, 0}, {3, 2, 3});
    Run(1.5);
    // 1.5 s of free fall from 2 is about 11 m, well past the ground and the volume.
    EXPECT_LT(ghost.Position().y, -5.0f);
    EXPECT_TRUE(probe.log.empty()); // neither the ground nor the volume
    EXPECT_NEAR(solid.Position().y, 0.5f, 0.02f);
    // Ghosts still meet ghosts.
    engine::Object& floor = Box("Floor", {0, -20, 0}, 1.0f, {10, 1, 10});
    floor.SetLayer(kGhosts);
    // Kinematic so that it hangs in the air. Its top is at -19.5, so the ghost's centre comes to
    // rest at -19.
    floor.GetComponent<Rigidbody>()->SetKinematic(true);
    Run(3.0);
    EXPECT_NEAR(ghost.Position().y, -19.0f, 0.05f);
}

TEST_F(Collisions, ChangingAnObjectsLayerTakesEffectAtTheNextStep) {
    world.SetLayersCollide(engine::CollisionLayers::kVehicles, engine::CollisionLayers::kDefault, false);
    Ground();
    engine::Object& box = Box("Box", {0, 0.5f, 0});
    Run(0.5);
    EXPECT_NEAR(box.Position().y, 0.5f, 0.02f);
    box.SetLayer(world.Layers().IndexOf("Vehicles"));
    // Half a second without support drops the box about 1.2 m, from 0.5 to around -0.7.
    Run(0.5);
    EXPECT_LT(box.Position().y, -0.5f);
}

} // namespace
