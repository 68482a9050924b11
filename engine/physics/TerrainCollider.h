#pragma once
// A height field terrain: a grid of heights (metres, relative to the object) spaced `CellSize` apart,
// with the object's origin at the grid's first corner and the grid running along +X and +Z. It may
// carry a splat map of painted textures that the wheels read as ground kinds.
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/SplatMap.h"

namespace engine {

class TerrainCollider : public Collider {
public:
    TerrainCollider() = default;

    // `heights` holds columns × rows values, x fastest. Throws std::invalid_argument when the grid is
    // smaller than 2 × 2, the count does not match, or a height is not finite.
    void SetHeights(int columns, int rows, std::vector<float> heights, glm::vec2 cellSize);
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    glm::vec2 CellSize() const { return cellSize_; }
    // The extent of the grid along X and Z.
    glm::vec2 Size() const;

    void SetSplatMap(SplatMap map) { splat_ = std::move(map); }
    const SplatMap& Splat() const { return splat_; }
    // Splat map cell under a world point; false when there is no map or the point is off the terrain.
    bool SplatCellAt(const glm::vec3& world, int& x, int& z) const;
    // The texture layer with the largest weight under a world point; -1 off the terrain or without a map.
    int DominantTextureAt(const glm::vec3& world) const;
    // All layer weights under a world point (empty off the terrain or without a map).
    std::span<const float> TextureWeightsAt(const glm::vec3& world) const;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) override;
    glm::vec3 ShapeCentre() const override;
    MassShare Mass(const glm::vec3& scale) const override;

private:
    int columns_ = 0;
    int rows_ = 0;
    glm::vec2 cellSize_{1.0f};
    float minHeight_ = 0.0f;
    float maxHeight_ = 0.0f;
    std::vector<float> heights_; // the shape reads them in place
    SplatMap splat_;
};

} // namespace engine
