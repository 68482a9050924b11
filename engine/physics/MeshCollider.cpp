/*
 * Turns a triangle list into a static Bullet mesh shape and estimates its mass from its bounding
 * box. SetMesh checks the indices before storing them, so BuildShape can walk them in threes
 * later.
 */
#include "engine/physics/MeshCollider.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/physics/internal/BulletMath.h"

namespace engine {

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices) {
    if (indices.size() % 3 != 0)
        throw std::invalid_argument(
            fmt::format("mesh collider: {} indices do not make triangles", indices.size()));
    for (std::uint32_t index : indices)
        if (index >= vertices.size())
            throw std::invalid_argument(
                fmt::format("mesh collider: index {} beyond the {} vertices", index, vertices.size()));
    // Reached after both checks pass, so a throw leaves the previous mesh in place.
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const glm::vec3& scale) {
    if (indices_.empty()) return std::make_unique<btEmptyShape>();
    auto mesh = std::make_unique<btTriangleMesh>(true, false);
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3)
        mesh->addTriangle(physics::ToBt(vertices_.at(indices_[i]) * scale),
                          physics::ToBt(vertices_.at(indices_[i + 1]) * scale),
                          physics::ToBt(vertices_.at(indices_[i + 2]) * scale));
    auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    // Moving the pointer does not move the mesh, so the address the shape was given stays valid.
    mesh_ = std::move(mesh); // the world drops the old shape before it builds a new one
    return shape;
}

// Treats the mesh as a solid box around its scaled vertices, with inertia per unit of mass. A 2 x
// 3 x 6 box gives volume 36 and x inertia (9 + 36) / 12 = 3.75. Scaling before the min and max
// keeps the sides positive under a negative scale.
Collider::MassShare MeshCollider::Mass(const glm::vec3& scale) const {
    if (vertices_.empty()) return {};
    glm::vec3 lo = vertices_.front() * scale, hi = lo;
    for (const auto& v : vertices_) {
        lo = glm::min(lo, v * scale);
        hi = glm::max(hi, v * scale);
    }
    glm::vec3 s = hi - lo;
    return {s.x * s.y * s.z,
            glm::vec3(s.y * s.y + s.z * s.z, s.x * s.x + s.z * s.z, s.x * s.x + s.y * s.y) / 12.0f};
}

} // namespace engine
