/*
 * Checks how a camera turns world points into viewport points and rays, and how it handles clip
 * planes, aspect and orthographic views. Each test builds its own RenderScene, changes fields of
 * its camera, then either asks the camera directly or counts boxes through Stats(). Stats()
 * collects the scene afresh on each call, so a test can change a clip plane between two calls and
 * compare the counts.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tests/engine/render/RenderScene.h"

using engine::Camera;

namespace {

constexpr float kAspect = 16.0f / 9.0f;

struct ViewportCase {
    const char* name;
    glm::vec3 cameraEuler;
    glm::vec3 point;
    bool lands;
    glm::vec2 expected; // viewport point when it lands (-1: only the side is checked)
};

class CameraProjection : public ::testing::TestWithParam<ViewportCase> {};

TEST_P(CameraProjection, WorldPointLandsWhereTheCameraLooks) {
    test::RenderScene s;
    s.cameraObject.SetEuler(GetParam().cameraEuler);
    auto p = s.camera.ProjectToViewport(GetParam().point, kAspect);
    ASSERT_EQ(p.has_value(), GetParam().lands);
    // Cases that should not land end here once the assertion has matched, so their expected point
    // is not read and can stay {}.
    if (!p) return;
    glm::vec2 e = GetParam().expected;
    for (int i = 0; i < 2; ++i) {
        // A negative expected value skips its axis: with {-1, 0.5} x is left alone and y must be
        // 0.5.
        if (e[i] >= 0) {
            EXPECT_NEAR((*p)[i], e[i], 1e-4f) << i;
        }
    }
    EXPECT_GT(p->z, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CameraProjection,
    ::testing::Values(ViewportCase{"StraightAheadIsTheCentre", {0, 0, 0}, {0, 0, 10}, true, {0.5f, 0.5f}},
                      ViewportCase{"BehindDoesNotLand", {0, 0, 0}, {0, 0, -10}, false, {}},
                      ViewportCase{"RightIsRightOfCentre", {0, 0, 0}, {1, 0, 10}, true, {-1, 0.5f}},
                      ViewportCase{"YawNinetyLooksAlongPlusX", {0, 90, 0}, {10, 0, 0}, true, {0.5f, 0.5f}},
                      ViewportCase{"PitchDownSeesTheGround", {90, 0, 0}, {0, -10, 0}, true, {0.5f, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Camera, RightAndUpKeepTheirSidesOnScreen) {
    test::RenderScene s;
    auto right = s.camera.ProjectToViewport({2, 0, 10}, kAspect);
    auto up = s.camera.ProjectToViewport({0, 2, 10}, kAspect);
    ASSERT_TRUE(right && up);
    EXPECT_GT(right->x, 0.5f);
    EXPECT_NEAR(right->y, 0.5f, 1e-4f);
    EXPECT_GT(up->y, 0.5f);
    // z is the depth along the viewing axis, not the straight distance, which would be about 10.2
    // for this point.
    EXPECT_NEAR(up->z, 10.0f, 1e-3f);
}

TEST(Camera, FieldOfViewEdgeIsTheViewportEdge) {
    test::RenderScene s;
    s.camera.fieldOfView = 90; // half angle 45°: at 10 m ahead the top edge is 10 m up
    auto top = s.camera.ProjectToViewport({0, 10, 10}, kAspect);
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->y, 1.0f, 1e-4f);
}

TEST(Camera, ViewportRayPassesThroughThePointItCameFrom) {
    test::RenderScene s;
    s.cameraObject.SetPosition({3, 2, -5});
    s.cameraObject.SetEuler({10, 30, 0});
    // Chosen in the camera's own space, 20 ahead, so the point stays in front however the camera
    // is moved and turned.
    glm::vec3 target = s.cameraObject.TransformPoint({1, -1, 20});
    auto vp = s.camera.ProjectToViewport(target, kAspect);
    ASSERT_TRUE(vp);
    auto [origin, direction] = s.camera.RayThroughViewport(glm::vec2(*vp), kAspect);
    // Measured from the ray's own origin, so the test holds whether rays start at the camera or
    // further along. For two unit vectors a dot product of 1 means the same direction.
    glm::vec3 toTarget = glm::normalize(target - origin);
    EXPECT_NEAR(glm::dot(toTarget, direction), 1.0f, 1e-4f);
}

TEST(Camera, FarClipCullsWhatLiesBeyondIt) {
    test::RenderScene s;
    s.AddBox("Far", {0, 0, 600});
    s.camera.farClipPlane = 1000;
    EXPECT_EQ(s.Stats().visibleObjects, 1u);
    s.camera.farClipPlane = 500; // the driving camera's shortest distance
    EXPECT_EQ(s.Stats().visibleObjects, 0u);
    EXPECT_EQ(s.Stats().culledObjects, 1u);
}

TEST(Camera, NearClipCullsWhatIsCloserThanIt) {
    test::RenderScene s;
    // The mesh must be swapped before AddBox, which hands the current one to the renderer. This
    // box spans 0.45 to 0.55 in depth: beyond a near plane at 0.3, wholly in front of one at 1.
    s.box = engine::shapes::Box({0.1f, 0.1f, 0.1f});
    s.AddBox("Close", {0, 0, 0.5f});
    s.camera.nearClipPlane = 0.3f;
    EXPECT_EQ(s.Stats().visibleObjects, 1u);
    s.camera.nearClipPlane = 1;
    EXPECT_EQ(s.Stats().visibleObjects, 0u);
}

TEST(Camera, NonsenseClipPlanesStillGiveAUsableProjection) {
    test::RenderScene s;
    s.camera.nearClipPlane = 0;
    s.camera.farClipPlane = -5;
    s.camera.fieldOfView = 0;
    // An aspect, field of view or near plane of zero would put a division by zero into a plain
    // perspective matrix, so the camera has to replace such values before using them.
    glm::mat4 p = s.camera.ProjectionMatrix(0);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_TRUE(std::isfinite(p[c][r]));
    EXPECT_GT(s.camera.UsedNear(), 0);
    EXPECT_GT(s.camera.UsedFar(), s.camera.UsedNear());
}

TEST(Camera, AspectFollowsViewportOrTargetTexture) {
    test::RenderScene s;
    EXPECT_FLOAT_EQ(s.camera.Aspect(1600, 900), 16.0f / 9.0f);
    s.camera.viewport = {0, 0, 0.5f, 1};
    EXPECT_FLOAT_EQ(s.camera.Aspect(1600, 900), 800.0f / 900.0f);
    // The half-width viewport is still set, yet the result is 256 / 128 = 2 and not 1: with a
    // target, the texture's size alone decides.
    s.camera.target = engine::Texture::Make("Mirror", 256, 128, {});
    EXPECT_FLOAT_EQ(s.camera.Aspect(1600, 900), 2.0f);
}

TEST(Camera, OrthographicViewIgnoresDistance) {
    test::RenderScene s;
    s.camera.orthographic = true;
    // The view spans -10 to 10 in height, so y = 5 lands at (5 + 10) / 20 = 0.75 at either
    // distance.
    s.camera.orthographicHalfHeight = 10;
    auto nearPoint = s.camera.ProjectToViewport({0, 5, 10}, 1);
    auto farPoint = s.camera.ProjectToViewport({0, 5, 400}, 1);
    ASSERT_TRUE(nearPoint && farPoint);
    EXPECT_NEAR(nearPoint->y, 0.75f, 1e-4f);
    EXPECT_NEAR(farPoint->y, 0.75f, 1e-4f);
}

} // namespace
