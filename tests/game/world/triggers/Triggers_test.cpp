// The world's trigger behaviours: the truck's follower volume streaming scenery, city traffic and the
// border greeting, the toll plaza, the security gate and the small scenery components, on the
// engine's virtual clock. Trigger contacts are reported as the physics would.
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/anim/Timeline.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipBank.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "game/drive/PlayController.h"
#include "game/startup/WelcomeCountry.h"
#include "game/world/triggers/AutoOnAfterTime.h"
#include "game/world/triggers/BlinkRoundLight.h"
#include "game/world/triggers/CarControl.h"
#include "game/world/triggers/FollowPlayer.h"
#include "game/world/triggers/HeliPos.h"
#include "game/world/triggers/PlayerTrigger.h"
#include "game/world/triggers/SecurityGate.h"
#include "game/world/triggers/TollPlazaSystem.h"
#include "kits/traffic/CarDriver.h"
#include "kits/traffic/PedestrianPath.h"
#include "kits/traffic/TrafficPath.h"
#include "tests/game/state/GameControllerFixture.h"

namespace {

using engine::Object;
constexpr double kFrame = 1.0 / 60.0;

// A driving controller, the follower volume with its PlayerTrigger, and templates for two
// countries and the city traffic. A test makes volumes, passes them to the follower through
// enter() and leave(), and advances time with run().
class WorldTriggers : public test::GameControllerFixture {
protected:
    WorldTriggers() {
        engine::InitTweens(engine);
        engine.RegisterScene("Empty", 0, [](engine::Engine&) {});
        engine.LoadSceneNow("Empty");
        Object& holder = engine.CreateObject("PlayController");
        pc = &holder.AddComponent<game::PlayController>();
        // Switched off at first, so that the intersection showing it is a visible change.
        pc->ClearRoadBtn = engine.CreateObject("ClearRoadBtn", nullptr, false);
        Object& follower = engine.CreateObject("PlayerTrigger");
        follower.SetTag("PlayerTrigger");
        // The box is added before PlayerTrigger, whose boxc field the distance cut test reads.
        follower.AddComponent<engine::BoxCollider>(glm::vec3(4)).SetTrigger(true);
        trigger = &follower.AddComponent<game::PlayerTrigger>();
        // The name is that of the country volume with Country added: India gives
        // GamePlay/IndiaCountry. The root built here is called Scenery, yet the tests expect the
        // loaded object to be named IndiaCountry, so it is renamed on loading.
        engine.RegisterTemplate("GamePlay/IndiaCountry",
                                [this](engine::Engine& e, Object* parent) -> Object& {
                                    ++sceneryBuilt;
                                    return e.CreateObject("Scenery", parent);
                                });
        engine.RegisterTemplate("GamePlay/PakistanCountry",
                                [this](engine::Engine& e, Object* parent) -> Object& {
                                    ++sceneryBuilt;
                                    return e.CreateObject("Scenery", parent);
                                });
        // The walk is created switched off with its waypoints already set, so people can appear on
        // it as soon as the city's traffic is shown.
        engine.RegisterTemplate("GamePlay/CountryTraffic", [](engine::Engine& e, Object* parent) -> Object& {
            Object& root = e.CreateObject("Traffic", parent);
            Object& walk = e.CreateObject("Walk", &root, false); // filled before it is switched on
            walk.AddComponent<kits::traffic::PedestrianPath>().SetWaypoints(
                {{{-20, 0, -20}}, {{-20, 0, 20}}, {{20, 0, 20}}, {{20, 0, -20}}}, true);
            return root;
        });
    }

    Object& volume(const std::string& name, const char* tag, Object* parent = nullptr) {
        Object& v = engine.CreateObject(name, parent);
        v.SetTag(tag);
        v.AddComponent<engine::BoxCollider>(glm::vec3(100)).SetTrigger(true);
        return v;
    }
    static engine::Collider& box(Object& v) { return *v.GetComponent<engine::BoxCollider>(); }
    // The volume goes straight to the follower's trigger without any physics contact, so
    // overlapping volumes can be entered and left in whatever order a test needs.
    void enter(Object& v) { trigger->OnTriggerEnter(box(v)); }
    void leave(Object& v) { trigger->OnTriggerExit(box(v)); }
    void run(double seconds) {
        // Adding up sixtieths leaves a rounding error, and the small tolerance keeps it from
        // costing an extra frame: run(1) is 60 frames and run(0.95) is 57.
        for (double t = 0; t < seconds - 1e-9; t += kFrame)
            engine.Frame(kFrame);
    }
    Object* scenery(const char* name) { return engine.FindAny(name); }

    engine::PhysicsWorld physics{engine};
    game::PlayController* pc = nullptr;
    game::PlayerTrigger* trigger = nullptr;
    int sceneryBuilt = 0;
};

TEST_F(WorldTriggers, TheFollowerKeepsTenMetresUnderTheTruckOnceItHasATarget) {
    Object& truck = engine.CreateObject("Truck");
    truck.SetPosition({5, 2, 7});
    truck.SetEuler({0, 40, 0});
    engine.Frame(kFrame);
    EXPECT_NE(trigger->object().Position(), glm::vec3(5, -8, 7)); // not following yet
    trigger->SetTarget(truck);
    // Moved after SetTarget, so the position must be read on the frame itself: 30 - 10 gives the
    // height of 20.
    truck.SetPosition({100, 30, -50});
    engine.Frame(kFrame);
    EXPECT_EQ(trigger->object().Position(), glm::vec3(100, 20, -50));
    EXPECT_EQ(trigger->object().Rotation(), glm::quat(1, 0, 0, 0)); // the rotation is left alone

    Object& reach = engine.CreateObject("TToggle");
    // Unlike PlayerTrigger, this follower takes the truck's position with no offset.
    auto& follow = reach.AddComponent<game::FollowPlayer>();
    follow.SetTarget(truck);
    engine.Frame(kFrame);
    EXPECT_EQ(reach.Position(), truck.Position());
    EXPECT_LT(std::abs(glm::dot(reach.Rotation(), truck.Rotation())) - 1, 1e-5f);
    // Clearing the flag is enough to stop it; the target stays set, and the lifted volume must not
    // be pulled back down.
    follow.IsStartFollowing = false; // the clear-road routine lifts it away
    reach.SetPosition({0, 5000, 0});
    engine.Frame(kFrame);
    EXPECT_EQ(reach.Position(), glm::vec3(0, 5000, 0));
}

TEST_F(WorldTriggers, ACountryShowsItsSceneryAndAnOverlappingOneWaitsUntilTheFirstIsLeft) {
    Object& pakistan = volume("Pakistan", "Country");
    Object& india = volume("India", "Country");
    enter(pakistan);
    ASSERT_TRUE(trigger->Country);
    EXPECT_EQ(trigger->Country->Name(), "PakistanCountry");
    EXPECT_TRUE(trigger->Country->ActiveInHierarchy());
    // While one country is held the second is only remembered. Nothing is built for it, so the
    // count stays at 1.
    enter(india); // still inside Pakistan's
    EXPECT_EQ(trigger->Country->Name(), "PakistanCountry");
    EXPECT_EQ(sceneryBuilt, 1);
    // Leaving also takes India off the waiting list, which is why it is entered again before
    // Pakistan is left.
    leave(india); // leaving the other one keeps Pakistan's scenery
    EXPECT_EQ(trigger->Country->Name(), "PakistanCountry");
    enter(india);
    engine::Ref<Object> first = trigger->Country;
    // One call both destroys Pakistan's scenery and loads India's, with no frame between them.
    leave(pakistan);
    EXPECT_FALSE(first);
    ASSERT_TRUE(trigger->Country); // still inside India's volume: its scenery takes over
    EXPECT_EQ(trigger->Country->Name(), "IndiaCountry");
    leave(india);
    EXPECT_FALSE(trigger->Country);
    // One build per country shown: the entries into India while Pakistan was held built nothing.
    EXPECT_EQ(sceneryBuilt, 2);
}

TEST_F(WorldTriggers, ACityGetsItsTrafficAsAChildAtItsMiddleWithThePeopleWalking) {
    Object& city = volume("City", "City");
    // Moved and turned, so that a traffic root placed at the world's origin or with a heading of
    // its own would fail the local checks below.
    city.SetPosition({300, 10, 300});
    city.SetEuler({0, 30, 0});
    // It has the same name and tag as the first city, so the trigger must tell them apart by
    // object; otherwise leaving this one would drop the other's traffic.
    Object& other = volume("City", "City");
    enter(city);
    ASSERT_TRUE(trigger->CountryTraffic);
    Object& traffic = *trigger->CountryTraffic;
    EXPECT_EQ(traffic.Name(), "CountryTraffic");
    EXPECT_EQ(traffic.Parent(), &city);
    EXPECT_EQ(traffic.LocalPosition(), glm::vec3(0));
    EXPECT_EQ(traffic.LocalRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(traffic.ActiveInHierarchy());
    EXPECT_FALSE(traffic.FindChild("Walk")->GetComponent<kits::traffic::PedestrianPath>()->People().empty());
    enter(other); // one city's traffic at a time
    EXPECT_EQ(trigger->CountryTraffic.get(), &traffic);
    leave(other);
    EXPECT_TRUE(trigger->CountryTraffic);
    leave(city);
    EXPECT_FALSE(trigger->CountryTraffic);
}

TEST_F(WorldTriggers, GarageIntersectionAndRailwayShowWhileInside) {
    Object& garage = volume("GarageArea", "GarageArea");
    Object& sign = engine.CreateObject("Sign", &garage, false);
    Object& crossing = volume("Intersection", "Intersection");
    Object& railway = volume("RailwayCrossing", "Railyway");
    auto& animation = railway.AddComponent<engine::Timeline>();
    // Off beforehand, because the crossing's animation is meant to run only while the follower is
    // inside.
    animation.SetEnabled(false);
    // The three reactions differ: the garage shows its child, the intersection shows the
    // controller's button, and the railway crossing enables its timeline. They are entered
    // together to show that they do not disturb one another.
    for (Object* v : {&garage, &crossing, &railway})
        enter(*v);
    EXPECT_TRUE(sign.ActiveSelf());
    EXPECT_TRUE(pc->ClearRoadBtn->ActiveSelf());
    EXPECT_TRUE(animation.Enabled());
    for (Object* v : {&garage, &crossing, &railway})
        leave(*v);
    EXPECT_FALSE(sign.ActiveSelf());
    EXPECT_FALSE(pc->ClearRoadBtn->ActiveSelf());
    EXPECT_FALSE(animation.Enabled());
    // Without a driving controller the button call is dropped.
    engine.Destroy(pc->object());
    enter(crossing);
}

TEST_F(WorldTriggers, EachBorderGreetsOnceInThePlayersVoice) {
    // Static state, set before the holder wakes, since the start country's volume is switched off
    // at that moment.
    game::GameController::JobCountry = "Pakistan";
    game::GameController::PlayerGender = "Female";
    // Created inactive so that the audio source, the clip and both volumes are in place before the
    // greeter starts.
    Object& holder = engine.CreateObject("WelcomeCountry", nullptr, false);
    auto& source = holder.AddComponent<engine::AudioSource>();
    auto& greeter = holder.AddComponent<game::WelcomeCountry>();
    greeter.WIndiaFemale = engine::ClipBank::Shared().Get("WIndiaFemale");
    Object& india = volume("India", "Welcome", &holder);
    Object& pakistan = volume("Pakistan", "Welcome", &holder);
    holder.SetActive(true);
    EXPECT_FALSE(pakistan.ActiveSelf()); // the start country does not greet
    enter(india);
    EXPECT_EQ(source.Clip(), greeter.WIndiaFemale);
    EXPECT_TRUE(source.IsPlaying());
    // The volume switches itself off after greeting, and that keeps a second crossing silent.
    EXPECT_FALSE(india.ActiveSelf());
}

TEST_F(WorldTriggers, AfterTheDistanceCutTheCountryIsDroppedAndTheVolumeEnteredAfreshASecondLater) {
    Object& india = volume("India", "Country");
    Object& city = volume("City", "City");
    enter(india);
    enter(city);
    // References taken before the cut, to show that the objects themselves are destroyed and not
    // merely forgotten.
    engine::Ref<Object> scenery = trigger->Country, traffic = trigger->CountryTraffic;
    trigger->NullCurrentCountry();
    EXPECT_FALSE(scenery);
    EXPECT_FALSE(traffic);
    // Switching the box off and later on makes the overlap count as a new entry. Left on, a truck
    // already standing inside a country would raise no entry and get no scenery.
    EXPECT_FALSE(trigger->boxc->Enabled());
    run(0.9);
    EXPECT_FALSE(trigger->boxc->Enabled());
    // Together 1.1 seconds, just past the one second pause; at 0.9 the box was still off.
    run(0.2);
    EXPECT_TRUE(trigger->boxc->Enabled());
    enter(india); // the physics reports the volume the truck now stands in
    EXPECT_TRUE(trigger->Country);
}

// A plaza with all its parts and a closed toll panel that carries the voice. Here the plaza
// receives the contact and the follower is the visitor, the reverse of enter() and leave().
class TollPlaza : public WorldTriggers {
protected:
    TollPlaza() {
        Object& panel = engine.CreateObject("TollGatePopUp", nullptr, false);
        voice = &panel.AddComponent<engine::AudioSource>();
        pc->TollGatePopUp = panel;
        pc->PayToll_Male = engine::ClipBank::Shared().Get("PayTollMale");
        pc->PayToll_Female = engine::ClipBank::Shared().Get("PayTollFemale");
        Object& plaza = volume("TollPlaza", "Untagged");
        barrier = &engine.CreateObject("Barrier", &plaza);
        // Turned about y, so that the barrier's own x axis differs from the plaza's and the lift
        // test can tell the two apart.
        barrier->SetLocalEuler({0, -90, 0});
        system = &plaza.AddComponent<game::TollPlazaSystem>();
        system->Barrier = *barrier;
        system->CashIcon = engine.CreateObject("CashIcon", &plaza);
        system->Highlighter = engine.CreateObject("Highlighter", &plaza);
        system->TollplazaSignalLight = signal;
        // The plaza's fields are filled before this frame, the first it lives through.
        engine.Frame(kFrame);
        follower = &trigger->object();
    }
    void drivesIn() { system->OnTriggerEnter(box(*follower)); }

    std::shared_ptr<engine::Material> signal = std::make_shared<engine::Material>("Signal");
    engine::AudioSource* voice = nullptr;
    Object* barrier = nullptr;
    Object* follower = nullptr;
    game::TollPlazaSystem* system = nullptr;
};

TEST_F(TollPlaza, DrivingInTurnsTheSignalRedAndOpensTheTollPanelWithTheVoiceASecondLater) {
    // Green to begin with, so the red seen after entry comes from the plaza.
    signal->SetMainColor({0, 1, 0, 1});
    game::GameController::PlayerGender = "Male";
    drivesIn();
    EXPECT_EQ(signal->MainColor(), (engine::Color{1, 0, 0, 1}));
    // The plaza makes itself known to the controller at once, before the panel opens a second
    // later.
    EXPECT_EQ(pc->tollPlazaSystem.get(), system);
    run(0.95);
    EXPECT_FALSE(pc->TollGatePopUp->ActiveSelf());
    run(0.1);
    EXPECT_TRUE(pc->TollGatePopUp->ActiveSelf());
    EXPECT_EQ(voice->Clip(), pc->PayToll_Male);
    EXPECT_TRUE(voice->IsPlaying());
    // Other volumes (the traffic volume) pass unnoticed.
    pc->TollGatePopUp->SetActive(false);
    Object& reach = volume("TToggle", "TToggle");
    system->OnTriggerEnter(box(reach));
    run(1.5);
    EXPECT_FALSE(pc->TollGatePopUp->ActiveSelf());
}

TEST_F(TollPlaza, PaidTheBarrierLiftsNinetyDegreesAboutItsOwnXAndThePlazaStopsReacting) {
    // Kept from before the drive in, as the pose from which the lift is measured.
    glm::quat closed = barrier->LocalRotation();
    drivesIn();
    run(1.1);
    pc->TollGatePopUp->SetActive(false);
    system->OnTollGateTaxPaid();
    EXPECT_EQ(signal->MainColor(), (engine::Color{0, 1, 0, 1}));
    // Payment takes effect at once for the signal, the trigger and the two markers; only the
    // barrier needs time.
    EXPECT_FALSE(system->GetComponent<engine::BoxCollider>()->Enabled());
    EXPECT_FALSE(system->CashIcon);
    EXPECT_FALSE(system->Highlighter);
    run(2.1);
    // Multiplying on the right turns about the barrier's own x axis. On the left it would turn
    // about the plaza's.
    glm::quat lifted = closed * glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0));
    // The dot product is the cosine of half the angle between the two, so this limit allows about
    // half a degree.
    EXPECT_GT(std::abs(glm::dot(barrier->LocalRotation(), lifted)), 1 - 1e-5f);
    // A second report leaves the barrier where it is.
    system->OnTollGateTaxPaid();
    // Long enough for a second lift to finish. Another 90 degrees would bring the dot product down
    // to about 0.71.
    run(2.1);
    EXPECT_GT(std::abs(glm::dot(barrier->LocalRotation(), lifted)), 1 - 1e-5f);
    // Its trigger is off, so the physics raises no more entries; nothing else opens the panel either.
    run(2);
    EXPECT_FALSE(pc->TollGatePopUp->ActiveSelf());
}

TEST_F(TollPlaza, WithoutADrivingControllerThePlazaStillRunsAndDropsItsCalls) {
    engine.Destroy(pc->object());
    engine.Frame(kFrame);
    Object& plaza = volume("LonelyPlaza", "Untagged");
    // This plaza has no barrier, markers or signal either, so entry and payment must cope with
    // those missing as well as the controller.
    auto& lonely = plaza.AddComponent<game::TollPlazaSystem>();
    engine.Frame(kFrame);
    lonely.OnTriggerEnter(box(*follower));
    run(1.5);
    lonely.OnTollGateTaxPaid();
    run(0.1);
}

TEST_F(WorldTriggers, TheSecurityGateSwingsUpWhileTheFollowerIsInsideAndBackWhenItLeaves) {
    Object& gate = volume("SecurityGate", "Untagged");
    Object& boom = engine.CreateObject("GateMovingPart", &gate);
    auto& security = gate.AddComponent<game::SecurityGate>();
    security.GateMovingPart = boom;
    auto up = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1));
    security.OnTriggerEnter(box(trigger->object()));
    run(1);
    // More than about 5 degrees short of upright after one second, so the gate swings over time
    // and does not jump.
    EXPECT_LT(std::abs(glm::dot(boom.LocalRotation(), up)), 1 - 1e-3f); // on its way
    run(1.1);
    EXPECT_GT(std::abs(glm::dot(boom.LocalRotation(), up)), 1 - 1e-5f);
    // Leaving half-way up turns it back from where it is.
    security.OnTriggerExit(box(trigger->object()));
    run(1);
    // The boom is still on its way down. The new swing has to replace the running one and end at
    // the same upright angle, not 90 degrees further on from where it was caught.
    security.OnTriggerEnter(box(trigger->object()));
    run(2.1);
    EXPECT_GT(std::abs(glm::dot(boom.LocalRotation(), up)), 1 - 1e-5f);
    security.OnTriggerExit(box(trigger->object()));
    run(2.1);
    EXPECT_GT(std::abs(glm::dot(boom.LocalRotation(), glm::quat(1, 0, 0, 0))), 1 - 1e-5f);
    Object& reach = volume("TToggle", "TToggle");
    // The wrong tag: the boom must still be closed after the time a full swing takes.
    security.OnTriggerEnter(box(reach));
    run(2.1);
    EXPECT_GT(std::abs(glm::dot(boom.LocalRotation(), glm::quat(1, 0, 0, 0))), 1 - 1e-5f);
}

TEST_F(WorldTriggers, SmallSceneryBehaviours) {
    // A round light flashes white and its off colour, a second each, in game time.
    auto lamp = std::make_shared<engine::Material>("Lamp");
    Object& light = engine.CreateObject("RoundLight");
    auto& blink = light.AddComponent<game::BlinkRoundLight>();
    blink.blinkma = lamp;
    blink.OffColor = {0.1f, 0.2f, 0.3f, 1};
    engine.Frame(kFrame);
    EXPECT_EQ(lamp->MainColor(), (engine::Color{1, 1, 1, 1}));
    // The glow is set along with the main colour, so the lamp does not keep shining in its off
    // phase.
    EXPECT_EQ(lamp->GetColor(engine::Material::kEmissionColor), (engine::Color{1, 1, 1, 1}));
    run(1.05);
    EXPECT_EQ(lamp->MainColor(), blink.OffColor);
    EXPECT_EQ(lamp->GetColor(engine::Material::kEmissionColor), blink.OffColor);
    // With the time scale at 0 the frames go on but game time stands still, so three seconds of
    // them must not change the colour.
    engine.clock().SetTimeScale(0);
    run(3);
    EXPECT_EQ(lamp->MainColor(), blink.OffColor);
    engine.clock().SetTimeScale(1);
    // 64 frames ran before the pause and 60 run here, about 2.07 seconds of game time, just past
    // the second change.
    run(1);
    EXPECT_EQ(lamp->MainColor(), (engine::Color{1, 1, 1, 1}));

    // Shown two seconds after being enabled; hidden at once, and a pending show dropped, when disabled.
    Object& target = engine.CreateObject("Target", nullptr, false);
    // Inactive until TargetObj is set, as the two seconds count from the moment it is enabled.
    Object& holder = engine.CreateObject("Auto", nullptr, false);
    holder.AddComponent<game::AutoOnAfterTime>().TargetObj = target;
    holder.SetActive(true);
    run(1.9);
    EXPECT_FALSE(target.ActiveSelf());
    run(0.2);
    EXPECT_TRUE(target.ActiveSelf());
    holder.SetActive(false);
    // Checked without running a frame, so the hiding has to happen inside the disabling itself.
    EXPECT_FALSE(target.ActiveSelf());
    holder.SetActive(true);
    run(1);
    holder.SetActive(false);
    // Three seconds after the second enabling, a show that was still pending would have come
    // through at two.
    run(2);
    EXPECT_FALSE(target.ActiveSelf());

    // The helicopter starts its beat again past 500 m.
    Object& beat = engine.CreateObject("Beat");
    Object& heli = engine.CreateObject("Helicopter", &beat);
    heli.AddComponent<game::HeliPos>();
    heli.SetLocalPosition({3, 40, 500});
    // Exactly 500 is still within the beat; the return needs a greater z. Half a metre more sends
    // it to -500 and also clears the sideways and height offsets.
    engine.Frame(kFrame);
    EXPECT_EQ(heli.LocalPosition(), glm::vec3(3, 40, 500));
    heli.SetLocalPosition({3, 40, 500.5f});
    engine.Frame(kFrame);
    EXPECT_EQ(heli.LocalPosition(), glm::vec3(0, 0, -500));
}

TEST_F(WorldTriggers, CarControlDrivesATrafficCarFromTheInputAxes) {
    engine::Input input(engine);
    Object& route = engine.CreateObject("Route");
    auto& path = route.AddComponent<kits::traffic::TrafficPath>();
    path.settings.cars = 1;
    path.SetWaypoints({{{0, 0, 0}, 50}, {{0, 0, 400}, 50}}, false);
    path.SpawnCars();
    kits::traffic::CarDriver* car = path.Cars().at(0);
    auto& control = engine.CreateObject("CarControl").AddComponent<game::CarControl>();
    // The control steers a car that the route has spawned, so SpawnCars must run before the car is
    // fetched and handed over.
    control.m_Car = *car;
    input.SetAxis("Vertical", 1);
    input.SetAxis("Horizontal", 1);
    run(1);
    EXPECT_GT(car->LaneOffset(), 0.5f); // steered right by the side-to-side axis
    // Kept for comparison: the test asks for a slower car, not for a particular speed, which
    // depends on the traffic kit.
    float fast = car->Speed();
    input.SetAxis("Vertical", -1);
    // Steering is centred, so the vertical axis is the one input left acting on the car.
    input.SetAxis("Horizontal", 0);
    run(1);
    EXPECT_LT(car->Speed(), fast); // braking on the other axis
}

} // namespace
