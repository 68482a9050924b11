// The road's look in a real window: mirror views, bright sun on pale surfaces, head lamps at night
// and rain streaks.
#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "scenes/drive/MirrorViews.h"
#include "scenes/layout/Layout.h"
#include "tests/windowed/WindowedFixture.h"

namespace test {
namespace {

using namespace engine;

std::shared_ptr<Material> Paint(const char* name, Color color, const char* shader = "Lit") {
    auto material = std::make_shared<Material>(name, shader);
    material->SetMainColor(color);
    return material;
}

class WindowedLighting : public WindowedFixture {
protected:
    Camera& MakeCamera(glm::vec3 at, Color clear = {0, 0, 0, 1}) {
        Object& o = engine.CreateObject("Camera");
        o.SetPosition(at);
        Camera& camera = o.AddComponent<Camera>();
        camera.clear = Camera::Clear::Color;
        camera.clearColor = clear;
        return camera;
    }
    Object& Thing(const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                  glm::vec3 at) {
        Object& o = engine.CreateObject(name);
        o.SetPosition(at);
        o.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
        return o;
    }
    static int Brightness(Rgb c) { return c.r + c.g + c.b; }
    // Where a world point lands on the last frame.
    Rgb PixelOf(const Camera& camera, glm::vec3 world) {
        glm::vec3 p = camera.ProjectToViewport(world, float(kWidth) / kHeight).value_or(glm::vec3(0));
        return PixelAt(Shot(), int(p.x * kWidth), int(p.y * kHeight));
    }
};

TEST_F(WindowedLighting, AMirroredCameraSwapsLeftAndRightAndStillDrawsFrontFaces) {
    Camera& camera = MakeCamera({0, 0, -4});
    // One-sided quads: culling the wrong winding would make them vanish.
    Thing("Red", shapes::Quad(1.5f, 1.5f), Paint("Red", {1, 0, 0, 1}, "Unlit"), {-1.2f, 0, 0});
    Thing("Green", shapes::Quad(1.5f, 1.5f), Paint("Green", {0, 1, 0, 1}, "Unlit"), {1.2f, 0, 0});
    auto left = [&] { return PixelAt(Shot(), kWidth / 2 - 90, kHeight / 2); };
    auto right = [&] { return PixelAt(Shot(), kWidth / 2 + 90, kHeight / 2); };
    Frames(1);
    EXPECT_GT(left().r, 200);
    EXPECT_GT(right().g, 200);
    camera.mirrored = true;
    Frames(1);
    EXPECT_GT(left().g, 200);
    EXPECT_LT(left().r, 30);
    EXPECT_GT(right().r, 200);
    EXPECT_LT(right().g, 30);
}

TEST_F(WindowedLighting, TheTrucksMirrorCameraFillsThePanelsMirrorView) {
    // The truck's mirror camera looks back along -Z at a blue wall; the panel shows its picture.
    Object& truck = engine.CreateObject("Truck");
    Object& mirror = engine.CreateObject("SideMirrorLeft", &truck);
    mirror.SetEuler({0, 180, 0});
    Camera& mirrorCamera = mirror.AddComponent<Camera>();
    scenes::SetUpMirrorCamera(mirrorCamera, scenes::MirrorSide::Left);
    mirrorCamera.clear = Camera::Clear::Color;
    mirrorCamera.clearColor = {0, 0, 0, 1};
    Object& wall =
        Thing("Wall", shapes::Quad(40, 40), Paint("Blue", {0.1f, 0.3f, 1, 1}, "Unlit"), {0, 0, -20});
    wall.SetEuler({0, 180, 0}); // facing the mirror
    MakeCamera({0, 50, 0}, {1, 1, 1, 1});
    Object& canvas = scenes::layout::Canvas(engine, "Canvas");
    scenes::MirrorView(canvas, "SideMirrorLeft", scenes::MirrorSide::Left, {0, -200});
    Frames(2);
    // 1920 × 1080 reference pixels on a 640 × 360 window: the view's middle is 200 / 3 below the top.
    Rgb view = PixelAt(Shot(), kWidth / 2, kHeight - 200 / 3);
    EXPECT_GT(view.b, 200);
    EXPECT_LT(view.r, 60);
}

TEST_F(WindowedLighting, AStrongSunOnAPaleSurfaceKeepsItsShadingInsteadOfClippingToWhite) {
    // Two faces of a pale box, both lit far past 1 but at different angles, must still differ.
    Camera& camera = MakeCamera({0, 3, -5});
    camera.object().LookAt({0, 0, 0});
    Thing("Box", shapes::Box({3, 3, 3}), Paint("Pale", {0.9f, 0.9f, 0.9f, 1}), {0, 0, 0});
    Object& sun = engine.CreateObject("Sun");
    sun.SetEuler({35, 20, 0});
    sun.AddComponent<Light>().intensity = 1.2f; // with the ambient 0.4: 1.1 on top, 1.3 in front
    Frames(1);
    Rgb top = PixelOf(camera, {0, 1.5f, 0});
    Rgb front = PixelOf(camera, {0, 0, -1.5f});
    EXPECT_LT(top.r, 252);
    EXPECT_LT(front.r, 252);
    EXPECT_GT(top.r, 150);
    EXPECT_GT(front.r, 150);
    EXPECT_GT(std::abs(top.r - front.r), 6) << "the two faces are told apart";
}

TEST_F(WindowedLighting, AHeadLampLightsTheGroundInItsConeOnly) {
    renderer->environment().ambientIntensity = 0;
    Camera& camera = MakeCamera({0, 12, -2});
    camera.object().LookAt({0, 0, 12});
    Thing("Ground", shapes::Plane(80, 80), Paint("Earth", {0.5f, 0.5f, 0.5f, 1}), {0, 0, 20});
    Object& lamp = engine.CreateObject("Lamp");
    lamp.SetPosition({0, 1, 0});
    lamp.SetEuler({8, 0, 0}); // dipped, looking along +Z
    Light& beam = lamp.AddComponent<Light>();
    beam.type = Light::Type::Spot;
    beam.range = 45;
    beam.spotAngle = 40;
    beam.intensity = 2.5f;
    Frames(1);
    Rgb inBeam = PixelOf(camera, {0, 0, 12});
    Rgb beside = PixelOf(camera, {12, 0, 12}); // 45° off the beam's axis
    EXPECT_GT(Brightness(inBeam), 90);
    EXPECT_LT(Brightness(beside), 15);
}

TEST_F(WindowedLighting, FallingRainIsDrawnAsUprightStreaks) {
    MakeCamera({0, 0, -6});
    Object& cloud = engine.CreateObject("Rain");
    cloud.SetEuler({90, 0, 0}); // emitting straight down
    auto& rain = cloud.AddComponent<ParticleSystem>();
    rain.playOnCreate = false;
    rain.startSpeed = 20;
    rain.spreadAngle = 0;
    rain.startSize = 0.05f;
    rain.stretch = 0.1f;
    rain.lifetime = 10;
    rain.startColor = {1, 1, 1, 1};
    rain.Emit(1);
    Frames(1);
    // 2 m long and 5 cm wide at 6 m: a thin upright line through the middle of the view.
    image::Image shot = Shot();
    int tall = 0, wide = 0;
    for (int y = 0; y < kHeight; ++y)
        tall += Brightness(PixelAt(shot, kWidth / 2, y)) > 100;
    for (int x = 0; x < kWidth; ++x)
        wide += Brightness(PixelAt(shot, x, kHeight / 2)) > 100;
    EXPECT_GT(tall, 60);
    EXPECT_LT(wide, 8);
    EXPECT_GT(wide, 0);
}

} // namespace
} // namespace test
