// A player's truck carried along a link with its two follower volumes, through the real physics: the
// start country's scenery goes once the truck has left its ground and the next country's arrives at
// its border, every group of roadside trees and every road works site shows while the truck is near
// and is hidden once it is far, and the route's traffic sleeps until the truck's traffic volume
// reaches it and is removed once it falls behind; a toll plaza asks once.
#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/files/AssetReader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/drive/PlayController.h"
#include "game/state/GameController.h"
#include "game/world/ContentLoader.h"
#include "game/world/GameContent.h"
#include "game/world/WorldLayoutGeometry.h"
#include "game/world/WorldLayoutLoader.h"
#include "game/world/streaming/ObjectsToggle.h"
#include "game/world/streaming/RoadActivation.h"
#include "game/world/streaming/RoadConstructionToggle.h"
#include "game/world/streaming/TrafficActivation.h"
#include "game/world/triggers/FollowPlayer.h"
#include "game/world/triggers/PlayerTrigger.h"
#include "game/world/triggers/TollPlazaSystem.h"
#include "kits/traffic/CarDriver.h"
#include "kits/traffic/TrafficPath.h"
#include "scenes/testtrack/TestTrackScene.h"
#include "scenes/world/TruckFollowers.h"
#include "scenes/world/WorldHolders.h"
#include "scenes/world/WorldTemplates.h"

namespace {

using engine::Object;
constexpr double kFrame = 1.0 / 60.0;
constexpr float kStep = 6; // metres the truck is moved each frame

const game::WorldLayout& Layout() {
    static const game::WorldLayout layout = game::LoadWorldLayout(engine::files::AssetReader::Content());
    return layout;
}

struct Census {
    int cars = 0, awake = 0;
    float farthestAwake = 0;
};

// What the roadside toggles of one kind showed over a drive.
struct Roadside {
    int groups = 0;    // of that kind along the route
    int seenShown = 0; // that showed while the truck was near
};

class WorldStreaming : public ::testing::Test {
protected:
    WorldStreaming() {
        engine.RegisterScene("Empty", 0, [](engine::Engine&) {});
        engine.LoadSceneNow("Empty");
        scenes::RegisterWorldTemplates(engine, Layout());
        engine.Instantiate("GamePlay/Ground");
        Object& road = engine.Instantiate("GamePlay/Road");
        traffic = &engine.Instantiate("GamePlay/Traffic");
        game::GameController::JobCountry = "Pakistan";
        game::GameController::ToCountry = "India";
        env = &engine.Instantiate("GamePlay/EnvBase");
        road.GetComponent<game::RoadActivation>()->ActivateRoads("Pakistan", "India");
        traffic->GetComponent<game::TrafficActivation>()->ActivateTraffic("Pakistan", "India");
        if (!game::HasGameContent())
            game::SetGameContent(game::LoadContent(engine::files::AssetReader::Content()));
        scenes::EnsureVehicleTemplates(engine);
        truck = &engine.Instantiate("Trucks/Truck (1)");
        // Carried along the road rather than driven, so a 4 km link takes a few hundred frames.
        truck->GetComponent<engine::Rigidbody>()->SetKinematic(true);
        auto followers = scenes::world::AddTruckFollowers(engine);
        follower = &followers.playerTrigger;
        followers.playerTrigger.SetTarget(*truck);
        followers.trafficToggle.SetTarget(*truck);
        link = Layout().Link("Pakistan", "India");
        line = game::geometry::CentreLine(link->points, 0, link->points.size() - 1);
        length = game::geometry::Measure(line).length;
    }

    // The truck in the lane towards India, `distance` metres along the road (negative: back in
    // Pakistan, on the way out to the gate).
    void placeAt(float distance) {
        glm::vec3 p = game::geometry::PointAt(line, distance);
        float at = std::clamp(distance, 5.0f, length - 5);
        glm::vec3 ahead = game::geometry::PointAt(line, at + 5) - game::geometry::PointAt(line, at - 5);
        ahead.y = 0;
        ahead = glm::normalize(ahead);
        if (distance < 0) p = line.front() + ahead * distance;
        glm::vec3 right(ahead.z, 0, -ahead.x);
        truck->SetPosition(p + right * 3.5f + glm::vec3(0, 1.5f, 0));
        truck->SetEuler({0, glm::degrees(std::atan2(ahead.x, ahead.z)), 0});
        engine.Frame(kFrame);
    }

    Census census() const {
        Census c;
        for (auto* path : traffic->GetComponentsInChildren<kits::traffic::TrafficPath>(true))
            for (auto* car : path->Cars()) {
                ++c.cars;
                if (!car->Enabled()) continue;
                ++c.awake;
                c.farthestAwake =
                    std::max(c.farthestAwake, glm::distance(car->object().Position(), truck->Position()));
            }
        return c;
    }

    // Clear of a country's ground by more than the follower's size.
    static bool outside(const game::WorldCountry& c, glm::vec3 p) {
        return std::abs(p.x - c.centre.x) > c.width / 2 + 10 || std::abs(p.z - c.centre.z) > c.depth / 2 + 10;
    }

    // Each group of `Toggle` under the scenery root shows its first child while the truck is well inside
    // its volume and has hidden it once the truck is well outside.
    template <typename Toggle> void checkRoadside(Roadside& seen, std::vector<Object*>& shown, float d) {
        auto toggles = env->GetComponentsInChildren<Toggle>(true);
        seen.groups = static_cast<int>(toggles.size());
        for (Toggle* toggle : toggles) {
            Object& group = toggle->object();
            const auto& box = *group.GetComponent<engine::BoxCollider>();
            glm::vec3 local = glm::vec3(glm::inverse(group.WorldMatrix()) * glm::vec4(truck->Position(), 1));
            local -= box.Centre();
            float outside =
                std::max(std::abs(local.x) - box.Size().x / 2, std::abs(local.z) - box.Size().z / 2);
            bool on = group.Child(0).ActiveSelf();
            if (outside < -2 * kStep) {
                EXPECT_TRUE(on) << group.Name() << " with the truck inside at " << d;
                if (on && std::find(shown.begin(), shown.end(), &group) == shown.end()) {
                    shown.push_back(&group);
                    ++seen.seenShown;
                }
            } else if (outside > 4 * kStep) {
                EXPECT_FALSE(on) << group.Name() << " with the truck outside at " << d;
            }
        }
    }

    ~WorldStreaming() override { game::GameController::ResetStaticFields(); }

    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
    Object* traffic = nullptr;
    Object* env = nullptr;
    Object* truck = nullptr;
    game::PlayerTrigger* follower = nullptr;
    const game::WorldLink* link = nullptr;
    std::vector<glm::vec3> line;
    float length = 0;
};

TEST_F(WorldStreaming, SceneryTreesRoadWorksAndTrafficComeAndGoAroundTheTruck) {
    // Only the route's roadside scenery is there.
    EXPECT_NE(env->FindChild("PakistanIndia"), nullptr);
    EXPECT_NE(env->FindChild("IndiaPakistan"), nullptr);
    EXPECT_EQ(env->FindChild("PakistanIran"), nullptr);
    Census start = census();
    ASSERT_GT(start.cars, 20);
    EXPECT_EQ(start.awake, 0) << "nothing wakes before the truck is there";

    placeAt(-300);
    placeAt(-300);
    ASSERT_TRUE(follower->Country);
    EXPECT_EQ(follower->Country->Name(), "PakistanCountry");

    Roadside trees, works;
    std::vector<Object*> shown;
    bool sawAwake = false, leftPakistan = false;
    int most = start.cars;
    for (float d = -300; d < length + 300; d += kStep) {
        placeAt(d);
        Census now = census();
        most = std::max(most, now.cars);
        if (now.awake > 0) sawAwake = true;
        // Only cars inside the traffic volume are awake; the volume reaches 300 m ahead and behind.
        EXPECT_LT(now.farthestAwake, 0.5f * scenes::world::kTrafficReachAlong + 60) << "at " << d;
        checkRoadside<game::ObjectsToggle>(trees, shown, d);
        checkRoadside<game::RoadConstructionToggle>(works, shown, d);
        glm::vec3 at = truck->Position();
        if (outside(*Layout().Country("Pakistan"), at) && outside(*Layout().Country("India"), at)) {
            EXPECT_FALSE(follower->Country) << "on the open road at " << d;
            leftPakistan = true;
        }
    }
    // Both pieces of the link: a tree group every 350 m, and its two road works sites.
    EXPECT_GE(trees.groups, 10);
    EXPECT_EQ(trees.seenShown, trees.groups);
    EXPECT_EQ(works.groups, 2);
    EXPECT_EQ(works.seenShown, works.groups);
    EXPECT_TRUE(sawAwake);
    EXPECT_TRUE(leftPakistan);
    ASSERT_TRUE(follower->Country);
    EXPECT_EQ(follower->Country->Name(), "IndiaCountry");
    EXPECT_EQ(engine.FindAny("PakistanCountry"), nullptr);
    // The cars the truck passed were removed, not kept.
    EXPECT_LT(census().cars, start.cars / 2) << "of " << start.cars;
}

TEST_F(WorldStreaming, ATollPlazaAsksTheTruckBehindItsQueueAndOncePaidNeverAgain) {
    Object& holder = engine.CreateObject("PlayController");
    auto& pc = holder.AddComponent<game::PlayController>();
    pc.TollGatePopUp = engine.CreateObject("TollGatePopUp", nullptr, false);
    auto run = [&](double seconds) {
        for (double t = 0; t < seconds; t += kFrame)
            engine.Frame(kFrame);
    };
    const float plazaAt = link->tollPlaza;
    placeAt(plazaAt - 100);
    run(0.5);
    // The truck stands behind the cars queued at the closed barrier (a lane holds four) and is asked.
    for (float d = plazaAt - 100; d <= plazaAt - 45; d += 2)
        placeAt(d);
    run(1.1);
    EXPECT_TRUE(pc.TollGatePopUp->ActiveSelf());
    ASSERT_TRUE(pc.tollPlazaSystem);
    Object& barrier = *pc.tollPlazaSystem->Barrier;
    glm::quat closed = barrier.LocalRotation();
    pc.TollGatePopUp->SetActive(false);
    pc.tollPlazaSystem->OnTollGateTaxPaid();
    run(2.1);
    glm::quat lifted = closed * glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0));
    EXPECT_GT(std::abs(glm::dot(barrier.LocalRotation(), lifted)), 1 - 1e-5f);
    // Out of the plaza and in again: no toll asked any more.
    placeAt(plazaAt + 100);
    run(0.5);
    placeAt(plazaAt);
    run(1.5);
    EXPECT_FALSE(pc.TollGatePopUp->ActiveSelf());
}

// Counts the start and finish markers arriving in its volume, as the minimap's city volume does.
struct MarkerCount : engine::Component {
    int starts = 0, finishes = 0;
    void OnTriggerEnter(engine::Collider& other) override {
        starts += other.object().Tag() == "StartingPoint" ? 1 : 0;
        finishes += other.object().Tag() == "FinishPoint" ? 1 : 0;
    }
};

TEST_F(WorldStreaming, AVolumeOnABodyOverACityFindsTheStartSlotsAndTheDeliveryPointSwitchedOn) {
    game::GameController::JobCountry = "India";
    engine.Instantiate("GamePlay/India");
    engine.Instantiate("GamePlay/Pakistan"); // not the start: no markers
    Object& finals = scenes::world::AddFinalPoints(engine, Layout());
    auto watch = [&](const char* country) -> MarkerCount& {
        const auto& c = *Layout().Country(country);
        Object& v = engine.CreateObject(std::string(country) + "CityWatch");
        v.AddComponent<engine::Rigidbody>().SetKinematic(true);
        v.AddComponent<engine::BoxCollider>(glm::vec3(c.city.size.x, 60, c.city.size.z)).SetTrigger(true);
        v.SetPosition(c.centre);
        return v.AddComponent<MarkerCount>();
    };
    MarkerCount& india = watch("India");
    MarkerCount& pakistan = watch("Pakistan");
    for (int i = 0; i < 3; ++i)
        engine.Frame(kFrame);
    EXPECT_EQ(india.starts, 12);
    EXPECT_EQ(pakistan.starts, 0);
    EXPECT_EQ(pakistan.finishes, 0);
    finals.FindChild("PakistanFinalPoint2")->SetActive(true); // the coupling switches it on
    for (int i = 0; i < 3; ++i)
        engine.Frame(kFrame);
    EXPECT_EQ(pakistan.finishes, 1);
    EXPECT_EQ(india.finishes, 0);
}

} // namespace
