#pragma once
// Layer masks: bit n stands for object layer n (0..31). Cameras draw only the layers in their mask.
#include <cstdint>
#include <initializer_list>

namespace engine {

inline constexpr std::uint32_t kEveryLayer = 0xffffffffu;
inline constexpr int kLayerCount = 32;

// The mask bit of a layer; layers outside 0..31 have none, so no mask ever contains them.
constexpr std::uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < kLayerCount ? (1u << layer) : 0u;
}

constexpr bool MaskContains(std::uint32_t mask, int layer) {
    return (mask & LayerBit(layer)) != 0;
}

constexpr std::uint32_t MaskOf(std::initializer_list<int> layers) {
    std::uint32_t mask = 0;
    for (int layer : layers)
        mask |= LayerBit(layer);
    return mask;
}

} // namespace engine
