#pragma once
// A triangle mesh for static scenery (roads, buildings). It collides with the convex shapes of bodies,
// not with other meshes or terrain, so keep it off moving bodies.
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

class btTriangleMesh;

namespace engine {

class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    // Three indices per triangle into `vertices` (object space). Throws std::invalid_argument when an
    // index is out of range or the count is not a multiple of three.
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices);
    std::size_t TriangleCount() const { return indices_.size() / 3; }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) override;
    MassShare Mass(const glm::vec3& scale) const override;

private:
    std::vector<glm::vec3> vertices_;
    std::vector<std::uint32_t> indices_;
    std::unique_ptr<btTriangleMesh> mesh_; // the shape refers to it
};

} // namespace engine
