/*
 * Couples two heavy boxes with a configurable joint and tests the coupling under pull, turning,
 * overload and removal. The setup builds the pair and waits one step for the joint to take hold,
 * so each test starts from a working hitch. Most tests then judge the result by how far the two
 * hitch points, one fixed to each box, have drifted apart.
 */
#include <cmath>

#include "engine/physics/ConfigurableJoint.h"
#include "tests/engine/physics/PhysicsFixture.h"

using engine::ConfigurableJoint;
using engine::JointMotion;
using engine::Rigidbody;

namespace {

// A tractor and a trailer hitched 3 m behind it, floating without gravity.
class Joints : public test::PhysicsTest {
protected:
    // Axis 1 is yaw, limited to 30 degrees, and axis 0 is pitch, limited to 5. Gravity is off
    // because nothing holds the boxes up.
    void SetUp() override {
        tractor = &Box("Tractor", {0, 5, 0}, 8000.0f, {2, 1, 4});
        trailer = &Box("Trailer", {0, 5, -7}, 12000.0f, {2, 1, 8});
        for (auto* o : {tractor, trailer})
            o->GetComponent<Rigidbody>()->SetUseGravity(false);
        joint = &trailer->AddComponent<ConfigurableJoint>();
        joint->SetAnchor({0, 0, 5}); // 1 m ahead of the trailer's nose, 1 m behind the tractor
        joint->SetAngularMotion(1, JointMotion::Limited, 30.0f);
        joint->SetAngularMotion(0, JointMotion::Limited, 5.0f);
        joint->SetConnectedBody(tractor->GetComponent<Rigidbody>());
        Steps(1);
        ASSERT_TRUE(joint->InForce());
    }
    // Both points start at world z = -2 (-7 + 5 and 0 - 2), so a coupled pair gives nearly zero.
    glm::vec3 Gap() const { return trailer->TransformPoint({0, 0, 5}) - tractor->TransformPoint({0, 0, -2}); }

    engine::Object* tractor = nullptr;
    engine::Object* trailer = nullptr;
    ConfigurableJoint* joint = nullptr;
};

TEST_F(Joints, TheHitchHoldsThroughPullingAndTurning) {
    auto& body = *tractor->GetComponent<Rigidbody>();
    float widest = 0.0f;
    for (int i = 0; i < 300; ++i) {
        body.AddForce(tractor->Forward() * 40000.0f);
        // Turning starts only after about 1.7 s of straight pulling, so the hitch is loaded along
        // its length first and sideways later.
        if (i > 100) body.AddTorque({0, 30000.0f, 0});
        engine.Frame(kFrame);
        widest = std::max(widest, glm::length(Gap()));
    }
    EXPECT_GT(trailer->Position().z, 5.0f); // it was pulled along
    EXPECT_LT(widest, 0.02f);
}

TEST_F(Joints, YawStaysWithinItsLimit) {
    trailer->GetComponent<Rigidbody>()->SetAngularVelocity({0, 2.0f, 0});
    float most = 0.0f;
    for (int i = 0; i < 120; ++i) {
        engine.Frame(kFrame);
        most = std::max(most, std::fabs(joint->CurrentAngles().y));
    }
    // The lower bound proves that the swing really came near the limit; without it a joint that
    // blocked yaw entirely would pass.
    EXPECT_GT(most, 25.0f);
    EXPECT_LT(most, 31.5f);
    // Yaw is worked out again from the forward vectors, independently of the angle the joint
    // reports.
    float tractorYaw = glm::degrees(std::atan2(tractor->Forward().x, tractor->Forward().z));
    float trailerYaw = glm::degrees(std::atan2(trailer->Forward().x, trailer->Forward().z));
    EXPECT_LT(std::fabs(trailerYaw - tractorYaw), 31.5f);
    EXPECT_LT(glm::length(Gap()), 0.02f);
}

TEST_F(Joints, ABreakForceLetsGoAndSaysSo) {
    int breaks = 0;
    joint->onBreak = [&](ConfigurableJoint&) { ++breaks; };
    joint->SetBreakForce(5000.0f);
    // Only the tractor moves. Bringing 8 t at 10 m/s and 12 t at rest to a common 4 m/s takes
    // 48,000 N·s, far beyond what 5,000 N can pass in one step.
    tractor->GetComponent<Rigidbody>()->SetVelocity({0, 0, 10});
    Run(1.0);
    EXPECT_TRUE(joint->IsBroken());
    EXPECT_EQ(breaks, 1);
    EXPECT_GT(glm::length(Gap()), 1.0f);
}

TEST_F(Joints, RemovingTheJointFreesTheTrailerAndReaddingCouplesAtTheNewPose) {
    // The fixture's joint pointer must not be used once this takes effect; the test goes on with a
    // new reference.
    Destroy(*joint);
    Run(0.1); // destroys take effect at the end of the frame
    EXPECT_FALSE(trailer->GetComponent<ConfigurableJoint>());
    tractor->GetComponent<Rigidbody>()->SetVelocity({0, 0, 5});
    Run(1.0);
    EXPECT_GT(glm::length(Gap()), 3.0f);
    // Both are stopped first, so the new joint couples them at rest at their wider distance.
    for (auto* o : {tractor, trailer})
        o->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
    auto& again = trailer->AddComponent<ConfigurableJoint>();
    again.SetConnectedBody(tractor->GetComponent<Rigidbody>());
    glm::vec3 apart = tractor->Position() - trailer->Position();
    tractor->GetComponent<Rigidbody>()->SetVelocity({0, 0, 3});
    Run(1.0);
    // No anchor was set, so the distance at coupling time is what has to be kept, not the original
    // hitch.
    EXPECT_NEAR(glm::length(tractor->Position() - trailer->Position()), glm::length(apart), 0.02f);
}

} // namespace
