#pragma once
// Puts a simple model together from the engine's shape meshes: each part is placed, turned and added
// to the current submesh, so a whole car body is one mesh drawn with one call per material.
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Mesh.h"

namespace kits::traffic {

class MeshAssembly {
public:
    explicit MeshAssembly(std::string name);

    void Add(const engine::Mesh& part, const glm::vec3& at,
             const glm::quat& turn = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Parts added from now on are drawn with the next material.
    void NextSubMesh();
    std::shared_ptr<engine::Mesh> Finish();

private:
    std::shared_ptr<engine::Mesh> mesh_;
    std::uint32_t subMeshStart_ = 0;
};

} // namespace kits::traffic
