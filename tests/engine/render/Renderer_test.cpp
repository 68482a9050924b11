/*
 * Checks what the renderer collects for a frame: which objects each camera sees, in which order
 * views and surfaces are drawn, and what the statistics count. Most tests call Collect(), directly
 * or through Stats(), and look at the returned frame without drawing; others run the engine's
 * frame and read what the renderer kept from it. The scene clears to a plain colour unless a test
 * asks for the sky, so draw calls come from the objects alone. The later tests cover the
 * renderer's tie to its engine, scene changes and the fog formula.
 */
#include <gtest/gtest.h>

#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/RenderScene.h"

using engine::Camera;
using engine::GraphicsQuality;
using engine::Light;
using engine::MaskOf;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kMinimapLayer = 8;

// One change to a scene holding a single box 10 ahead of the camera, and how many objects are
// still visible after it. The box has one part and the scene no sky, so the same number also
// serves as the expected draw calls.
struct CullCase {
    const char* name;
    std::function<void(test::RenderScene&, engine::MeshRenderer&)> act;
    std::size_t visible;
};

class Culling : public ::testing::TestWithParam<CullCase> {};

TEST_P(Culling, DrawsOnlyWhatTheCameraShouldSee) {
    test::RenderScene s;
    auto& r = s.AddBox("Box", {0, 0, 10});
    GetParam().act(s, r);
    auto stats = s.Stats();
    EXPECT_EQ(stats.visibleObjects, GetParam().visible);
    EXPECT_EQ(stats.drawCalls, GetParam().visible);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Culling,
    ::testing::Values(
        CullCase{"InFrontIsDrawn", [](auto&, auto&) {}, 1},
        CullCase{"BehindIsCulled",
                 [](auto&, auto& r) {
                     r.object().SetPosition({0, 0, -10});
                 },
                 0},
        CullCase{"FarOffToTheSideIsCulled",
                 [](auto&, auto& r) {
                     // At 10 ahead and 100 aside the box lies about 84° off the viewing axis.
                     r.object().SetPosition({100, 0, 10});
                 },
                 0},
        CullCase{"LayerOutsideTheMaskIsCulled",
                 [](auto& s, auto& r) {
                     r.object().SetLayer(kMinimapLayer);
                     // The complement keeps the other layers visible, so the layer bit alone hides
                     // the box.
                     s.camera.cullingMask = ~MaskOf({kMinimapLayer});
                 },
                 0},
        CullCase{"LayerInTheMaskIsDrawn",
                 [](auto& s, auto& r) {
                     r.object().SetLayer(kMinimapLayer);
                     s.camera.cullingMask = MaskOf({kMinimapLayer});
                 },
                 1},
        CullCase{"LayerOutOfRangeIsNeverDrawn", [](auto&, auto& r) { r.object().SetLayer(40); }, 0},
        CullCase{"InactiveObjectIsSkipped", [](auto&, auto& r) { r.object().SetActive(false); }, 0},
        CullCase{"InactiveParentHidesTheChild",
                 [](auto& s, auto& r) {
                     auto& holder = s.engine.CreateObject("Holder");
                     // The box itself stays active; it must vanish because an ancestor is not.
                     r.object().SetParent(&holder);
                     holder.SetActive(false);
                 },
                 0},
        CullCase{"DisabledRendererIsSkipped", [](auto&, auto& r) { r.SetEnabled(false); }, 0},
        CullCase{"RendererWithoutMeshIsSkipped", [](auto&, auto& r) { r.SetMesh(nullptr); }, 0},
        CullCase{"DestroyedObjectIsSkippedAtOnce", [](auto& s, auto& r) { s.engine.Destroy(r.object()); }, 0},
        CullCase{"DisabledCameraDrawsNothing", [](auto& s, auto&) { s.camera.SetEnabled(false); }, 0},
        CullCase{"ScaledParentGrowsTheBounds",
                 [](auto& s, auto& r) {
                     auto& holder = s.engine.CreateObject("Holder");
                     holder.SetLocalScale({50, 50, 50});
                     holder.SetPosition({0, 0, -10});
                     // The local position is set after parenting, so the box ends up at the
                     // holder's centre whatever place SetParent gave it. From z = -10 it then
                     // reaches 25 each way, up to z = 15. Culling by the centre point or by the
                     // unscaled mesh would lose it.
                     r.object().SetParent(&holder);
                     r.object().SetLocalPosition({0, 0, 0}); // behind, but 50 m wide: reaches into view
                 },
                 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Renderer, CountsDrawCallsForASmallScene) {
    test::RenderScene s;
    s.camera.clear = Camera::Clear::Sky; // the sky is one draw call
    s.AddBox("A", {0, 0, 10});
    s.AddBox("B", {2, 0, 10});
    auto& hidden = s.AddBox("Behind", {0, 0, -10});
    // A copy, because the scene's boxes share one mesh and splitting that one would add a draw
    // call to each of them.
    auto twoParts = std::make_shared<engine::Mesh>(*engine::shapes::Box());
    // Each pair is a start and a count: the box's 36 indices in two halves of 18, drawn
    // separately.
    twoParts->submeshes = {{0, 18}, {18, 18}};
    // Direct edits to the arrays take effect through Changed(), which also validates them, so it
    // comes before the mesh is handed to a renderer.
    twoParts->Changed();
    s.AddBox("TwoMaterials", {-2, 0, 10}).SetMesh(twoParts);

    auto frame = s.renderer.Collect();
    ASSERT_EQ(frame.views.size(), 1u);
    EXPECT_EQ(frame.stats.cameras, 1u);
    EXPECT_EQ(frame.stats.visibleObjects, 3u);
    EXPECT_EQ(frame.stats.culledObjects, 1u);
    // One for the sky, one for each plain box and two for the split one: 5. The box behind adds
    // nothing.
    EXPECT_EQ(frame.stats.drawCalls, 1u + 1 + 1 + 2);
    // Three visible boxes of 12 triangles each. Splitting a mesh adds draw calls but no triangles,
    // and the sky is left out of this count.
    EXPECT_EQ(frame.stats.triangles, 3u * 12);
    for (const auto& item : frame.views[0].opaque)
        EXPECT_NE(item.renderer, &hidden);
}

TEST(Renderer, ShadowCastersAddADrawEachPerShadowLightWhenShadowsAreOn) {
    test::RenderScene s;
    s.AddBox("Near", {0, 0, 10});
    s.AddBox("NoShadow", {2, 0, 10}).castShadows = false;
    // Within the camera's view but past the shadow distance of 150 set below, so it is drawn and
    // casts nothing.
    s.AddBox("BeyondShadowReach", {0, 0, 400});
    auto& sun = s.engine.CreateObject("Sun").AddComponent<Light>();
    sun.shadows = Light::Shadows::Soft;
    s.engine.CreateObject("Lamp").AddComponent<Light>().type = Light::Type::Point; // no shadows

    auto& quality = s.renderer.quality();
    quality.SetShadows(GraphicsQuality::ShadowMode::HardAndSoft);
    quality.SetShadowDistance(150);
    auto on = s.Stats();
    EXPECT_EQ(on.shadowDrawCalls, 1u);
    // The three boxes plus one shadow draw, for "Near" into the sun's map. The lamp counts as a
    // light but adds no shadow draw.
    EXPECT_EQ(on.drawCalls, 3u + 1);
    EXPECT_EQ(on.lights, 2u);

    // Turning shadows off in the quality settings wins over the sun's own setting, which stays
    // Soft.
    quality.SetShadows(GraphicsQuality::ShadowMode::Off);
    auto off = s.Stats();
    EXPECT_EQ(off.shadowDrawCalls, 0u);
    EXPECT_EQ(off.drawCalls, 3u);
}

TEST(Renderer, CamerasDrawTextureTargetsFirstThenByDepth) {
    test::RenderScene s;
    s.camera.depth = 5;
    auto& overlay = s.engine.CreateObject("Overlay").AddComponent<Camera>();
    overlay.depth = -1;
    auto& mirror = s.engine.CreateObject("SideMirrorLeft").AddComponent<Camera>();
    // The highest depth of the three, which would put this camera last if its texture target did
    // not move it to the front.
    mirror.depth = 10;
    mirror.target = engine::Texture::Make("MirrorView", 256, 128, {});
    // Taken by value, since the frame that Collect() returns is gone at the end of this line.
    auto views = s.renderer.Collect().views;
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[0].camera, &mirror);
    EXPECT_EQ(views[1].camera, &overlay);
    EXPECT_EQ(views[2].camera, &s.camera);
    // The shape of the 256 × 128 target, not that of the window.
    EXPECT_FLOAT_EQ(views[0].aspect, 2.0f);
}

TEST(Renderer, EachCameraCullsOnItsOwnMask) {
    test::RenderScene s;
    s.AddBox("Road", {0, 0, 10});
    s.AddBox("MapIcon", {0, 0, 12}, kMinimapLayer);
    s.camera.cullingMask = ~MaskOf({kMinimapLayer});
    auto& minimapObject = s.engine.CreateObject("MiniMapCamera");
    minimapObject.SetPosition({0, 100, 10});
    // Pitched straight down from 100 above, so both boxes lie below this camera and the mask
    // decides which one it draws.
    minimapObject.SetEuler({90, 0, 0});
    auto& minimap = minimapObject.AddComponent<Camera>();
    minimap.cullingMask = MaskOf({kMinimapLayer});
    minimap.depth = 1;
    auto frame = s.renderer.Collect();
    ASSERT_EQ(frame.views.size(), 2u);
    EXPECT_EQ(frame.views[0].visibleObjects, 1u);
    EXPECT_EQ(frame.views[1].visibleObjects, 1u);
    EXPECT_EQ(frame.views[1].opaque.at(0).renderer->Name(), "MapIcon");
    // The totals add up over the views, one object in each.
    EXPECT_EQ(frame.stats.visibleObjects, 2u);
}

TEST(Renderer, TransparentSurfacesComeAfterAndFarToNear) {
    test::RenderScene s;
    auto glass = std::make_shared<engine::Material>("Glass");
    glass->SetTransparent(true);
    // Added near first, the reverse of the expected order, so drawing in the order of creation
    // would fail. Blending needs what lies behind to be drawn already when a nearer surface goes
    // over it.
    s.AddBox("NearGlass", {0, 0, 5}).SetSharedMaterial(glass);
    s.AddBox("FarGlass", {0, 0, 50}).SetSharedMaterial(glass);
    s.AddBox("Solid", {0, 0, 20});
    // A copy again: a reference into the returned frame would dangle once this line ends.
    auto view = s.renderer.Collect().views.at(0);
    ASSERT_EQ(view.opaque.size(), 1u);
    ASSERT_EQ(view.transparent.size(), 2u);
    EXPECT_EQ(view.transparent[0].renderer->Name(), "FarGlass");
    EXPECT_EQ(view.transparent[1].renderer->Name(), "NearGlass");
}

TEST(Renderer, TheEngineFrameRendersAndKeepsTheStatistics) {
    test::RenderScene s;
    s.AddBox("A", {0, 0, 10});
    EXPECT_EQ(s.renderer.FramesRendered(), 0u);
    // No call to the renderer is needed; it draws as part of the engine's frame.
    s.engine.Frame(kFrame);
    EXPECT_EQ(s.renderer.FramesRendered(), 1u);
    EXPECT_EQ(s.renderer.LastStats().drawCalls, 1u);
    s.engine.Find("A")->SetActive(false);
    s.engine.Frame(kFrame);
    EXPECT_EQ(s.renderer.LastStats().drawCalls, 0u) << "nothing left over from the frame before";
    // Without an enabled camera the statistics must drop to zero cameras instead of keeping those
    // of the last frame that had one.
    s.camera.SetEnabled(false);
    s.engine.Frame(kFrame);
    EXPECT_EQ(s.renderer.LastStats().cameras, 0u);
}

// The renderer keeps what it found in the scene's tree from frame to frame; after every kind of
// change the next frame must draw what a fresh look at the scene finds, in the same order.
TEST(Renderer, EachFrameDrawsTheSceneAsItIsNow) {
    test::RenderScene s;
    engine::Object& pair = s.engine.CreateObject("Pair");
    auto& a = s.AddBox("A", {0, 0, 10}, 0, &pair);
    auto& b = s.AddBox("B", {0, 0, 10}, 0, &pair); // same place and material as A: drawn in tree order
    // AddBox gives each box a material of its own. With one shared, neither depth nor material
    // separates the two, and tree order alone must settle which comes first.
    b.SetSharedMaterial(a.SharedMaterial());
    engine::Object& group = s.engine.CreateObject("Group");
    s.AddBox("Child", {2, 0, 10}, 0, &group);
    auto twoParts = std::make_shared<engine::Mesh>(*engine::shapes::Box());
    twoParts->submeshes = {{0, 18}, {18, 18}};
    twoParts->Changed();
    // The changes build on each other and must stay in this order: "New" has to be added before it
    // can be moved under B, and A gets its new mesh before it is destroyed and must not be used
    // after that.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"siblings swap", [&] { b.object().SetSiblingIndex(0); }},
        {"a box moves out of view", [&] { a.object().SetPosition({0, 0, -10}); }},
        {"a box is added", [&] { s.AddBox("New", {1, 0, 10}); }},
        {"a group goes inactive", [&] { group.SetActive(false); }},
        {"a renderer is disabled", [&] { b.SetEnabled(false); }},
        {"a mesh changes", [&] { a.SetMesh(twoParts); }},
        {"a renderer is destroyed", [&] { s.engine.Destroy(a); }},
        {"a camera is added", [&] { s.engine.CreateObject("Second").AddComponent<Camera>().depth = 1; }},
        {"a light is added", [&] { s.engine.CreateObject("Sun").AddComponent<Light>(); }},
        {"a child moves to another parent", [&] { s.engine.Find("New")->SetParent(&b.object()); }},
        {"everything comes back", [&] {
             // The box under B returns together with B, so this step covers objects that were
             // hidden through their parent as well. A stays destroyed.
             group.SetActive(true);
             b.SetEnabled(true);
         }},
    };
    // Flattens a frame into camera and renderer names, so that two frames compare as plain lists
    // and a mismatch prints readable names. A renderer with two submeshes can appear once per
    // part.
    auto order = [](const engine::RenderFrame& frame) {
        std::vector<std::string> out;
        for (const auto& view : frame.views) {
            out.push_back("camera " + view.camera->Name());
            for (const auto& item : view.opaque)
                out.push_back(item.renderer->Name());
        }
        return out;
    };
    for (const auto& [name, change] : changes) {
        // Adds the name of the change to any failure in this round of the loop; the checks alone
        // would not tell which step went wrong.
        SCOPED_TRACE(name);
        change();
        // This frame goes through what the renderer kept from the frames before, so a change it
        // failed to notice shows up as a difference from the fresh collection below.
        s.engine.Frame(kFrame);
        const engine::RenderFrame& kept = s.renderer.LastFrame();
        engine::RenderFrame fresh = s.renderer.Collect();
        // The counts below would miss a swap of siblings, which changes the order and no number.
        EXPECT_EQ(order(kept), order(fresh));
        EXPECT_EQ(kept.stats.visibleObjects, fresh.stats.visibleObjects);
        EXPECT_EQ(kept.stats.culledObjects, fresh.stats.culledObjects);
        EXPECT_EQ(kept.stats.drawCalls, fresh.stats.drawCalls);
        EXPECT_EQ(kept.stats.lights, fresh.stats.lights);
    }
    // The loop compares two results with each other, so both could be wrong alike. These totals
    // tie the end state to fixed numbers: the first camera and "Second", and the one sun.
    EXPECT_EQ(s.renderer.LastStats().cameras, 2u);
    EXPECT_EQ(s.renderer.LastStats().lights, 1u);
}

TEST(Renderer, IsFoundFromItsEngineAndOnlyOnePerEngine) {
    test::RenderScene s;
    EXPECT_EQ(engine::Renderer::Of(s.engine), &s.renderer);
    // The scene's renderer already belongs to this engine, so the constructor of a second one must
    // throw.
    EXPECT_THROW(engine::NullRenderer second(s.engine), std::logic_error);
    engine::Engine other;
    EXPECT_EQ(engine::Renderer::Of(other), nullptr);
}

TEST(Renderer, ASceneChangeResetsTheEnvironmentButKeepsTheQuality) {
    test::RenderScene s;
    // The next scene builds nothing, so whatever the environment holds after loading comes from
    // the reset and not from the scene.
    s.engine.RegisterScene("Next", 1, [](engine::Engine&) {});
    s.renderer.environment().fog.enabled = true;
    s.renderer.environment().ambientColor = engine::colors::Red;
    s.renderer.quality().SetLevel(0);
    s.engine.LoadSceneNow("Next");
    EXPECT_FALSE(s.renderer.environment().fog.enabled);
    // Compared with a freshly made Environment, so the test keeps holding if the default colour is
    // changed.
    EXPECT_EQ(s.renderer.environment().ambientColor, engine::Environment{}.ambientColor);
    EXPECT_EQ(s.renderer.quality().LevelName(), "Low");
}

TEST(Environment, FogHidesMoreWithDistance) {
    engine::Environment env;
    EXPECT_EQ(env.FogAmount(500), 0) << "no fog unless enabled";
    env.fog.enabled = true;
    env.fog.mode = engine::Environment::FogMode::Linear;
    env.fog.start = 100;
    env.fog.end = 300;
    EXPECT_FLOAT_EQ(env.FogAmount(50), 0);
    // Linear fog grows between start and end: (200 - 100) / (300 - 100) = 0.5. Before the start it
    // stays at 0 and past the end at 1.
    EXPECT_FLOAT_EQ(env.FogAmount(200), 0.5f);
    EXPECT_FLOAT_EQ(env.FogAmount(1000), 1);
    env.fog.mode = engine::Environment::FogMode::Exp;
    env.fog.density = 0.01f;
    // The amount is 1 - e^(-density * distance): 0.01 * 100 = 1, which gives about 0.63. Start and
    // end play no part in this mode.
    EXPECT_NEAR(env.FogAmount(100), 1 - std::exp(-1.0f), 1e-5f);
    EXPECT_LT(env.FogAmount(100), env.FogAmount(200));
}

} // namespace
