// The vehicle kit on its own: a box truck on four wheels, driven on the virtual clock.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "kits/vehicle/AntiRollBar.h"
#include "kits/vehicle/PlayerVehicles.h"
#include "kits/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleHook.h"

namespace {

using kits::vehicle::VehicleController;

// Counts the controller's callbacks, so a test can tell one notification from a repeated one.
struct Counter : kits::vehicle::VehicleHook {
    int starts = 0, kills = 0, empty = 0;
    void OnEngineStartRequested(VehicleController&) override { ++starts; }
    void OnEngineKilled(VehicleController&) override { ++kills; }
    void OnEmptyTank(VehicleController&) override { ++empty; }
};

// Puts a settled truck with its engine already running on flat ground, so tests can press the gas
// straight away.
class Vehicle : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 50.0;
    static constexpr float kMass = 8000;

    Vehicle() {
        engine::Object& ground = engine.CreateObject("Ground");
        ground.AddComponent<engine::BoxCollider>(glm::vec3(2000, 1, 2000));
        // The box is 1 m high and centred at -0.5, which puts its top face at y = 0.
        ground.SetPosition({0, -0.5f, 0});
        engine::Object& truck = engine.CreateObject("Truck");
        truck.SetPosition({0, 1, 0});
        truck.AddComponent<engine::BoxCollider>(glm::vec3(2.4f, 1.0f, 6.0f));
        truck.AddComponent<engine::Rigidbody>().SetMass(kMass);
        engine::Object& set = engine.CreateObject("Tyres", &truck);
        // With the truck at y = 1, the wheels start at height 0.55, two in front at z = 2 and two
        // behind.
        const glm::vec3 corners[] = {{-1, -0.45f, 2}, {1, -0.45f, 2}, {-1, -0.45f, -2}, {1, -0.45f, -2}};
        for (const glm::vec3& c : corners)
            engine.CreateObject("Wheel", &set).SetLocalPosition(c);
        hooks = &truck.AddComponent<Counter>();
        v = &truck.AddComponent<VehicleController>();
        v->TyreSets = {engine::Ref<engine::Object>(set)};
        v->maxEngineTorque = 15000;
        v->maxspeed = 30;
        kits::vehicle::RegisterPlayerVehicle(*v, true, true);
        // The truck drops onto its suspension and comes to rest here; without this the load and
        // speed checks would see it still moving.
        Run(2);
    }
    void Run(double seconds) {
        // Rounding matters because 1/50 has no exact binary form: a quotient just below 45 would
        // lose a frame if truncated.
        for (int i = 0, n = int(std::lround(seconds / kFrame)); i < n; ++i)
            engine.Frame(kFrame);
    }
    void Hold(float gas, float brake, float steer = 0, float handbrake = 0) {
        // The values stay in force over the following frames, so one call covers a whole Run.
        // Leaving out steer or handbrake releases it.
        v->SetHeldInputs({gas, brake, steer, handbrake});
    }
    // Taking x before z makes 0 face +Z and 90 face +X, so a right turn is positive. Past 180 the
    // angle jumps to negative.
    float Yaw() const { return glm::degrees(std::atan2(v->object().Forward().x, v->object().Forward().z)); }

    engine::Engine engine;
    engine::PhysicsWorld world{engine};
    engine::Input input{engine};
    VehicleController* v = nullptr;
    Counter* hooks = nullptr;
};

TEST_F(Vehicle, WheelsAtRestCarryTheTrucksWeight) {
    float load = 0;
    for (const auto* w : v->AllWheels()) {
        engine::WheelHit hit;
        ASSERT_TRUE(w->collider->GetGroundHit(hit));
        load += hit.force;
    }
    // The four contact forces should add up to 8000 × 9.81 = 78480, give or take 3 percent, about
    // 2354.
    EXPECT_NEAR(load, kMass * 9.81f, 0.03f * kMass * 9.81f);
    EXPECT_LT(v->Speed(), 0.1f);
}

TEST_F(Vehicle, AcceleratesToItsTopSpeedAndHoldsIt) {
    Hold(1, 0);
    Run(12);
    EXPECT_NEAR(v->Speed(), 30, 2.5);
    // A second look four seconds later tells holding the speed from merely passing through it.
    Run(4);
    EXPECT_NEAR(v->Speed(), 30, 2.5);
    EXPECT_GT(v->CurrentGear(), 0); // the semi-automatic box shifted up on the way
}

TEST_F(Vehicle, BrakeAndHandBrakeStopIt) {
    // Both rounds use the same truck: the second starts from the first one's standstill and must
    // pick up speed again. The hand brake is given twice the time.
    for (bool handbrake : {false, true}) {
        Hold(1, 0);
        Run(8);
        ASSERT_GT(v->Speed(), 20);
        Hold(0, handbrake ? 0.0f : 1.0f, 0, handbrake ? 1.0f : 0.0f);
        Run(handbrake ? 10 : 5);
        EXPECT_LT(v->Speed(), 0.5f) << (handbrake ? "hand brake" : "brake");
    }
}

TEST_F(Vehicle, SteeringRightTurnsItTowardsPlusX) {
    Hold(0.5f, 0, 1);
    Run(6);
    EXPECT_GT(Yaw(), 20);
    EXPECT_GT(v->object().Position().x, 2);
}

TEST_F(Vehicle, ReverseDrivesBackwards) {
    // The gas stays positive in reverse; the selected direction alone turns the drive round.
    v->SelectDirection(-1);
    Hold(0.5f, 0);
    Run(4);
    EXPECT_LT(v->object().Position().z, -1);
    EXPECT_EQ(v->Direction(), -1);
}

TEST_F(Vehicle, EngineRunsOneSecondAfterTheStartAndTheSoundFlagFollowsTheToggle) {
    v->KillEngine();
    EXPECT_EQ(hooks->kills, 1);
    Hold(1, 0);
    Run(2);
    EXPECT_LT(v->Speed(), 0.5f) << "no drive with the engine off";
    v->ToggleEngine();
    EXPECT_EQ(hooks->starts, 1);
    EXPECT_TRUE(v->EngineStarting());
    // The two runs bracket the one-second start: still off at 0.9 s, on by 1.1 s.
    Run(0.9);
    EXPECT_FALSE(v->EngineRunning());
    Run(0.2);
    EXPECT_TRUE(v->EngineRunning());
    v->ToggleEngine();
    EXPECT_FALSE(v->SoundStopped());
    // The flag lags behind the engine: it is still false right after switching off and true 1.6 s
    // later.
    Run(1.6);
    EXPECT_TRUE(v->SoundStopped());
}

TEST_F(Vehicle, AnEmptyTankKillsTheRunningEngine) {
    v->fuelTank.level = 0;
    Hold(1, 0);
    Run(0.1);
    EXPECT_FALSE(v->EngineRunning());
    // Five frames pass with an empty tank but the count is 1, so the hook fires once per kill, not
    // once per step.
    EXPECT_EQ(hooks->empty, 1);
    v->StartEngine();
    // The wait outlasts the one-second start, so the engine does come on before the empty tank
    // stops it, which raises the count to 2.
    Run(1.2);
    EXPECT_FALSE(v->EngineRunning()); // started on an empty tank, killed again at its first step
    EXPECT_EQ(hooks->empty, 2);
}

TEST_F(Vehicle, RunningBurnsFuelByEngineSpeed) {
    v->fuelTank.consumptionRate = 10;
    float before = v->fuelTank.level;
    Hold(1, 0);
    Run(2);
    EXPECT_LT(v->fuelTank.level, before);
    EXPECT_GE(v->fuelTank.level, 0);
}

TEST_F(Vehicle, IndicatorsBlinkOnTheirTimer) {
    // Created inactive, so finding it active later proves that the lights switched it on.
    engine::Object& left = engine.CreateObject("Left", &v->object(), false);
    v->lights.leftIndicator = {engine::Ref<engine::Object>(left)};
    v->lights.indicatorMode = kits::vehicle::IndicatorMode::Left;
    engine.Frame(1.0 / 60.0);
    EXPECT_TRUE(left.ActiveSelf());
    EXPECT_GT(v->lights.indicatorTimer, 0);
    // Writing the timer directly moves the blink to its off phase without running the frames in
    // between.
    v->lights.indicatorTimer = 0.6f;
    engine.Frame(1.0 / 60.0);
    EXPECT_FALSE(left.ActiveSelf());
}

TEST_F(Vehicle, AntiRollSkipsAnAxleWithBothWheelsInTheAir) {
    engine::Rigidbody& body = *v->Body();
    v->object().SetPosition({0, 20, 0}); // both wheels off the ground
    // Two frames let the wheels refresh their contacts after the jump; the old ones would still
    // report ground.
    Run(0.04);
    glm::vec3 before = body.AngularVelocity();
    // The huge stiffness would make even a small wrongly applied force show up in the body's spin.
    kits::vehicle::ApplyAntiRoll(body, *v->FrontLeftWheel.collider, *v->FrontRightWheel.collider, 1e7f);
    Run(0.02);
    EXPECT_NEAR(glm::length(body.AngularVelocity() - before), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(kits::vehicle::SuspensionTravel(*v->FrontLeftWheel.collider), 1.0f);
}

TEST_F(Vehicle, FittingAMissingTyreSetIsAnError) {
    // Only set 0 exists, so 3 and -1 test the range on both sides.
    EXPECT_THROW(v->FitTyreSet(3), std::out_of_range);
    EXPECT_THROW(v->FitTyreSet(-1), std::out_of_range);
}

} // namespace
