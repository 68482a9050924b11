/*
 * Appends parts to one growing mesh and cuts its index list into submeshes; `Finish` hands the
 * mesh over and ends the assembly's use.
 */
#include "kits/traffic/MeshAssembly.h"

namespace kits::traffic {

MeshAssembly::MeshAssembly(std::string name) : mesh_(std::make_shared<engine::Mesh>()) {
    mesh_->name = std::move(name);
}

void MeshAssembly::Add(const engine::Mesh& part, const glm::vec3& at, const glm::quat& turn) {
    engine::Mesh& mesh = *mesh_;
    // A part's indices count from its own first vertex, so they are shifted by the vertices
    // already present.
    auto base = static_cast<std::uint32_t>(mesh.positions.size());
    bool normals = part.normals.size() == part.positions.size();
    bool uvs = part.uvs.size() == part.positions.size();
    for (std::size_t i = 0; i < part.positions.size(); ++i) {
        mesh.positions.push_back(at + turn * part.positions[i]);
        mesh.normals.push_back(normals ? turn * part.normals[i] : glm::vec3(0, 1, 0));
        mesh.uvs.push_back(uvs ? part.uvs[i] : glm::vec2(0.0f));
    }
    for (std::uint32_t index : part.indices)
        mesh.indices.push_back(base + index);
}

void MeshAssembly::NextSubMesh() {
    auto end = static_cast<std::uint32_t>(mesh_->indices.size());
    mesh_->submeshes.push_back({subMeshStart_, end - subMeshStart_});
    subMeshStart_ = end;
}

std::shared_ptr<engine::Mesh> MeshAssembly::Finish() {
    // Closes the last open submesh; without any `NextSubMesh` call the list stays empty.
    if (!mesh_->submeshes.empty() || subMeshStart_ > 0) NextSubMesh();
    mesh_->Changed();
    // The move leaves `mesh_` null, so nothing may be added afterwards.
    return std::move(mesh_);
}

} // namespace kits::traffic
