#pragma once
// The table of ground kinds the wheels look up under them: by the physics material of the collider
// they stand on, or, on a terrain, by the texture painted under the wheel.
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/WheelHit.h"
#include "kits/vehicle/GroundMaterial.h"

namespace kits::vehicle {

// The painted textures of the active terrain as the wheels read them: one cell per splat entry over
// the terrain's extent.
class TerrainSplat {
public:
    TerrainSplat() = default;
    explicit TerrainSplat(engine::TerrainCollider* terrain);

    bool Empty() const { return !terrain_ || numTextures_ <= 0; }
    int AlphamapWidth() const { return width_; }
    int AlphamapHeight() const { return height_; }
    int NumTextures() const { return numTextures_; }
    // The highest texture layer with any weight at the world position; 0 when none has weight or the
    // position lies off the terrain.
    int TextureIndexAt(const glm::vec3& world) const;

private:
    engine::Ref<engine::TerrainCollider> terrain_;
    int width_ = 0;
    int height_ = 0;
    int numTextures_ = 0;
};

// The template the standard table's loose grounds throw up under the wheels; a scene registers it.
inline constexpr const char* kWheelDustTemplate = "Effects/WheelDust";

class GroundMaterials {
public:
    std::vector<GroundMaterial> frictions;
    bool useTerrainSplatMapForGroundFrictions = false;
    std::shared_ptr<const engine::PhysicMaterial> terrainPhysicMaterial;

    // The entry for what the wheel stands on; 0 when it stands on nothing the table names.
    int IndexFor(const engine::WheelHit& hit, bool grounded, const glm::vec3& wheelPosition,
                 const TerrainSplat& splat) const;
    // Entry `index`, or a neutral entry when the table is empty or the index is outside it.
    const GroundMaterial& Entry(int index) const;

    // The physics material of the entry named `name` (its material's name); null when none is.
    std::shared_ptr<const engine::PhysicMaterial> MaterialNamed(std::string_view name) const;

    // A table of asphalt (the default material, no dust), grass, sand and dirt (dusty) for scenes that
    // bring none. Dirt grips like the road: it is the packed earth a truck may drive on for long.
    static std::shared_ptr<const GroundMaterials> Standard();
};

} // namespace kits::vehicle
