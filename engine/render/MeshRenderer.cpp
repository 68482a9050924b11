/*
 * Manages a renderer's material slots and places its mesh bounds in the world. Two lists run in
 * parallel, the materials and a flag telling whether each is this renderer's own copy, so they
 * must be resized together.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : mesh_(std::move(mesh)) {
    // A null material adds no slot at all.
    if (material) SetSharedMaterial(std::move(material));
}

std::shared_ptr<Material> MeshRenderer::SharedMaterial(std::size_t index) const {
    return index < materials_.size() ? materials_[index] : nullptr;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material, std::size_t index) {
    if (index >= materials_.size()) {
        // Skipped slots stay null: setting index 2 on an empty list leaves 0 and 1 null.
        materials_.resize(index + 1);
        owned_.resize(index + 1, false);
    }
    materials_[index] = std::move(material);
    owned_[index] = false;
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> MeshRenderer::OwnMaterial(std::size_t index) {
    if (HasOwnMaterial(index)) return materials_[index];
    auto shared = SharedMaterial(index);
    auto own = shared ? shared->Clone() : std::make_shared<Material>();
    SetSharedMaterial(own, index);
    // Must follow SetSharedMaterial, which clears the flag; without it the next call would clone
    // again.
    owned_[index] = true;
    return own;
}

bool MeshRenderer::HasOwnMaterial(std::size_t index) const {
    return index < owned_.size() && owned_[index];
}

const Material* MeshRenderer::MaterialForSubMesh(std::size_t submesh) const {
    if (materials_.empty()) return nullptr;
    // With two slots, submesh 5 uses slot 1. The result may be null if that slot is.
    return materials_[std::min(submesh, materials_.size() - 1)].get();
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh_) return {};
    // Uses the bounds from the mesh's last Changed().
    return mesh_->LocalBounds().Transformed(object().WorldMatrix());
}

} // namespace engine
