#pragma once
// The table of ground kinds the wheels look up under them: by the physics material of the collider
// they stand on, or, on a terrain, by the texture painted under the wheel.
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/WheelHit.h"
#include "kits/vehicle/GroundMaterial.h"

namespace kits::vehicle {

// The templates the standard table's loose grounds throw up under the wheels; a scene registers them.
inline constexpr const char* kWheelDustTemplate = "Effects/WheelDust";
inline constexpr const char* kSnowSprayTemplate = "Effects/SnowSpray";

class GroundMaterials {
public:
    std::vector<GroundMaterial> frictions;
    bool useTerrainSplatMapForGroundFrictions = false;
    std::shared_ptr<const engine::PhysicMaterial> terrainPhysicMaterial;

    // The entry for what the wheel stands on; 0 when it stands on nothing the table names. On a
    // terrain of the terrain material it is the splat layer painted under the wheel on the terrain the
    // wheel hit, so each of many terrains is read for itself.
    int IndexFor(const engine::WheelHit& hit, bool grounded, const glm::vec3& wheelPosition) const;
    // Entry `index`, or a neutral entry when the table is empty or the index is outside it.
    const GroundMaterial& Entry(int index) const;

    // The physics material of the entry named `name` (its material's name); null when none is.
    std::shared_ptr<const engine::PhysicMaterial> MaterialNamed(std::string_view name) const;

    // A table for scenes that bring none: asphalt (the default material, no dust), grass, sand (dusty),
    // snow (slippery, throwing snow) — the four layers a terrain paints, in that order — and dirt,
    // matched by its material alone, which grips like the road: the packed earth a truck may drive on
    // for long. Terrains of the "Terrain" material are read by their splat.
    static std::shared_ptr<const GroundMaterials> Standard();
};

} // namespace kits::vehicle
