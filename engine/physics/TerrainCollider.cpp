/*
 * Holds a grid of heights and a splat map over the same ground. SetHeights checks and stores the
 * grid, then reports the change; BuildShape and ShapeCentre both work from the stored sizes and
 * height range, so the grid's first corner lies at the object's x and z origin. Texture lookups go
 * from a world point through SplatCellAt to the splat map.
 */
#include "engine/physics/TerrainCollider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "engine/physics/internal/BulletMath.h"

namespace engine {

void TerrainCollider::SetHeights(int columns, int rows, std::vector<float> heights, glm::vec2 cellSize) {
    // All checks come before the first assignment, so a rejected grid leaves the old terrain
    // unchanged.
    if (columns < 2 || rows < 2 || heights.size() != static_cast<std::size_t>(columns) * rows)
        throw std::invalid_argument(
            fmt::format("terrain: a {}x{} grid needs at least 2x2 and {} heights, got {}", columns, rows,
                        static_cast<long long>(columns) * rows, heights.size()));
    if (!(cellSize.x > 0.0f) || !(cellSize.y > 0.0f))
        throw std::invalid_argument("terrain: cell size must be positive");
    if (std::any_of(heights.begin(), heights.end(), [](float h) { return !std::isfinite(h); }))
        throw std::invalid_argument("terrain: heights must be finite");
    auto [lo, hi] = std::minmax_element(heights.begin(), heights.end());
    minHeight_ = *lo;
    maxHeight_ = *hi;
    columns_ = columns;
    rows_ = rows;
    cellSize_ = cellSize;
    heights_ = std::move(heights);
    ShapeChanged();
}

glm::vec2 TerrainCollider::Size() const {
    // Cells lie between samples: 101 columns at 2 m span 200 m, and an unset grid has size 0.
    return {static_cast<float>(std::max(columns_ - 1, 0)) * cellSize_.x,
            static_cast<float>(std::max(rows_ - 1, 0)) * cellSize_.y};
}

std::unique_ptr<btCollisionShape> TerrainCollider::BuildShape(const glm::vec3& /*scale*/) {
    if (heights_.empty()) return std::make_unique<btEmptyShape>();
    // Bullet keeps this pointer and does not copy the heights, so heights_ must stay in place
    // while the shape is used. The 1 makes y the up axis.
    auto shape = std::make_unique<btHeightfieldTerrainShape>(columns_, rows_, heights_.data(), minHeight_,
                                                             maxHeight_, 1, false);
    shape->setLocalScaling(btVector3(cellSize_.x, 1.0f, cellSize_.y));
    return shape;
}

glm::vec3 TerrainCollider::ShapeCentre() const {
    // Bullet centres a height field on its bounds.
    glm::vec2 size = Size();
    // Heights from 10 to 50 put the centre at y = 30, which keeps each sample at its given height.
    return {size.x * 0.5f, (minHeight_ + maxHeight_) * 0.5f, size.y * 0.5f};
}

Collider::MassShare TerrainCollider::Mass(const glm::vec3& /*scale*/) const {
    return {}; // terrain is scenery
}

bool TerrainCollider::SplatCellAt(const glm::vec3& world, int& x, int& z) const {
    glm::vec2 size = Size();
    // On false, x and z are left unset, so callers may read them only after true.
    if (splat_.Empty() || size.x <= 0.0f || size.y <= 0.0f) return false;
    glm::vec3 local = object().InverseTransformPoint(world);
    if (local.x < 0.0f || local.z < 0.0f || local.x > size.x || local.z > size.y) return false;
    // The splat map has its own resolution: with 50 cells over 200 m, x = 30 gives 7.5 and so cell
    // 7. The far edge, x = 200, gives 50 and is clamped to 49.
    x = std::min(static_cast<int>(local.x / size.x * static_cast<float>(splat_.Width())), splat_.Width() - 1);
    z = std::min(static_cast<int>(local.z / size.y * static_cast<float>(splat_.Height())),
                 splat_.Height() - 1);
    return true;
}

int TerrainCollider::DominantTextureAt(const glm::vec3& world) const {
    int x, z;
    return SplatCellAt(world, x, z) ? splat_.Dominant(x, z) : -1;
}

std::span<const float> TerrainCollider::TextureWeightsAt(const glm::vec3& world) const {
    int x, z;
    // Outside the terrain the span is empty, so callers must check its size before indexing.
    return SplatCellAt(world, x, z) ? splat_.Cell(x, z) : std::span<const float>{};
}

} // namespace engine
