#pragma once
// The properties of a terrain material (shader "Terrain"): up to four ground layers blended by a
// splat picture laid over the whole terrain.
//   "_SplatMap"    picture over the terrain's uv (0..1); pixel (x, z) is row z, column x, and its
//                  red, green, blue and alpha are the weights of layers 0 to 3 there.
//   "_Layer<i>Map" a detail picture repeated over the ground (optional: plain colour without it).
//   "_Layer<i>Color" the colour the layer's picture is multiplied by.
//   "_LayerScale"  metres one repeat of the detail pictures covers, along world X and Z (default 8).
// Weights need not add up to one; they are normalised where they are drawn, and a texel with no
// weight shows layer 0.
#include <array>
#include <string_view>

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

} // namespace engine::terrain
