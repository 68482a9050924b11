// The world preview as a player uses it: T puts a car on the road under the camera for a test drive
// with the input axes and the camera rides behind it; with a job handed over, the route's traffic is
// on its lanes and wakes round the camera.
#include <algorithm>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/files/AssetReader.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Text.h"
#include "game/state/GameController.h"
#include "game/world/RoadNetwork.h"
#include "game/world/WorldLayoutLoader.h"
#include "game/world/triggers/CarControl.h"
#include "kits/traffic/CarDriver.h"
#include "kits/traffic/TrafficObstacles.h"
#include "kits/traffic/TrafficPath.h"
#include "scenes/world/FreeCamera.h"
#include "scenes/world/WorldPreviewScene.h"
#include "scenes/world/WorldPreviewTestDrive.h"

namespace {

using engine::Object;
using scenes::world::WorldPreviewTestDrive;
constexpr double kFrame = 1.0 / 60.0;

const game::WorldLayout& Layout() {
    static const game::WorldLayout layout = game::LoadWorldLayout(engine::files::AssetReader::Content());
    return layout;
}

const game::WorldLane& LaneOf(std::string_view piece, std::size_t lane) {
    for (const auto& link : Layout().links)
        for (const auto& p : link.pieces)
            if (p.name == piece) return p.lanes.at(lane);
    throw std::out_of_range(std::string(piece));
}

class PreviewFixture : public ::testing::Test {
protected:
    ~PreviewFixture() override {
        game::GameController::JobCountry.clear();
        game::GameController::ToCountry.reset();
    }
    // The preview as the scene opens it, for the job in the hand-off (none when `to` is empty).
    void Open(std::string from = {}, std::string to = {}) {
        if (!to.empty()) {
            game::GameController::JobCountry = from;
            game::GameController::ToCountry = to;
        }
        engine.RegisterScene("WorldPreview", 0,
                             [](engine::Engine& e) { scenes::BuildWorldPreviewScene(e, Layout()); });
        engine.LoadSceneNow("WorldPreview");
        engine.Frame(kFrame);
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame)
            engine.Frame(kFrame);
    }
    void PressT() {
        input.SetKey(WorldPreviewTestDrive::kKey, true);
        engine.Frame(kFrame);
        input.SetKey(WorldPreviewTestDrive::kKey, false);
        engine.Frame(kFrame);
    }
    Object& Camera() { return *engine.Find("PreviewCamera"); }
    WorldPreviewTestDrive& Drive() { return *engine.FindComponent<WorldPreviewTestDrive>(); }
    std::string Hint() { return engine.Find("PreviewHint")->GetComponent<engine::Text>()->text; }

    engine::Engine engine;
    engine::PhysicsWorld world{engine};
    engine::Input input{engine};
};

using PreviewTestDrive = PreviewFixture;

TEST_F(PreviewTestDrive, TPutsACarOnTheRoadUnderTheCameraThatTheAxesDriveAndTAgainTakesItAway) {
    Open();
    EXPECT_EQ(Hint(), WorldPreviewTestDrive::kFlyingHint);
    // Just beside the Pakistan–India road, some way along it.
    const game::WorldLane& lane = LaneOf("PakistanIndia", 0);
    glm::vec3 road = lane.points.at(lane.points.size() / 2).position;
    Camera().SetPosition(road + glm::vec3(15, 400, 0));

    PressT();
    Object* drive = engine.Find("TestDrive");
    ASSERT_NE(drive, nullptr);
    kits::traffic::CarDriver* car = Drive().Car();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(drive->GetComponent<game::CarControl>()->m_Car.get(), car);
    glm::vec3 start = car->object().Position();
    EXPECT_LT(glm::length(glm::vec2(start.x - road.x, start.z - road.z)), 60);
    EXPECT_EQ(Hint(), WorldPreviewTestDrive::kDrivingHint);
    auto* camera = Camera().GetComponent<scenes::world::FreeCamera>();
    EXPECT_TRUE(camera->Following());

    Run(1); // untouched it stands, and the flying keys do nothing to the camera
    EXPECT_FLOAT_EQ(car->Speed(), 0);
    EXPECT_LT(glm::distance(Camera().Position(), start), 20);

    input.SetAxis("Vertical", 1);
    Run(3);
    glm::vec3 along = car->object().Position() - start;
    EXPECT_GT(car->Speed(), 5);
    EXPECT_GT(glm::dot(along, car->object().Forward()), 10); // forward along the lane
    EXPECT_NEAR(car->LaneOffset(), 0, 0.01f);
    EXPECT_LT(glm::distance(Camera().Position(), car->object().Position()), 20); // riding behind it
    EXPECT_GT(glm::dot(car->object().Position() - Camera().Position(), car->object().Forward()), 5);

    input.SetAxis("Horizontal", 1);
    Run(1);
    EXPECT_GT(car->LaneOffset(), 0.5f); // steered to the right
    input.SetAxis("Horizontal", -1);
    Run(1.5);
    EXPECT_LT(car->LaneOffset(), -0.5f);
    input.SetAxis("Horizontal", 0);
    input.SetAxis("Vertical", -1);
    Run(4);
    EXPECT_FLOAT_EQ(car->Speed(), 0); // braked to a stop
    input.SetAxis("Vertical", 0);

    glm::vec3 end = car->object().Position();
    PressT();
    EXPECT_EQ(engine.Find("TestDrive"), nullptr);
    EXPECT_EQ(Drive().Car(), nullptr);
    EXPECT_FALSE(camera->Following());
    EXPECT_NEAR(Camera().Forward().y, -1, 1e-4f);         // looking straight down again,
    EXPECT_FLOAT_EQ(Camera().Position().y, road.y + 400); // at its height, over where the car stopped
    EXPECT_NEAR(Camera().Position().x, end.x, 0.5f);
    EXPECT_EQ(Hint(), WorldPreviewTestDrive::kFlyingHint);
    input.SetKey(engine::Key::W, true);
    Run(0.5);
    EXPECT_GT(Camera().Position().z, end.z + 50); // and the keys fly it again
}

// Starting a drive far from the job's roads puts the car on the nearest road that is on.
TEST_F(PreviewTestDrive, WithAJobTheCarGoesOnTheJobsRoads) {
    Open("Pakistan", "India");
    const game::WorldLane& far = LaneOf("RussiaEurope", 0);
    Camera().SetPosition(far.points.at(3).position + glm::vec3(0, 300, 0));
    PressT();
    kits::traffic::CarDriver* car = Drive().Car();
    ASSERT_NE(car, nullptr);
    glm::vec3 at = car->object().Position();
    float nearest = 1e9f;
    for (const char* piece : {"PakistanIndia", "IndiaPakistan"})
        for (std::size_t l = 0; l < 4; ++l)
            for (const auto& point : LaneOf(piece, l).points)
                nearest = std::min(nearest, glm::distance(point.position, at));
    EXPECT_LT(nearest, 5);
}

using PreviewJobTraffic = PreviewFixture;

TEST_F(PreviewJobTraffic, TheRoutesLanesHaveTheirCarsAndNoOtherLaneHasAny) {
    Open("Pakistan", "India");
    Run(3);
    std::vector<std::string> route = game::roads::RouteNames("Pakistan", "India");
    Object* traffic = engine.Find("Traffic");
    ASSERT_NE(traffic, nullptr);
    int routeLanes = 0, awake = 0, asleep = 0;
    for (auto* path : traffic->GetComponentsInChildren<kits::traffic::TrafficPath>(true)) {
        const std::string& name = path->object().Name();
        bool onRoute = std::find(route.begin(), route.end(), name) != route.end();
        if (!onRoute) {
            EXPECT_EQ(path->CarCount(), 0u) << name;
            EXPECT_FALSE(path->object().ActiveSelf()) << name;
            continue;
        }
        ++routeLanes;
        EXPECT_GT(path->CarCount(), 0u) << name;
        for (auto* car : path->Cars())
            (car->Enabled() ? awake : asleep) += 1;
    }
    EXPECT_EQ(routeLanes, 8); // four lanes on each of the link's two pieces
    // Every car looks out for the same obstacles.
    EXPECT_EQ(engine.FindComponents<kits::traffic::TrafficObstacles>().size(), 1u);
    // The camera starts above the middle of the way, over the road: the cars there are awake, the
    // rest sleep.
    EXPECT_GT(awake, 0);
    EXPECT_GT(asleep, 0);

    // Flown away, the camera leaves the cars it woke behind: they are cleared away, the others sleep on.
    int before = awake + asleep;
    Camera().SetPosition({-9000, 20000, 9000});
    Run(1);
    int after = 0, awakeAfter = 0;
    for (auto* path : traffic->GetComponentsInChildren<kits::traffic::TrafficPath>(true))
        for (auto* car : path->Cars()) {
            ++after;
            awakeAfter += car->Enabled() ? 1 : 0;
        }
    EXPECT_EQ(after, before - awake);
    EXPECT_EQ(awakeAfter, 0);
}

} // namespace
