/*
 * Runs a box-shaped truck on four wheel colliders and checks its suspension, drive, brakes and
 * steering by the motion that results. MakeTruck builds the body and wheels with springs scaled to
 * the mass. A test sets torques or steering angles through Truck::Each, lets simulated time pass,
 * and reads back positions, speeds and ground hits. Tests that measure driving first run for a
 * second so that the truck settles on its springs.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using engine::Object;
using engine::Rigidbody;
using engine::WheelCollider;

namespace {

// Holds plain pointers to objects the engine created and owns none of them. The order of wheels is
// a rule: Each and the tests pick axles by index.
struct Truck {
    Object* root = nullptr;
    Rigidbody* body = nullptr;
    std::vector<WheelCollider*> wheels; // front left, front right, rear left, rear right
    // Degrees from +Z towards +X: a forward of (1, 0, 0) gives 90. The result wraps at 180.
    float Yaw() const { return glm::degrees(std::atan2(root->Forward().x, root->Forward().z)); }
    // Adds up the ground forces in newtons; a wheel without ground contact adds nothing.
    float WheelLoad() const {
        float sum = 0;
        for (auto* w : wheels) {
            engine::WheelHit hit;
            if (w->GetGroundHit(hit)) sum += hit.force;
        }
        return sum;
    }
    // Calls one setter on the wheels from `from` up to but not including `to`, so 0, 2 is the
    // front axle and 2, 4 the rear. An index past the last wheel throws from at().
    void Each(void (WheelCollider::*set)(float), float value, int from = 0, int to = 4) {
        for (int i = from; i < to; ++i)
            (wheels.at(static_cast<std::size_t>(i))->*set)(value);
    }
};

class Wheels : public test::PhysicsTest {
protected:
    // A box of `mass` on four wheels, the springs sized for the load.
    Truck MakeTruck(float mass, const glm::vec3& at = {0, 1.0f, 0}) {
        Truck t;
        t.root = &Box("Truck", at, mass, {2.5f, 1.0f, 7.0f});
        t.body = t.root->GetComponent<Rigidbody>();
        t.body->SetCanSleep(false); // measure the suspension itself, not a body put to sleep
        // One wheel's part of the weight in newtons: 24525 for 10000 kg.
        float share = mass * 9.81f / 4.0f;
        engine::SuspensionSpring spring;
        // Stiff enough that 0.08 m of deflection carries that share: 24525 / 0.08 is about 306600
        // N/m.
        spring.spring = share / 0.08f;
        // 0.6 of critical damping, 2 * sqrt(k * m), for a quarter of the mass: about 33200 for the
        // 10000 kg truck.
        spring.damper = 0.6f * 2.0f * std::sqrt(spring.spring * mass / 4.0f);
        // Listed in the order that Truck::wheels promises, as the loop appends them one by one.
        const glm::vec3 corners[] = {
            {-1.1f, -0.3f, 2.5f}, {1.1f, -0.3f, 2.5f}, {-1.1f, -0.3f, -2.5f}, {1.1f, -0.3f, -2.5f}};
        for (const auto& corner : corners) {
            Object& w = engine.CreateObject("Wheel", t.root);
            w.SetLocalPosition(corner);
            auto& wheel = w.AddComponent<WheelCollider>();
            wheel.SetRadius(0.5f);
            wheel.SetMass(100.0f);
            wheel.SetSuspensionDistance(0.3f);
            wheel.SetSpring(spring);
            t.wheels.push_back(&wheel);
        }
        return t;
    }
};

// The parameter is the truck's mass in kilograms.
class WheelsAtRest : public Wheels, public ::testing::WithParamInterface<float> {};

TEST_P(WheelsAtRest, TheWheelsCarryTheWeightWithoutJitter) {
    Ground();
    float mass = GetParam();
    Truck t = MakeTruck(mass);
    Run(3.0);
    for (auto* w : t.wheels)
        EXPECT_TRUE(w->IsGrounded());
    // Two percent of the weight is allowed, which is 1962 N of 98100 N at 10000 kg.
    EXPECT_NEAR(t.WheelLoad(), mass * 9.81f, 0.02f * mass * 9.81f);
    // lo and hi grow into a box around the positions seen in 600 frames, so slow drift shows up as
    // well as jitter.
    glm::vec3 lo = t.root->Position(), hi = lo;
    for (int i = 0; i < 600; ++i) {
        engine.Frame(kFrame);
        lo = glm::min(lo, t.root->Position());
        hi = glm::max(hi, t.root->Position());
    }
    EXPECT_LT(hi.y - lo.y, 0.001f);
    EXPECT_LT(glm::length(hi - lo), 0.001f);
    // The springs hold the load at half travel: the wheel centres 0.45 m below the body's origin.
    EXPECT_NEAR(t.root->Position().y, 0.95f, 0.01f);
    glm::vec3 centre;
    glm::quat turn;
    t.wheels.front()->GetWorldPose(centre, turn);
    // 0.95 less 0.45 is 0.5, the wheel's radius.
    EXPECT_NEAR(centre.y, 0.5f, 0.01f); // the wheel stands on the ground
}

// The spring rate grows with the mass, so both trucks are expected to rest at the same height.
INSTANTIATE_TEST_SUITE_P(Masses, WheelsAtRest, ::testing::Values(10000.0f, 40000.0f));

TEST_F(Wheels, MotorTorqueDrivesForwardAndTheRpmMatchesTheSpeed) {
    Ground();
    Truck t = MakeTruck(10000.0f);
    Run(1.0);
    // The two rear wheels push with 4000 / 0.5 N each, 16 kN together, or about 1.6 m/s² for 10000
    // kg.
    t.Each(&WheelCollider::SetMotorTorque, 4000.0f, 2, 4);
    Run(5.0);
    float speed = t.body->Velocity().z;
    EXPECT_GT(speed, 2.0f);
    EXPECT_NEAR(t.root->Position().x, 0.0f, 0.05f);
    // Turns per minute to metres per second at the rim of a 0.5 m wheel: 60 rpm is one turn a
    // second, or 3.14 m/s.
    float rimSpeed = t.wheels[2]->Rpm() / 60.0f * 6.2831853f * 0.5f;
    EXPECT_NEAR(rimSpeed, speed, 0.05f * speed);
    engine::WheelHit hit;
    ASSERT_TRUE(t.wheels[2]->GetGroundHit(hit));
    EXPECT_LT(std::fabs(hit.forwardSlip), 0.1f);
    EXPECT_NEAR(hit.forwardDir.z, 1.0f, 1e-3f);
    EXPECT_NEAR(hit.sidewaysDir.x, 1.0f, 1e-3f);
}

TEST_F(Wheels, TooMuchTorqueSpinsTheWheels) {
    Ground();
    Truck t = MakeTruck(10000.0f);
    Run(1.0);
    // Two wheels at 60000 / 0.5 N ask for 240 kN, far more than the truck's whole weight of 98.1
    // kN, so the tyres have to slip.
    t.Each(&WheelCollider::SetMotorTorque, 60000.0f, 2, 4);
    Run(0.5);
    engine::WheelHit hit;
    ASSERT_TRUE(t.wheels[3]->GetGroundHit(hit));
    EXPECT_GT(hit.forwardSlip, 0.5f);
}

TEST_F(Wheels, BrakesStopTheTruckAndHoldIt) {
    Ground();
    Truck t = MakeTruck(10000.0f);
    Run(1.0);
    t.body->SetVelocity({0, 0, 15});
    Run(0.2);
    t.Each(&WheelCollider::SetBrakeTorque, 15000.0f);
    Run(6.0);
    EXPECT_LT(t.body->Speed(), 0.01f);
    for (auto* w : t.wheels)
        EXPECT_NEAR(w->Rpm(), 0.0f, 0.1f);
    // The speed limit above would still let the truck creep 5 cm in five seconds; the position
    // check allows 1 mm.
    glm::vec3 stopped = t.root->Position();
    Run(5.0);
    EXPECT_LT(glm::length(t.root->Position() - stopped), 0.001f);
}

TEST_F(Wheels, BrakesHoldTheTruckOnASlope) {
    Object& slope = Ground();
    slope.SetEuler({-10.0f, 0, 0}); // rises towards +Z
    Truck t = MakeTruck(20000.0f, {0, 1.2f, 0});
    // The truck gets the same tilt as the slope so that its wheels meet the ground together. The
    // brakes are on before the first step, so it never gets to roll freely.
    t.root->SetEuler({-10.0f, 0, 0});
    t.Each(&WheelCollider::SetBrakeTorque, 30000.0f);
    Run(3.0);
    glm::vec3 parked = t.root->Position();
    Run(10.0);
    EXPECT_LT(glm::length(t.root->Position() - parked), 0.005f);
    // Released, it rolls back down.
    t.Each(&WheelCollider::SetBrakeTorque, 0.0f);
    Run(2.0);
    // Gravity along a 10 degree slope is about 1.7 m/s², or some 3.4 m in two seconds without
    // losses, which leaves a wide margin over 0.5 m.
    EXPECT_LT(t.root->Position().z, parked.z - 0.5f);
}

TEST_F(Wheels, SteeringTurnsTowardsPositiveX) {
    Ground();
    Truck t = MakeTruck(10000.0f);
    Run(1.0);
    t.body->SetVelocity({0, 0, 8});
    t.Each(&WheelCollider::SetMotorTorque, 2000.0f, 2, 4);
    t.Each(&WheelCollider::SetSteerAngle, 15.0f, 0, 2);
    Run(3.0);
    // Yaw jumps from 180 to -180, so a run long enough for more than half a circle would fail here
    // although the truck turns the right way.
    EXPECT_GT(t.Yaw(), 20.0f);
    EXPECT_GT(t.root->Position().x, 2.0f);
    t.Each(&WheelCollider::SetSteerAngle, -15.0f, 0, 2);
    // Twice as long as the first turn, since that heading has to be undone before the yaw can drop
    // below zero.
    Run(6.0);
    EXPECT_LT(t.Yaw(), 0.0f);
}

TEST_F(Wheels, WheelsInTheAirReportNoGroundAndHangAtFullTravel) {
    Truck t = MakeTruck(10000.0f, {0, 50, 0});
    // No ground is made and gravity is off, so the truck stays at height 50 for the pose check
    // below.
    t.body->SetUseGravity(false);
    t.Each(&WheelCollider::SetMotorTorque, 100.0f);
    Steps(10);
    engine::WheelHit hit;
    EXPECT_FALSE(t.wheels[0]->IsGrounded());
    EXPECT_FALSE(t.wheels[0]->GetGroundHit(hit));
    EXPECT_GT(t.wheels[0]->Rpm(), 0.0f); // a free wheel spins up
    glm::vec3 centre;
    glm::quat turn;
    t.wheels[0]->GetWorldPose(centre, turn);
    // The mount is 0.3 below the body's origin and the suspension hangs its full 0.3 below that:
    // 49.4.
    EXPECT_NEAR(centre.y, 50.0f - 0.3f - 0.3f, 1e-3f);
}

} // namespace
