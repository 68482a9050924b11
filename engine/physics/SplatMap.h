#pragma once
// Texture weights per cell of a terrain (row z, column x, texture layer), as painted on the terrain.
// The wheels read the ground kind under them from it.
#include <span>
#include <vector>

namespace engine {

class SplatMap {
public:
    SplatMap() = default;
    // `weights` holds width × height × layers values, layer fastest, then x, then z.
    // Throws std::invalid_argument when the sizes do not match.
    SplatMap(int width, int height, int layers, std::vector<float> weights);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Layers() const { return layers_; }
    bool Empty() const { return weights_.empty(); }

    // The weights of cell (x, z); throws std::out_of_range outside the map.
    std::span<const float> Cell(int x, int z) const;
    void SetWeight(int x, int z, int layer, float weight);
    // The layer with the largest weight in the cell (ties go to the higher layer); -1 if all are 0.
    int Dominant(int x, int z) const;

private:
    std::size_t offset(int x, int z) const;
    int width_ = 0;
    int height_ = 0;
    int layers_ = 0;
    std::vector<float> weights_;
};

} // namespace engine
