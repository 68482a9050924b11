// Coupling the parked trailer on the test track by backing the truck into it, and the trailer's
// behaviour once coupled.
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "game/drive/TrailerCouplingListener.h"
#include "game/drive/TrailerSfxSeam.h"
#include "game/drive/TrailerWheelCollider.h"
#include "tests/scenes/TestTrackFixture.h"

namespace {

// Keeps the names in the order they were asked for, so a test can check both which sound came and
// how often. Each name is copied into its own string, since a string_view does not own its text.
struct Sounds : game::TrailerSfxPlayer {
    std::vector<std::string> played;
    void PlaySFX(std::string_view name) override { played.emplace_back(name); }
};

// Counts only calls that arrive with a live body. The co_return is what makes the function a
// coroutine, and it ends without waiting for anything.
struct JobStarter : game::TrailerCouplingListener {
    int started = 0;
    engine::Routine OnTrailerAttached(engine::Ref<engine::Rigidbody> body) override {
        if (body) ++started;
        co_return;
    }
};

class TrailerCoupling : public ::testing::Test {
protected:
    // The track member is complete by now and has already run 0.1 s, so the sound player and the
    // listener join a scene that has started.
    TrailerCoupling() {
        t.engine.ProvideService<game::TrailerSfxPlayer>(sounds);
        starter = &t.engine.CreateObject("PlayController").AddComponent<JobStarter>();
        t.vehicle->RunEngineNow();
    }
    ~TrailerCoupling() override { t.engine.WithdrawService<game::TrailerSfxPlayer>(sounds); }
    // Backs the truck straight into the trailer behind it.
    void Reverse() {
        // Returns as soon as the trailer knows its truck, which is before the joint has taken
        // hold. Callers must run on for about half a second before they rely on the coupling. The
        // brake and the reverse direction stay set afterwards, and after 40 s it gives up with the
        // controller still null.
        t.vehicle->SelectDirection(-1);
        t.Hold(0.4f, 0);
        t.RunUntil([&] { return t.trailer->carController.get() != nullptr; }, 40);
        t.Hold(0, 1);
    }
    float TrailerRoll() const {
        // The y of the trailer's unit right vector is the sine of its lean, so 0.087 gives about 5
        // degrees. Rounding can push the value just past 1, where asin would return NaN, hence the
        // clamp. The sign tells the side, so callers take the absolute value.
        return glm::degrees(std::asin(std::clamp(t.trailer->object().Right().y, -1.0f, 1.0f)));
    }

    // Declared before the track so that it is destroyed after it: the engine holds this object as
    // a service.
    Sounds sounds;
    test::TestTrack t;
    JobStarter* starter = nullptr;
};

TEST_F(TrailerCoupling, ReversingIntoTheVolumeCouplesOnceAndStartsTheJobHalfASecondLater) {
    EXPECT_TRUE(t.trailer->rigid->IsKinematic()) << "waiting on its slot";
    Reverse();
    ASSERT_EQ(t.trailer->carController.get(), t.vehicle);
    EXPECT_EQ(sounds.played, std::vector<std::string>{"TrailerAttach"});
    EXPECT_TRUE(t.vehicle->Body()->IsKinematic()) << "the truck is held while the joint takes hold";
    EXPECT_FALSE(t.trailer->IsTrailerAttached);
    // Coupling makes the trailer a child of the truck, so the truck is now the root of both.
    EXPECT_EQ(&t.trailer->object().Root(), &t.vehicle->object());
    // 30 frames of 0.02 s, just past the half second the coupling waits.
    t.Run(0.6);
    EXPECT_TRUE(t.trailer->IsTrailerAttached);
    EXPECT_FALSE(t.vehicle->Body()->IsKinematic());
    EXPECT_FALSE(t.trailer->rigid->IsKinematic());
    EXPECT_EQ(starter->started, 1);
    EXPECT_TRUE(t.vehicle->lights.trailerLightsSet);
    EXPECT_EQ(t.engine.FindAllWithTag("Anchor").size(), 0u);
    EXPECT_EQ(t.trailer->object().FindChild("CouplingVolume"), nullptr);
    EXPECT_EQ(t.trailer->object().FindChild("PointerArrowAndLines"), nullptr);
    EXPECT_EQ(t.trailer->object().Layer(), engine::CollisionLayers::kVehicles);
    // Backing on further couples nothing again.
    t.Hold(0.4f, 0);
    t.Run(2);
    EXPECT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(starter->started, 1);
}

TEST_F(TrailerCoupling, TheJointHoldsAndTheTrailerStaysUprightThroughATurn) {
    Reverse();
    t.Run(1);
    // Reverse left the truck in reverse with the brake on, so both are replaced before the turn.
    t.vehicle->SelectDirection(1);
    t.Hold(0.6f, 0, 0.7f);
    float worstGap = 0, worstRoll = 0;
    // 500 single frames, or 10 s, measured after each one so that a short jerk counts as much as a
    // lasting lean.
    for (int i = 0; i < 50 * 10; ++i) {
        t.Run(test::TestTrack::kFrame);
        glm::vec3 kingpin = t.trailer->object().Position();
        glm::vec3 hitch = t.vehicle->object().TransformPoint(t.trailer->object().LocalPosition());
        worstGap = std::max(worstGap, glm::length(kingpin - hitch));
        worstRoll = std::max(worstRoll, std::fabs(TrailerRoll()));
    }
    EXPECT_GT(t.Speed(), 5);
    EXPECT_GT(std::fabs(t.vehicle->object().Euler().y - 0.0f), 30) << "it turned";
    EXPECT_LT(worstGap, 0.05f);
    EXPECT_LT(worstRoll, 5);
}

TEST_F(TrailerCoupling, TrailerWheelsFollowTheTrucksBrakesButKeepThemUnderTheHandBrake) {
    Reverse();
    t.Run(1);
    auto wheels = t.trailer->object().GetComponentsInChildren<game::TrailerWheelCollider>();
    ASSERT_FALSE(wheels.empty());
    t.Hold(0, 0.5f);
    t.Run(0.1);
    float braked = wheels.front()->Wheel()->BrakeTorque();
    // With a brakeTorque of 4000, half a pedal would give 2000 on a front wheel and 1000 here.
    EXPECT_NEAR(braked, t.vehicle->brakeTorque * 0.5f / 2, 1) << "half the brake of the truck's front wheels";
    // The foot brake is released and only the hand brake is pulled. The trailer must keep the
    // torque read above and not fall back to zero.
    t.Hold(0, 0, 0, 1);
    t.Run(0.5);
    EXPECT_FLOAT_EQ(wheels.front()->Wheel()->BrakeTorque(), braked);
    for (auto* w : wheels)
        EXPECT_FLOAT_EQ(w->Wheel()->SteerAngle(), 0);
}

TEST_F(TrailerCoupling, OnlyTheAnchorTagCouples) {
    // It has a trigger and a body and sits exactly at the trailer's position, so only the tag is
    // lacking. Being kinematic, it does not fall away during the wait.
    engine::Object& stranger = t.engine.CreateObject("Stranger");
    stranger.AddComponent<engine::BoxCollider>(glm::vec3(0.5f)).SetTrigger(true);
    stranger.AddComponent<engine::Rigidbody>().SetKinematic(true);
    stranger.SetPosition(t.trailer->object().Position());
    t.Run(0.5);
    EXPECT_EQ(t.trailer->carController.get(), nullptr);
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(TrailerCoupling, AWheelWithoutAModelDisablesItselfWithTheError) {
    auto wheels = t.trailer->object().GetComponentsInChildren<game::TrailerWheelCollider>();
    // Only the first wheel loses its model; the last one keeps its own and shows that the fault
    // stays with a single wheel.
    wheels.front()->wheelModel = nullptr;
    Reverse();
    t.Run(1);
    EXPECT_FALSE(wheels.front()->Enabled());
    EXPECT_TRUE(wheels.back()->Enabled());
}

TEST_F(TrailerCoupling, WheelsAreSplitIntoLeftAndRightByTheirSide) {
    EXPECT_EQ(t.trailer->leftWheelColliders.size(), t.trailer->rightWheelColliders.size());
    for (auto& w : t.trailer->leftWheelColliders)
        EXPECT_LT(w->object().LocalPosition().x, 0);
    // A trailer whose wheels all sit at x >= 0 has no left wheels, so no anti-roll pairs.
    for (auto& w : t.trailer->wheelColliders) {
        glm::vec3 p = w->object().LocalPosition();
        w->object().SetLocalPosition({std::fabs(p.x), p.y, p.z});
    }
    // Called a second time by hand to split the moved wheels. The lists have to be rebuilt and not
    // added to, or the left one would still hold its old wheels.
    t.trailer->OnStart();
    EXPECT_TRUE(t.trailer->leftWheelColliders.empty());
    EXPECT_EQ(t.trailer->rightWheelColliders.size(), t.trailer->wheelColliders.size());
}

} // namespace
