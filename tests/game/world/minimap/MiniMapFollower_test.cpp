// The minimap's camera rig: its three framings, the truck it is given, and how it follows it.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/world/minimap/MiniMapFollower.h"
#include "game/world/minimap/MiniMapPlayerIcon.h"

namespace game {
namespace {

using engine::Object;

constexpr double kFrame = 1.0 / 60;

// Degrees between two headings, whichever way round they are written.
float headingGap(float a, float b) {
    // fmod brings the difference under a full turn, and past half a turn the other way round is
    // shorter. 350 and 10 differ by 340, so the gap is 20; -100 and 260 differ by 360, which folds
    // to 0.
    float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

// The framings and the camera are children of the rig, so they move along with it and can be
// compared in world space wherever it stands. The follower pointer has to be set before framing()
// runs, because framing() parents the new object to it.
class MiniMapFollowerTest : public ::testing::Test {
protected:
    MiniMapFollowerTest() {
        Object& rig = engine.CreateObject("miniMapFollower");
        follower = &rig.AddComponent<MiniMapFollower>();
        follower->MiniMapNear = framing("MiniMapNear", {0, 300, -80}, {65, 0, 0});
        follower->MiniMapFar = framing("MiniMapFar", {0, 900, -250}, {60, 0, 0});
        follower->MiniMapTop = framing("MiniMapTop", {0, 2000, 0}, {90, 0, 0});
        camera = &engine.CreateObject("MiniMapCamera", &rig);
        // The position is copied from Near but not its 65 degree tilt, so expectCameraAt would
        // hold for Near only after SetMiniMapPos has put the camera there.
        camera->SetLocalPosition(follower->MiniMapNear->LocalPosition());
        follower->MiniMapCamera = *camera;
    }
    Object& framing(const char* name, glm::vec3 at, glm::vec3 euler) {
        Object& o = engine.CreateObject(name, &follower->object());
        o.SetLocalPosition(at);
        o.SetLocalEuler(euler);
        return o;
    }
    void expectCameraAt(const Object& framing) {
        EXPECT_NEAR(glm::distance(camera->Position(), framing.Position()), 0, 1e-3);
        // A quaternion and its negative are the same rotation, hence the absolute value; 1 means
        // equal.
        EXPECT_NEAR(std::abs(glm::dot(camera->Rotation(), framing.Rotation())), 1, 1e-5);
    }

    engine::Engine engine;
    MiniMapFollower* follower = nullptr;
    Object* camera = nullptr;
};

TEST_F(MiniMapFollowerTest, ThreePressesComeBackToTheFramingTheyStartedFrom) {
    EXPECT_EQ(follower->MiniMapCameraPosition, "Near");
    follower->SetMiniMapPos();
    EXPECT_EQ(follower->MiniMapCameraPosition, "Far");
    expectCameraAt(*follower->MiniMapFar);
    follower->SetMiniMapPos();
    EXPECT_EQ(follower->MiniMapCameraPosition, "Top");
    expectCameraAt(*follower->MiniMapTop);
    follower->SetMiniMapPos();
    EXPECT_EQ(follower->MiniMapCameraPosition, "Near");
    expectCameraAt(*follower->MiniMapNear);
}

TEST_F(MiniMapFollowerTest, AnUnknownFramingNameChangesNothing) {
    follower->MiniMapCameraPosition = "Side";
    glm::vec3 before = camera->Position();
    follower->SetMiniMapPos();
    EXPECT_EQ(follower->MiniMapCameraPosition, "Side");
    // Compared exactly, since an unmatched name must not write to the camera at all.
    EXPECT_EQ(camera->Position(), before);
}

TEST_F(MiniMapFollowerTest, SettingTheTruckStartsInFarAndFollowsItsPlaceAndHeading) {
    Object& truck = engine.CreateObject("Truck (1)");
    truck.SetPosition({120, 31, -40});
    truck.SetEuler({4, 30, 0}); // on a grade: the rig takes only the heading
    // A pitch of the rig's own, to show below that following replaces the heading and keeps the
    // rest.
    follower->object().SetEuler({10, 0, 0});
    follower->Distance_Between_Player_And_Follower = 5;
    engine.Frame(kFrame);
    EXPECT_EQ(follower->object().Position(), glm::vec3(0)) << "nothing to follow yet";

    follower->SetPlayer(truck);
    EXPECT_TRUE(follower->IsStartFollowing);
    EXPECT_EQ(follower->MiniMapCameraPosition, "Far");
    engine.Frame(kFrame);
    glm::vec3 at = follower->object().Position();
    // The rig hangs 15.1 above the truck, 31 + 15.1 = 46.1, and 5 back along the world's z axis,
    // -40 - 5 = -45. The truck's heading of 30 does not turn that offset, or x would leave 120.
    EXPECT_NEAR(at.x, 120, 1e-3);
    EXPECT_NEAR(at.y, 46.1f, 1e-3);
    EXPECT_NEAR(at.z, -45, 1e-3);
    glm::vec3 euler = follower->object().Euler();
    EXPECT_NEAR(euler.x, 10, 1e-2);
    EXPECT_NEAR(headingGap(euler.y, 30), 0, 1e-2);
    EXPECT_NEAR(euler.z, 0, 1e-2);
    expectCameraAt(*follower->MiniMapFar);

    // A negative heading may read back as 260, which headingGap treats as equal.
    truck.SetEuler({0, -100, 0});
    truck.SetPosition({0, 0, 0});
    engine.Frame(kFrame);
    EXPECT_NEAR(headingGap(follower->object().Euler().y, -100), 0, 1e-2);
    EXPECT_NEAR(follower->object().Position().z, -5, 1e-3);
}

TEST_F(MiniMapFollowerTest, ARemovedTruckLeavesTheRigWhereItWas) {
    Object& truck = engine.CreateObject("Truck (1)");
    truck.SetPosition({50, 0, 50});
    follower->SetPlayer(truck);
    engine.Frame(kFrame);
    engine.Destroy(truck);
    // Following is still switched on, so these frames run with a target that no longer exists.
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    EXPECT_NEAR(follower->object().Position().x, 50, 1e-3);
}

TEST_F(MiniMapFollowerTest, ThePlayersArrowKeepsItsSizeOnScreenInEveryFraming) {
    Object& arrow = engine.CreateObject("MiniMapPlayer", &follower->object());
    arrow.SetLocalPosition({0, -46.1f, 0});
    auto& icon = arrow.AddComponent<MiniMapPlayerIcon>();
    icon.MiniMapCamera = *camera;
    // Measured in the Near framing, so the scale there is 1 and the others grow in proportion to
    // distance.
    icon.ReferenceDistance = glm::distance(camera->Position(), arrow.Position());
    engine.Frame(kFrame);
    EXPECT_NEAR(arrow.LocalScale().x, 1, 1e-4);
    follower->SetMiniMapPos();
    engine.Frame(kFrame);
    float far = glm::distance(camera->Position(), arrow.Position());
    EXPECT_NEAR(arrow.LocalScale().x, far / icon.ReferenceDistance, 1e-4);
    // The camera is about 355 from the arrow in Near and 979 in Far, a scale of about 2.75.
    EXPECT_GT(arrow.LocalScale().x, 2);
}

} // namespace
} // namespace game
