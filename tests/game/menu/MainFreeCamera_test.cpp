// The menu's free-look camera: dragging orbits it round its target within the pitch range, the wheel
// zooms within the distance range, and a wall between target and camera pulls it in.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/menu/MainFreeCamera.h"

namespace {

using game::MainFreeCamera;
constexpr double kFrame = 1.0 / 60;

TEST(MainFreeCamera, ClampAngleWrapsOnceThenClamps) {
    struct Case {
        float angle, want;
    } cases[] = {{30, 30}, {100, 80}, {-30, -20}, {-350, -20}, {370, 10}, {-370, -10}, {-725, -20}};
    for (auto c : cases)
        EXPECT_FLOAT_EQ(MainFreeCamera::ClampAngle(c.angle, -20, 80), c.want) << c.angle;
}

class MainFreeCameraTest : public ::testing::Test {
protected:
    MainFreeCameraTest() {
        target.SetPosition({0, 2, 0});
        cam.SetPosition({0, 5, 16});
        cam.SetEuler({12, 180, 0});
        orbit.target = target;
        orbit.distance = 14;
        orbit.distanceMax = 20;
    }
    // A drag of the primary pointer by `pixels` over two frames.
    void Drag(glm::vec2 pixels) {
        input.PointerDown(0, {400, 300});
        engine.Frame(kFrame);
        input.PointerMove(0, glm::vec2{400, 300} + pixels);
        engine.Frame(kFrame);
        input.PointerUp(0, glm::vec2{400, 300} + pixels);
        engine.Frame(kFrame);
    }

    engine::Engine engine;
    engine::Input input{engine};
    engine::Object& target = engine.CreateObject("FreeLookTarget");
    engine::Object& cam = engine.CreateObject("FreeLookCameraObj");
    MainFreeCamera& orbit = cam.AddComponent<MainFreeCamera>();
};

TEST_F(MainFreeCameraTest, StartsFromItsOwnAnglesAndLooksAtTheTarget) {
    engine.Frame(kFrame);
    EXPECT_NEAR(orbit.x, 180, 1e-3);
    EXPECT_NEAR(orbit.y, 12, 1e-3);
    glm::vec3 toTarget = target.Position() - cam.Position();
    EXPECT_NEAR(glm::length(toTarget), 14, 1e-3);
    EXPECT_GT(glm::dot(glm::normalize(toTarget), cam.Rotation() * glm::vec3(0, 0, 1)), 0.9999f);
    EXPECT_GT(cam.Position().y, target.Position().y); // above, looking down
}

TEST_F(MainFreeCameraTest, DraggingTurnsItAndThePitchStaysInRange) {
    engine.Frame(kFrame);
    Drag({10, 0}); // one axis unit: 120 x 14 x 0.02 degrees of yaw
    EXPECT_NEAR(orbit.x, 180 + 33.6f, 1e-3);
    EXPECT_NEAR(orbit.y, 12, 1e-3);
    Drag({0, -1000}); // dragging down tilts it up over the target, to the limit
    EXPECT_FLOAT_EQ(orbit.y, 80);
    Drag({0, 3000});
    EXPECT_FLOAT_EQ(orbit.y, -20);
    EXPECT_NEAR(glm::length(target.Position() - cam.Position()), 14, 1e-3);
}

TEST_F(MainFreeCameraTest, TheWheelZoomsWithinItsRange) {
    input.AddScroll(10); // one axis unit: 5 m closer
    engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(orbit.distance, 9);
    input.AddScroll(100);
    engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(orbit.distance, 0.5f);
    input.AddScroll(-1000);
    engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(orbit.distance, 20);
}

TEST(MainFreeCameraAlone, AWallBetweenPullsItInAndNoTargetLeavesItBe) {
    engine::Engine engine;
    engine::PhysicsWorld world{engine};
    engine::Object& target = engine.CreateObject("Target");
    engine::Object& wall = engine.CreateObject("Wall");
    wall.AddComponent<engine::BoxCollider>(glm::vec3(20, 20, 1));
    wall.SetPosition({0, 0, 4});
    engine::Object& cam = engine.CreateObject("Camera");
    cam.SetPosition({0, 0, 10});
    cam.SetEuler({0, 180, 0});
    cam.AddComponent<engine::Rigidbody>().SetUseGravity(false);
    auto& orbit = cam.AddComponent<MainFreeCamera>();
    orbit.distance = 10;
    engine.Frame(kFrame);
    EXPECT_TRUE(cam.GetComponent<engine::Rigidbody>()->Constraints() & engine::freeze::kRotationY);
    orbit.target = target;
    engine.Frame(kFrame); // the wall's face is 3.5 m out: the camera comes in by that much
    EXPECT_NEAR(orbit.distance, 6.5f, 1e-3);
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    EXPECT_NEAR(orbit.distance, 3, 1e-3); // in front of the wall now, and it stays there
    EXPECT_NEAR(cam.Position().z, 3, 1e-3);
}

} // namespace
