/*
 * Puts bodies into small scenes, advances the engine by frames or by counted physics steps, and
 * compares the resulting pose and velocity with figures worked out by hand. Gravity is switched
 * off where a speed has to come out exactly, and bounds are loose where contacts or step timing
 * blur the result. Most scenes use the fixture's engine and world; the late-world case builds its
 * own engine, since the components there must exist before the world does.
 */
#include <cmath>

#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using engine::Rigidbody;

namespace {

class Bodies : public test::PhysicsTest {};

TEST_F(Bodies, AFallingBoxLandsOnTheGroundAndRests) {
    Ground();
    engine::Object& box = Box("Box", {0, 5, 0});
    // Half a second of free fall is about 0.5 · 9.81 · 0.25 = 1.2 m, so the box is near 3.8 and
    // still in the air.
    Run(0.5);
    EXPECT_LT(box.Position().y, 4.0f); // it fell
    Run(3.0);
    // The ground's top is at y = 0 and the box is 1 m high, so its centre rests at 0.5.
    EXPECT_NEAR(box.Position().y, 0.5f, 0.02f);
    EXPECT_LT(box.GetComponent<Rigidbody>()->Speed(), 0.05f);
    EXPECT_NEAR(box.Position().x, 0.0f, 0.01f);
}

TEST_F(Bodies, KinematicBodiesFollowTheirObjectAndDynamicOnesFall) {
    Ground();
    engine::Object& box = Box("Box", {0, 5, 0});
    auto& body = *box.GetComponent<Rigidbody>();
    body.SetKinematic(true);
    Run(1.0);
    EXPECT_FLOAT_EQ(box.Position().y, 5.0f);
    // Moved while kinematic, so the later fall has to begin from this new height of 4 rather than
    // from 5.
    box.SetPosition({3, 4, 0});
    Run(0.1);
    EXPECT_FLOAT_EQ(box.Position().x, 3.0f);
    body.SetKinematic(false);
    Run(0.5);
    EXPECT_LT(box.Position().y, 3.5f);
    float caught = box.Position().y;
    body.SetKinematic(true); // held where it is, velocity gone
    Run(0.5);
    EXPECT_FLOAT_EQ(box.Position().y, caught);
    body.SetKinematic(false);
    // A fall from rest over 0.3 s covers about 0.44 m, enough to pass the 0.3 m mark without
    // reaching the ground.
    Run(0.3);
    EXPECT_LT(box.Position().y, caught - 0.3f); // falls from rest again
}

TEST_F(Bodies, TimeScaleZeroStopsEverything) {
    Ground();
    engine::Object& box = Box("Box", {0, 5, 0});
    box.GetComponent<Rigidbody>()->SetVelocity({2, 0, 0});
    Run(0.2);
    engine.clock().SetTimeScale(0);
    glm::vec3 frozen = box.Position();
    std::uint64_t steps = world.StepCount();
    // Frames keep running here, but at time scale 0 they must add no physics steps, so the pose
    // can be compared exactly.
    Run(2.0);
    EXPECT_EQ(world.StepCount(), steps);
    EXPECT_EQ(box.Position(), frozen);
    engine.clock().SetTimeScale(1);
    Run(0.2);
    EXPECT_NE(box.Position(), frozen);
}

TEST_F(Bodies, MovingAnObjectTeleportsTheBodiesUnderItAndKeepsTheirMotion) {
    // A truck carrying its trailer as a child, both simulated, moved together by the distance cut.
    engine::Object& truck = Box("Truck", {0, 10, 0});
    engine::Object& trailer = engine.CreateObject("Trailer", &truck);
    // Local to the truck, which puts the trailer at z = -5 in the world.
    trailer.SetLocalPosition({0, 0, -5});
    trailer.AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
    trailer.AddComponent<Rigidbody>().SetMass(50);
    for (auto* body : {truck.GetComponent<Rigidbody>(), trailer.GetComponent<Rigidbody>()}) {
        body->SetUseGravity(false);
        body->SetVelocity({0, 0, 4});
    }
    Run(0.5);
    // Only the parent is moved. The child has a body of its own, which must be carried along with
    // its 5 m offset and its velocity intact.
    truck.SetPosition({1000, 10, 2000});
    // One step lasts 0.02 s, so at 4 m/s each body adds 0.08 m to its new z.
    Steps(1);
    EXPECT_NEAR(truck.Position().x, 1000.0f, 1e-3f);
    EXPECT_NEAR(truck.Position().z, 2000.0f + 4.0f * 0.02f, 0.01f);
    EXPECT_NEAR(trailer.Position().x, 1000.0f, 1e-3f);
    EXPECT_NEAR(trailer.Position().z, 1995.0f + 4.0f * 0.02f, 0.01f);
    EXPECT_NEAR(trailer.GetComponent<Rigidbody>()->Velocity().z, 4.0f, 1e-3f);
}

TEST_F(Bodies, CollidersOnChildrenShapeTheBodyAndSetItsCentreOfMass) {
    Ground();
    engine::Object& body = engine.CreateObject("Body");
    body.SetPosition({0, 3, 0});
    auto& rb = body.AddComponent<Rigidbody>();
    rb.SetMass(200);
    engine::Object& low = engine.CreateObject("Low", &body);
    low.SetLocalPosition({0, -1, 0});
    low.AddComponent<engine::BoxCollider>(glm::vec3(2, 1, 2));
    Run(3.0);
    // The child's box stands on the ground, so the body's origin rests a metre above its centre.
    EXPECT_NEAR(body.Position().y, 1.5f, 0.02f);
    // The only collider sits on the child 1 m below, so the centre of mass is at -1 in the body's
    // own space.
    EXPECT_NEAR(rb.CenterOfMass().y, -1.0f, 1e-4f);
    rb.SetCenterOfMass({0, -1.4f, 0});
    Run(0.5);
    EXPECT_NEAR(body.Position().y, 1.5f, 0.02f); // the pose does not jump
    // The origin rests at 1.5 and the centre is now 1.4 below it, which leaves 0.1.
    EXPECT_NEAR(rb.WorldCenterOfMass().y, 0.1f, 0.02f);
}

TEST_F(Bodies, DampingAboveOneSlowsGraduallyRatherThanStoppingDead) {
    engine::Object& box = Box("Box", {0, 0, 0});
    auto& body = *box.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetLinearDamping(1.05f);
    body.SetVelocity({10, 0, 0});
    Steps(50);
    // Each step divides the speed by 1 + 1.05 · 0.02 = 1.021, giving about 3.54 m/s after 50
    // steps. Multiplying by 1 - 0.021 instead would give about 3.46, outside the tolerance.
    EXPECT_NEAR(body.Velocity().x, 10.0f * std::pow(1.0f / (1.0f + 1.05f * 0.02f), 50.0f), 0.01f);
}

TEST_F(Bodies, ForcesImpulsesAndTorques) {
    engine::Object& box = Box("Box", {0, 0, 0}, 10.0f);
    auto& body = *box.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.AddForce({0, 0, 10}, engine::ForceMode::Impulse);
    // 10 N·s on 10 kg is 1 m/s, and it must show before any step has run.
    EXPECT_NEAR(body.Velocity().z, 1.0f, 1e-5f);
    body.AddForce({0, 0, 100}); // 10 m/s² over one step
    // A plain force acts through the step: 10 m/s² over 0.02 s adds 0.2 m/s.
    Steps(1);
    EXPECT_NEAR(body.Velocity().z, 1.2f, 1e-4f);
    body.AddForceAtPosition({10, 0, 0}, box.Position() + glm::vec3(0, 0, 1), engine::ForceMode::Impulse);
    EXPECT_GT(body.AngularVelocity().y, 0.1f); // pushed right at its front: turns towards +X
    // This mode adds 1 rad/s whatever the inertia, on top of the more than 0.1 already there.
    body.AddTorque({0, 1, 0}, engine::ForceMode::VelocityChange);
    EXPECT_GT(body.AngularVelocity().y, 1.1f);
}

TEST_F(Bodies, ASleepingBodyWakesWhenPushed) {
    Ground();
    engine::Object& box = Box("Box", {0, 0.5f, 0});
    auto& body = *box.GetComponent<Rigidbody>();
    Run(4.0);
    EXPECT_TRUE(body.IsSleeping());
    body.AddForce({0, 0, 5}, engine::ForceMode::VelocityChange);
    // Waking is checked before the next step, so the push itself has to do it.
    EXPECT_FALSE(body.IsSleeping());
    Run(0.2);
    EXPECT_GT(box.Position().z, 0.1f);
}

TEST_F(Bodies, InvalidSettingsAreRefusedWithAReason) {
    auto& body = *Box("Box", {0, 0, 0}).GetComponent<Rigidbody>();
    EXPECT_THROW(body.SetMass(0), std::invalid_argument);
    // NaN compares false with everything, so a test for "zero or less" alone would let it in.
    EXPECT_THROW(body.SetMass(NAN), std::invalid_argument);
    EXPECT_THROW(body.SetLinearDamping(-1), std::invalid_argument);
    // The refused calls must leave the mass the box was built with.
    EXPECT_FLOAT_EQ(body.Mass(), 100.0f);
}

TEST_F(Bodies, AWorldMadeLaterAdoptsTheComponentsAlreadyThere) {
    engine::Engine other;
    engine::Object& box = other.CreateObject("Box");
    box.AddComponent<engine::SphereCollider>(0.5f);
    box.AddComponent<Rigidbody>();
    // Created after the collider and body on purpose: it has to find them in the engine, not hear
    // of them being added.
    engine::PhysicsWorld late(other);
    EXPECT_EQ(late.BodyCount(), 1u);
    EXPECT_EQ(late.ColliderCount(), 1u);
    for (int i = 0; i < 30; ++i)
        other.Frame(kFrame);
    EXPECT_LT(box.Position().y, -0.1f);
}

} // namespace
