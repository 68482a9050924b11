#pragma once
// Draws a mesh at its object's place with one material per submesh. Materials are shared unless the
// renderer asked for its own copy (OwnMaterial), so a colour set on a shared material shows on every
// renderer using it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = nullptr);

    bool castShadows = true;
    bool receiveShadows = true;

    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    // Slot `index` (0 for the first); nullptr when the renderer has fewer slots.
    std::shared_ptr<Material> SharedMaterial(std::size_t index = 0) const;
    // Puts `material` in slot `index`, growing the slot list as needed; the slot is shared again.
    void SetSharedMaterial(std::shared_ptr<Material> material, std::size_t index = 0);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // This renderer's own copy of slot `index`, cloned from the shared material the first time (a
    // default material when the slot is empty); later changes to it show on this renderer only.
    std::shared_ptr<Material> OwnMaterial(std::size_t index = 0);
    bool HasOwnMaterial(std::size_t index = 0) const;

    // The material a submesh is drawn with: its own slot, or the last slot when there are fewer.
    const Material* MaterialForSubMesh(std::size_t submesh) const;
    // Draw calls for one view: one per submesh; none without a mesh.
    std::size_t DrawCallCount() const { return mesh_ ? mesh_->SubMeshCount() : 0; }
    // The mesh bounds moved into the world (empty without a mesh).
    Bounds WorldBounds() const;

private:
    std::shared_ptr<Mesh> mesh_;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;
};

} // namespace engine
