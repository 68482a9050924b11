/*
 * Checks which enter, stay and exit events are recorded when a body, whose collider sits on a
 * child object, meets trigger volumes. SetUp puts a volume at z 10 and a truck at the origin with
 * its hitch one unit ahead. A test then moves the truck by velocity or position, advances the
 * simulation with Run or Steps, and compares the probes' logs. A volume's log names the hitch,
 * which carries the collider, while the truck, which owns the body, hears of the volume too.
 */
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/LogCapture.h"

using engine::Object;
using engine::Rigidbody;
using test::ContactProbe;
using Log = std::vector<std::string>;

namespace {

// A body without gravity whose collider sits on a child object, as a truck's hitch does.
class Triggers : public test::PhysicsTest {
protected:
    void SetUp() override {
        volume = &Volume("Volume", {0, 0, 10}, {4, 4, 4});
        volumeProbe = &volume->AddComponent<ContactProbe>();
        truck = &engine.CreateObject("Truck");
        body = &truck->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        // The truck has no collider of its own, so whatever this probe logs has come to it through
        // the body.
        truckProbe = &truck->AddComponent<ContactProbe>();
        hitch = &engine.CreateObject("Hitch", truck);
        hitch->SetLocalPosition({0, 0, 1});
        hitch->AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
        hitchProbe = &hitch->AddComponent<ContactProbe>();
    }
    Object* volume = nullptr;
    Object* truck = nullptr;
    Object* hitch = nullptr;
    Rigidbody* body = nullptr;
    ContactProbe* volumeProbe = nullptr;
    ContactProbe* truckProbe = nullptr;
    ContactProbe* hitchProbe = nullptr;
};

TEST_F(Triggers, EnterStayAndExitReachBothSidesAndTheBodyOwner) {
    // At 5 units a second the truck reaches z 10 in two seconds, with the hitch at 11 and inside
    // the volume. After another 1.5 seconds the hitch is at 18.5, well past it.
    body->SetVelocity({0, 0, 5});
    Run(2.0);
    EXPECT_EQ(volumeProbe->log, Log{"enter Hitch"});
    EXPECT_EQ(truckProbe->log, Log{"enter Volume"});
    EXPECT_EQ(hitchProbe->log, Log{"enter Volume"});
    EXPECT_GT(volumeProbe->stays["Hitch"], 25);
    // Both sides get the same number of stays, so neither misses a step.
    EXPECT_EQ(truckProbe->stays["Volume"], volumeProbe->stays["Hitch"]);
    Run(1.5);
    EXPECT_EQ(volumeProbe->log, (Log{"enter Hitch", "exit Hitch"}));
    EXPECT_EQ(truckProbe->log, (Log{"enter Volume", "exit Volume"}));
    EXPECT_EQ(hitchProbe->log, (Log{"enter Volume", "exit Volume"}));
}

TEST_F(Triggers, ATeleportRaisesTheExitAndTheEnterAtTheNextStep) {
    Object& other = Volume("Other", {100, 0, 0}, {4, 4, 4});
    auto& otherProbe = other.AddComponent<ContactProbe>();
    // The hitch rides one unit ahead, so a truck at z 9 puts it at z 10, the centre of the volume.
    truck->SetPosition({0, 0, 9});
    Steps(1);
    ASSERT_EQ(truckProbe->log, Log{"enter Volume"});
    // Puts the hitch at (100, 0, 0), the centre of Other, so a single step has to end one contact
    // and begin another, with the exit first.
    truck->SetPosition({100, 0, -1});
    EXPECT_EQ(truckProbe->log, Log{"enter Volume"}); // nothing until the step
    Steps(1);
    EXPECT_EQ(truckProbe->log, (Log{"enter Volume", "exit Volume", "enter Other"}));
    EXPECT_EQ(otherProbe.log, Log{"enter Hitch"});
}

TEST_F(Triggers, DeactivatingInsideEndsTheContactSilentlyAndActivatingEnters) {
    truck->SetPosition({0, 0, 9});
    Steps(2);
    truck->SetActive(false);
    Steps(3);
    EXPECT_EQ(volumeProbe->log, Log{"enter Hitch"});
    truck->SetActive(true);
    Steps(1);
    // Two enters with no exit between them: a handler that counts enters against exits would drift
    // here.
    EXPECT_EQ(volumeProbe->log, (Log{"enter Hitch", "enter Hitch"}));
    EXPECT_EQ(truckProbe->log, (Log{"enter Volume", "enter Volume"}));
}

TEST_F(Triggers, DisablingAColliderInsideEndsTheContactSilentlyAndEnablingEnters) {
    truck->SetPosition({0, 0, 9});
    Steps(2);
    // This time the volume's side is switched off, while the test above switches off the body's
    // side.
    auto& volumeCollider = *volume->GetComponent<engine::BoxCollider>();
    volumeCollider.SetEnabled(false);
    Steps(3);
    EXPECT_EQ(hitchProbe->log, Log{"enter Volume"});
    volumeCollider.SetEnabled(true);
    Steps(1);
    EXPECT_EQ(hitchProbe->log, (Log{"enter Volume", "enter Volume"}));
}

TEST_F(Triggers, VolumesMeetOnlyWhenOneHasABody) {
    Object& still = Volume("Still", {0, 0, 10}, {1, 1, 1});
    auto& stillProbe = still.AddComponent<ContactProbe>();
    // With its collider a trigger too, the hitch meets the other two as volume against volume.
    hitch->GetComponent<engine::BoxCollider>()->SetTrigger(true);
    truck->SetPosition({0, 0, 9});
    Steps(2);
    EXPECT_EQ(stillProbe.log, Log{"enter Hitch"}); // the hitch rides on a body
    // Still lies inside Volume from the start, yet neither logs the other, as neither has a body.
    EXPECT_EQ(volumeProbe->log, Log{"enter Hitch"});
    EXPECT_EQ(hitchProbe->log, (Log{"enter Volume", "enter Still"}));
}

TEST_F(Triggers, ASleepingBodyStaysInsideItsVolume) {
    Ground();
    body->SetUseGravity(true);
    truck->SetPosition({0, 1, 10});
    Run(4.0);
    ASSERT_TRUE(body->IsSleeping());
    // Stays have to go on counting while the body sleeps, so the count is taken after it has
    // fallen asleep and compared a second later.
    int stays = volumeProbe->stays["Hitch"];
    Run(1.0);
    EXPECT_EQ(volumeProbe->log, Log{"enter Hitch"});
    EXPECT_GT(volumeProbe->stays["Hitch"], stays);
}

// Deactivates the volume it enters, as the delivery point does.
class Consumer : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override {
        ++enters;
        // The volume is already inactive when the exception leaves the handler, so the test covers
        // both effects in one call.
        other.object().SetActive(false);
        throw std::runtime_error("handled badly");
    }
    int enters = 0;
};

TEST_F(Triggers, AFailingHandlerIsLoggedAndAVolumeItDeactivatesRaisesNothingMore) {
    test::LogCapture log;
    auto& consumer = truck->AddComponent<Consumer>();
    engine::Object& second = engine.CreateObject("Second", truck);
    // The hitch is at z 11 and this one at z 9, so both colliders lie in the volume at the first
    // step and two enters are due together.
    second.SetLocalPosition({0, 0, -1});
    second.AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
    truck->SetPosition({0, 0, 10});
    Steps(2);
    EXPECT_EQ(consumer.enters, 1); // the second collider's enter found the volume gone
    EXPECT_TRUE(log.Contains("OnTriggerEnter: handled badly"));
    EXPECT_EQ(volumeProbe->log, Log{"enter Hitch"});
    // Further steps show that the volume stays inactive and the failed handler is not called
    // again.
    Steps(5);
    EXPECT_EQ(consumer.enters, 1);
}

} // namespace
