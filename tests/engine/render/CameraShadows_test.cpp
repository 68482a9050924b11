// A camera may leave out the sun's shadows: its view gets no shadow map to draw, the others keep theirs.
#include <gtest/gtest.h>

#include "engine/render/Light.h"
#include "tests/engine/render/RenderScene.h"

namespace {

using namespace engine;

TEST(CameraShadows, AViewWithoutShadowsDrawsNoShadowMapWhileTheOthersKeepTheirs) {
    test::RenderScene s;
    s.AddBox("Ahead", {0, 0, 10});
    s.engine.CreateObject("Sun").AddComponent<Light>().shadows = Light::Shadows::Soft;
    Object& mirrorObject = s.engine.CreateObject("Mirror");
    mirrorObject.SetPosition({0, 0, 20});
    mirrorObject.SetEuler({0, 180, 0}); // looking back at the box
    auto& mirror = mirrorObject.AddComponent<Camera>();
    mirror.target = Texture::Make("MirrorView", 64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 0));

    EXPECT_TRUE(mirror.shadows) << "on by default";
    EXPECT_EQ(s.Stats().shadowDrawCalls, 2u); // one caster in each view's map

    mirror.shadows = false;
    RenderFrame frame = s.renderer.Collect();
    ASSERT_EQ(frame.views.size(), 2u);
    const CameraView& mirrorView = frame.views.at(0); // texture targets draw first
    ASSERT_EQ(mirrorView.camera, &mirror);
    EXPECT_TRUE(mirrorView.shadowLights.empty());
    EXPECT_TRUE(mirrorView.shadowCasters.empty());
    EXPECT_EQ(mirrorView.opaque.size(), 1u) << "it still sees the box";
    EXPECT_EQ(frame.views.at(1).shadowLights.size(), 1u);
    EXPECT_EQ(frame.stats.shadowDrawCalls, 1u);
}

} // namespace
