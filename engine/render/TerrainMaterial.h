#pragma once
// The properties of a terrain material (shader "Terrain"): up to four ground layers blended by a
// splat picture laid over the whole terrain.
//   "_SplatMap"    picture over the terrain's uv (0..1); pixel (x, z) is row z, column x, and its
//                  red, green, blue and alpha are the weights of layers 0 to 3 there.
//   "_Layer<i>Map" a detail picture repeated over the ground (optional: plain colour without it).
//   "_Layer<i>Color" the colour the layer's picture is multiplied by.
//   "_LayerScale"  metres one repeat of the detail pictures covers, along world X and Z (default 8).
//   "_Layer<i>Wetness" how wet the layer looks in the rain, 0 (snow) … 1 (asphalt); optional, the
//                  material's "_Wetness" (or the renderer's default) when missing.
// Weights need not add up to one; they are normalised where they are drawn, and a texel with no
// weight shows layer 0.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/Material.h"

namespace engine::terrain {

inline constexpr std::string_view kShader = "Terrain";
inline constexpr std::string_view kSplatMap = "_SplatMap";
inline constexpr std::string_view kLayerScale = "_LayerScale";
inline constexpr float kDefaultLayerScale = 8.0f;
inline constexpr int kLayers = 4;
inline constexpr std::array<std::string_view, kLayers> kLayerMaps = {"_Layer0Map", "_Layer1Map", "_Layer2Map",
                                                                     "_Layer3Map"};
inline constexpr std::array<std::string_view, kLayers> kLayerColors = {"_Layer0Color", "_Layer1Color",
                                                                       "_Layer2Color", "_Layer3Color"};
inline constexpr std::array<std::string_view, kLayers> kLayerWetness = {"_Layer0Wetness", "_Layer1Wetness",
                                                                        "_Layer2Wetness", "_Layer3Wetness"};

// One ground layer: its colour, its detail picture (none: the plain colour) and, when set (0..1), how
// wet it looks in the rain.
struct Layer {
    Color color = colors::White;
    std::shared_ptr<Texture> map;
    float wetness = -1;
};

// A terrain material over `splat`, which it marks to be sampled clamped (a splat picture lies once over
// its tile, so its edges must not wrap round).
inline std::shared_ptr<Material> MakeMaterial(std::string name, std::shared_ptr<Texture> splat,
                                              const std::array<Layer, kLayers>& layers,
                                              float layerScale = kDefaultLayerScale) {
    auto material = std::make_shared<Material>(std::move(name), std::string(kShader));
    if (splat) splat->wrap = Texture::Wrap::Clamp;
    material->SetTexture(kSplatMap, std::move(splat));
    material->SetFloat(kLayerScale, layerScale);
    for (int i = 0; i < kLayers; ++i) {
        const Layer& layer = layers.at(std::size_t(i));
        material->SetColor(kLayerColors.at(std::size_t(i)), layer.color);
        material->SetTexture(kLayerMaps.at(std::size_t(i)), layer.map);
        if (layer.wetness >= 0) material->SetFloat(kLayerWetness.at(std::size_t(i)), layer.wetness);
    }
    return material;
}

} // namespace engine::terrain
