// The renderer in a real window: what a scene draws, where the interface lands, and settings that
// reallocate GPU buffers while the game runs.
#include <epoxy/gl.h>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/layout/Layout.h"
#include "tests/windowed/WindowedFixture.h"

namespace test {
namespace {

using namespace engine;

class WindowedRender : public WindowedFixture {
protected:
    // A camera looking along +Z at a red box, under a sun, with a white square in the bottom-left
    // corner of the interface.
    void BuildScene() {
        Object& cam = engine.CreateObject("Camera");
        cam.SetPosition({0, 0, -4});
        camera = &cam.AddComponent<Camera>();
        camera->clear = Camera::Clear::Color;
        camera->clearColor = {0, 0, 0.5f, 1};
        Object& sun = engine.CreateObject("Sun");
        sun.SetEuler({50, 30, 0});
        // Shadows are on so that a change of shadow resolution has a map to reallocate.
        sun.AddComponent<Light>().shadows = Light::Shadows::Soft;
        Object& box = engine.CreateObject("Box");
        auto material = std::make_shared<Material>("Red");
        material->SetMainColor({1, 0, 0, 1});
        box.AddComponent<MeshRenderer>(shapes::Box({1.5f, 1.5f, 1.5f}), material);
        Object& canvas = scenes::layout::Canvas(engine, "Canvas");
        scenes::layout::Picture(canvas, "Corner", {scenes::layout::kBottomLeft, {120, 120}, {60, 60}});
    }
    Camera* camera = nullptr;
};

TEST_F(WindowedRender, SceneDrawsAFrameOfTheAskedSizeWithTheInterfaceOnTop) {
    BuildScene();
    Frames(2);
    image::Image shot = Shot();
    ASSERT_EQ(shot.width, kWidth);
    ASSERT_EQ(shot.height, kHeight);
    Rgb centre = PixelAt(shot, kWidth / 2, kHeight / 2);
    // The box is shaded by the sun, so its red is held to a low bound, not to full strength.
    EXPECT_GT(centre.r, 60);
    EXPECT_LT(centre.g, 30);
    EXPECT_LT(centre.b, 30);
    Rgb background = PixelAt(shot, kWidth - 10, kHeight - 10);
    EXPECT_EQ(background.r, 0);
    // 0.5 blue is 127.5 of 255; the margin covers rounding either way.
    EXPECT_NEAR(background.b, 128, 2);
    // The interface counts from the bottom-left; 120 reference pixels at 640/1920 are 40 pixels.
    Rgb corner = PixelAt(shot, 15, 15);
    EXPECT_EQ(corner.r, 255);
    EXPECT_EQ(corner.g, 255);
    // 60 is above the square's top edge at 40, so the background has to show.
    Rgb aboveCorner = PixelAt(shot, 15, 60);
    EXPECT_EQ(aboveCorner.r, 0);
}

TEST_F(WindowedRender, AntiAliasingAndShadowResolutionChangeWhileRunning) {
    BuildScene();
    Frames(1);
    auto& quality = renderer->quality();
    // From 4 samples to none and then to 2: multisampling goes off and on again while running, and
    // the shadow resolution drops with the first of those steps.
    for (int samples : {4, 0, 2}) {
        quality.SetMsaaSamples(samples);
        quality.SetShadowResolution(samples == 4 ? GraphicsQuality::ShadowResolution::Highest
                                                 : GraphicsQuality::ShadowResolution::Low);
        Frames(1);
        // OpenGL keeps an error until it is asked for, so one raised earlier in the frame, by a
        // failed reallocation for instance, shows up here.
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << samples << " samples";
        EXPECT_GT(PixelAt(Shot(), kWidth / 2, kHeight / 2).r, 60) << samples << " samples";
    }
}

TEST_F(WindowedRender, CameraWithATargetDrawsIntoTheTextureOthersShow) {
    BuildScene();
    // A second camera fills a small texture with green; a quad in front of the main camera shows it.
    auto texture = Texture::Make("Mirror", 32, 32, std::vector<std::uint8_t>(32 * 32 * 4, 0));
    Object& mirrorCam = engine.CreateObject("MirrorCamera");
    // Far above the box and looking along +Z, this camera sees just its clear colour.
    mirrorCam.SetPosition({0, 50, 0});
    Camera& mirror = mirrorCam.AddComponent<Camera>();
    mirror.clear = Camera::Clear::Color;
    mirror.clearColor = {0, 1, 0, 1};
    mirror.target = texture;
    Object& screen = engine.CreateObject("Screen");
    // Between the camera at z -4 and the box's front face at z -0.75, so the quad hides the box in
    // the middle of the view.
    screen.SetPosition({0, 0, -2});
    auto material = std::make_shared<Material>("Screen", "Unlit");
    material->SetTexture(Material::kColorMap, texture);
    screen.AddComponent<MeshRenderer>(shapes::Quad(1, 1), material);
    // With two frames the texture has been filled before the last one shows it, whichever camera
    // is drawn first.
    Frames(2);
    Rgb centre = PixelAt(Shot(), kWidth / 2, kHeight / 2);
    EXPECT_LT(centre.r, 10);
    // Strong green rules out both the red box and the zeros the texture started with.
    EXPECT_GT(centre.g, 240);
}

TEST_F(WindowedRender, SharedMeshesAndMaterialsAreDrawnInOneCall) {
    Object& cam = engine.CreateObject("Camera");
    cam.SetPosition({0, 0, -20});
    cam.AddComponent<Camera>().clear = Camera::Clear::Color;
    auto mesh = shapes::Box();
    auto material = std::make_shared<Material>();
    for (int i = 0; i < 50; ++i) {
        Object& o = engine.CreateObject("Box");
        // Ten columns and five rows, by whole-number division: box 37 gets x = 37 % 10 - 5 = 2 and
        // y = 37 / 10 - 2 = 1.
        o.SetPosition({float(i % 10) - 5, float(i / 10) - 2, 0});
        o.AddComponent<MeshRenderer>(mesh, material);
    }
    Frames(1);
    auto* gl = dynamic_cast<engine::gl::GlRenderer*>(renderer.get());
    ASSERT_NE(gl, nullptr);
    // The renderer's statistics count each of the 50 boxes, while the GL count shows that they
    // went out as one call. The scene has no light, since drawing shadows would add to the GL
    // count.
    EXPECT_EQ(renderer->LastStats().drawCalls, 50u);
    EXPECT_EQ(gl->SceneDrawCalls(), 1u);
}

} // namespace
} // namespace test
