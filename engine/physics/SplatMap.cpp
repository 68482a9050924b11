/*
 * Stores layer weights in one flat array, which offset addresses for reads and writes alike, so a
 * bad cell throws before the array is touched.
 */
#include "engine/physics/SplatMap.h"

#include <stdexcept>

#include <fmt/format.h>

namespace engine {

SplatMap::SplatMap(int width, int height, int layers, std::vector<float> weights)
    : width_(width), height_(height), layers_(layers), weights_(std::move(weights)) {
    // The size is read from weights_ because the parameter has already been moved from.
    if (width <= 0 || height <= 0 || layers <= 0 ||
        weights_.size() != static_cast<std::size_t>(width) * height * layers)
        throw std::invalid_argument(
            fmt::format("splat map {}x{} with {} layers needs {} weights, got {}", width, height, layers,
                        static_cast<long long>(width) * height * layers, weights_.size()));
}

std::size_t SplatMap::offset(int x, int z) const {
    if (x < 0 || x >= width_ || z < 0 || z >= height_)
        throw std::out_of_range(
            fmt::format("splat cell ({}, {}) outside the {}x{} map", x, z, width_, height_));
    // On a map 4 wide with 3 layers, cell (2, 1) starts at (1 * 4 + 2) * 3 = 18.
    return (static_cast<std::size_t>(z) * width_ + x) * layers_;
}

std::span<const float> SplatMap::Cell(int x, int z) const {
    // The span points into weights_, so it must not outlive the map.
    return std::span<const float>(weights_).subspan(offset(x, z), static_cast<std::size_t>(layers_));
}

void SplatMap::SetWeight(int x, int z, int layer, float weight) {
    // Without this check, a layer too high would land in the next cell's weights.
    if (layer < 0 || layer >= layers_)
        throw std::out_of_range(fmt::format("splat layer {} outside 0 to {}", layer, layers_ - 1));
    weights_.at(offset(x, z) + static_cast<std::size_t>(layer)) = weight;
}

int SplatMap::Dominant(int x, int z) const {
    auto cell = Cell(x, z);
    int best = -1;
    float bestWeight = 0.0f;
    // Weights 0.4, 0.4, 0.2 give layer 1, as an equal weight replaces the earlier one.
    for (std::size_t i = 0; i < cell.size(); ++i)
        if (cell[i] > 0.0f && cell[i] >= bestWeight) {
            best = static_cast<int>(i);
            bestWeight = cell[i];
        }
    return best;
}

} // namespace engine
