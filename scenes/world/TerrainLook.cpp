#include "scenes/world/TerrainLook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/render/TerrainMaterial.h"
#include "game/world/terrain/TerrainNoise.h"

namespace scenes::world {

namespace {
constexpr int kDetailSide = 64;

float hash(int x, int y, std::uint32_t seed) {
    return game::terrain::LatticeValue(x, y, seed);
}

// Smooth noise repeating every kDetailSide pixels, so the pictures tile without seams.
float tilingNoise(float x, float y, int period, std::uint32_t seed) {
    return game::terrain::TilingValueNoise(x, y, static_cast<float>(kDetailSide) / static_cast<float>(period), period,
                                           seed);
}

// Brightness 0..1 of each kind's detail at pixel (x, y); the layer colour tints it.
float detail(int layer, int x, int y) {
    auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    switch (layer) {
    case 0: // asphalt: fine grit with a few pale stones
        return 0.78f + 0.14f * hash(x, y, 1) + (hash(x, y, 2) > 0.97f ? 0.12f : 0.0f);
    case 1: // grass: tufts, blades streaked along one way
        return 0.7f + 0.18f * tilingNoise(fx, fy, 8, 3) + 0.14f * hash(x, y / 3, 4);
    case 2: { // sand: ripples, their crests bent by the wind
        float warp = 4 * tilingNoise(fx, fy, 4, 5);
        float ripple = 0.5f + 0.5f * std::sin((fy + warp) * 2 * 3.14159265f * 8 / kDetailSide);
        return 0.8f + 0.12f * ripple + 0.06f * hash(x, y, 6);
    }
    default: // snow: soft drifts and a little sparkle
        return 0.9f + 0.07f * tilingNoise(fx, fy, 4, 7) + (hash(x, y, 8) > 0.985f ? 0.03f : 0.0f);
    }
}

std::shared_ptr<engine::Texture> makeDetail(int layer) {
    static constexpr std::array<const char*, 4> kNames = {"AsphaltGrit", "GrassDetail", "SandRipples", "SnowDetail"};
    std::vector<std::uint8_t> rgba;
    rgba.reserve(kDetailSide * kDetailSide * 4);
    for (int y = 0; y < kDetailSide; ++y)
        for (int x = 0; x < kDetailSide; ++x) {
            auto v = static_cast<std::uint8_t>(std::clamp(detail(layer, x, y), 0.0f, 1.0f) * 255 + 0.5f);
            rgba.insert(rgba.end(), {v, v, v, 255});
        }
    return engine::Texture::Make(kNames.at(static_cast<std::size_t>(layer)), kDetailSide, kDetailSide,
                                 std::move(rgba));
}
} // namespace

const std::shared_ptr<engine::Texture>& GroundDetail(int layer) {
    static const std::array<std::shared_ptr<engine::Texture>, 4> kDetails = {makeDetail(0), makeDetail(1),
                                                                              makeDetail(2), makeDetail(3)};
    return kDetails.at(static_cast<std::size_t>(layer));
}

std::shared_ptr<engine::Texture> SplatPicture(std::string name, int width, int height, std::span<const float> weights) {
    if (weights.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        throw std::invalid_argument("a splat picture needs four weights a cell");
    std::vector<std::uint8_t> rgba(weights.size());
    std::transform(weights.begin(), weights.end(), rgba.begin(), [](float w) {
        return static_cast<std::uint8_t>(std::clamp(w, 0.0f, 1.0f) * 255 + 0.5f);
    });
    return engine::Texture::Make(std::move(name), width, height, std::move(rgba));
}

std::shared_ptr<engine::Material> TerrainMaterial(std::string name, std::shared_ptr<engine::Texture> splat,
                                                  const game::WorldGround& ground) {
    // Asphalt shines in the rain, grass and sand darken less, snow stays as it is.
    static constexpr std::array<float, engine::terrain::kLayers> kWetness = {1.0f, 0.5f, 0.6f, 0.0f};
    std::array<engine::terrain::Layer, engine::terrain::kLayers> layers;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const glm::vec3& tint = ground.tints.at(i);
        layers.at(i) = {{tint.r, tint.g, tint.b, 1}, GroundDetail(static_cast<int>(i)), kWetness.at(i)};
    }
    auto m = engine::terrain::MakeMaterial(std::move(name), std::move(splat), layers);
    // Drawn plain where terrains are not drawn in layers: the colour of the ground's main kind.
    const glm::vec3& main = ground.tints.at(static_cast<std::size_t>(ground.kind));
    m->SetMainColor({main.r, main.g, main.b, 1});
    return m;
}

} // namespace scenes::world
