// Terrain, wet ground and the cost of shadows in a real window: a height-field tile with a "Terrain"
// material seen from straight above, so every world point lands on a known pixel.
#include <array>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/TerrainMaterial.h"
#include "engine/render/gl/GlRenderer.h"
#include "tests/windowed/WindowedFixture.h"

namespace test {
namespace {

using namespace engine;

constexpr float kTile = 16; // metres a side, centred on the origin
const std::array<Color, terrain::kLayers> kLayerColors = {Color{1, 0, 0, 1}, Color{0, 1, 0, 1},
                                                          Color{0, 0, 1, 1}, Color{1, 1, 0, 1}};

// A picture of RGBA pixels given top row first, as textures are.
std::shared_ptr<Texture> Picture(int width, int height, std::vector<std::uint8_t> rgba) {
    return Texture::Make("Picture", width, height, std::move(rgba));
}

class WindowedTerrain : public WindowedFixture {
protected:
    void SetUp() override {
        WindowedFixture::SetUp();
        Object& eye = engine.CreateObject("Camera");
        eye.SetPosition({0, 30, 0});
        eye.SetEuler({90, 0, 0}); // looking straight down, +X to the right and +Z up the screen
        camera = &eye.AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicHalfHeight = 10;
        camera->clear = Camera::Clear::Color;
        camera->clearColor = {0, 0, 0, 1};
        Object& light = engine.CreateObject("Sun");
        light.SetEuler({90, 0, 0});
        sun = &light.AddComponent<Light>();
        sun->intensity = 0.8f;
    }
    MeshRenderer& Tile(std::shared_ptr<Material> material, float size = kTile) {
        const std::vector<float> flat(4, 0.0f);
        Object& tile = engine.CreateObject("Tile");
        tile.SetPosition({-size / 2, 0, -size / 2});
        return tile.AddComponent<MeshRenderer>(shapes::Heightfield(2, 2, flat, {size, size}),
                                               std::move(material));
    }
    static std::shared_ptr<Material> Ground(std::shared_ptr<Texture> splat,
                                            std::shared_ptr<Texture> map0 = nullptr,
                                            float scale = terrain::kDefaultLayerScale) {
        std::array<terrain::Layer, terrain::kLayers> layers;
        for (std::size_t i = 0; i < layers.size(); ++i)
            layers.at(i).color = kLayerColors.at(i);
        layers.at(0).map = std::move(map0);
        return terrain::MakeMaterial("Ground", std::move(splat), layers, scale);
    }
    Rgb At(float x, float z) {
        glm::vec3 p = camera->ProjectToViewport({x, 0, z}, float(kWidth) / kHeight).value();
        return PixelAt(Shot(), int(p.x * kWidth), int(p.y * kHeight));
    }
    // Mostly the colour of `layer` (lit, so not at full strength).
    static ::testing::AssertionResult Shows(Rgb c, int layer) {
        Color want = kLayerColors.at(std::size_t(layer));
        for (auto [got, on] : {std::pair{c.r, want.r}, std::pair{c.g, want.g}, std::pair{c.b, want.b}})
            if (on > 0 ? got < 150 : got > 40)
                return ::testing::AssertionFailure()
                       << "(" << c.r << ", " << c.g << ", " << c.b << ") is not layer " << layer;
        return ::testing::AssertionSuccess();
    }

    Camera* camera = nullptr;
    Light* sun = nullptr;
};

TEST_F(WindowedTerrain, EachQuarterOfTheSplatShowsItsLayerRightUpToTheTilesEdges) {
    // Pixel (x, z) weighs the layers there: row 0 is the tile's -Z edge. Weights need not add up to one.
    Tile(Ground(Picture(2, 2,
                        {200, 0, 0, 0, 0, 90, 0, 0,      // z = 0: layer 0, layer 1
                         0, 0, 255, 0, 0, 0, 0, 255}))); // z = 1: layer 2, layer 3
    Frames(1);
    struct Case {
        float x, z;
        int layer;
    };
    // The quarters' middles, and points a few pixels in from the tile's edges, where a splat that
    // wrapped round would bring in the far side's layer.
    const Case cases[] = {{-4, -4, 0},       {4, -4, 1},       {-4, 4, 2},       {4, 4, 3},
                          {-7.6f, -7.6f, 0}, {7.6f, -7.6f, 1}, {-7.6f, 7.6f, 2}, {7.6f, 7.6f, 3}};
    for (const Case& c : cases)
        EXPECT_TRUE(Shows(At(c.x, c.z), c.layer)) << "at " << c.x << ", " << c.z;
}

TEST_F(WindowedTerrain, OneLayerPerHalfAndNoWeightIsLayerZero) {
    // Left half layer 0, right half layer 1; then the same tile with a splat of no weight at all.
    auto& tile = Tile(Ground(Picture(2, 1, {255, 0, 0, 0, 0, 255, 0, 0})));
    Frames(1);
    EXPECT_TRUE(Shows(At(-5, 0), 0));
    EXPECT_TRUE(Shows(At(5, 0), 1));
    tile.SetSharedMaterial(Ground(Picture(2, 1, std::vector<std::uint8_t>(8, 0))));
    Frames(1);
    EXPECT_TRUE(Shows(At(-5, 0), 0));
    EXPECT_TRUE(Shows(At(5, 0), 0));
}

TEST_F(WindowedTerrain, LayerPicturesRepeatEveryLayerScaleMetresOfTheWorld) {
    // Layer 0's picture: a white stripe and a black one across X, repeated every 4 m.
    auto stripes = Picture(2, 1, {255, 255, 255, 255, 0, 0, 0, 255});
    Tile(Ground(Picture(1, 1, {255, 0, 0, 0}), stripes, 4));
    Frames(1);
    for (float x : {-7.0f, -3.0f, 1.0f, 5.0f}) { // the middles of the white stripes
        EXPECT_GT(At(x, 2).r, 150) << x;
        EXPECT_LT(At(x + 2, 2).r, 20) << x + 2;
    }
}

TEST_F(WindowedTerrain, WetGroundIsDarkerAndMirrorsTheSkyAtAGrazingAngle) {
    auto asphalt = std::make_shared<Material>("Asphalt");
    asphalt->SetMainColor({0.15f, 0.15f, 0.15f, 1});
    asphalt->SetFloat(Environment::kWetnessProperty, 1);
    Tile(asphalt, 120);
    sun->object().SetEuler({60, 0, 0}); // high behind the camera: no glint in view
    Environment& environment = renderer->environment();
    environment.skyColor = {0.5f, 0.6f, 0.8f, 1};
    environment.horizonColor = {0.85f, 0.85f, 0.9f, 1};
    // Looking straight down on it, and along it from a driver's height.
    auto below = [&] { return At(0, 0).r; };
    auto ahead = [&] {
        camera->orthographic = false;
        camera->object().SetPosition({0, 2, -40});
        camera->object().SetEuler({8, 0, 0});
        Frames(1);
        Rgb c = At(0, 0); // 40 m ahead
        camera->orthographic = true;
        camera->object().SetPosition({0, 30, 0});
        camera->object().SetEuler({90, 0, 0});
        return c.r + c.g + c.b;
    };
    Frames(1);
    int dryBelow = below(), dryAhead = ahead();
    environment.wetness = 1;
    Frames(1);
    int wetBelow = below(), wetAhead = ahead();
    EXPECT_LT(wetBelow, dryBelow - 10) << "water darkens what it soaks";
    EXPECT_GT(wetAhead, dryAhead + 150) << "and mirrors the sky where the road is seen at a low angle";
    environment.wetness = 0;
    Frames(1);
    EXPECT_EQ(below(), dryBelow) << "dry again";
    asphalt->SetFloat(Environment::kWetnessProperty, 0);
    environment.wetness = 1;
    Frames(1);
    EXPECT_EQ(below(), dryBelow) << "a surface that takes no wetness stays as it is";
}

TEST_F(WindowedTerrain, ACameraWithoutShadowsDrawsNoShadowMap) {
    Object& box = engine.CreateObject("Box");
    box.SetPosition({0, 2, 0});
    box.AddComponent<MeshRenderer>(shapes::Box({3, 3, 3}), std::make_shared<Material>("White"));
    Tile(Ground(Picture(1, 1, {255, 0, 0, 0})));
    sun->shadows = Light::Shadows::Soft;
    sun->object().SetEuler({60, 0, 0}); // the box's shadow falls towards +Z
    auto& gl = dynamic_cast<gl::GlRenderer&>(*renderer);
    Frames(1);
    std::size_t withShadows = gl.SceneDrawCalls();
    Rgb shaded = At(0, 2.5f);
    camera->shadows = false;
    Frames(1);
    std::size_t without = gl.SceneDrawCalls();
    Rgb unshaded = At(0, 2.5f);
    EXPECT_LT(without, withShadows);
    EXPECT_EQ(renderer->LastStats().shadowDrawCalls, 0u);
    EXPECT_GT(unshaded.r, shaded.r + 40) << "the box's shadow is gone with the map";
}

} // namespace
} // namespace test
