/*
 * Turns a wheel contact into an index into the ground table, which callers then exchange for the
 * entry itself. Lookup goes by the identity of the collider's material first and by painted
 * terrain texture second, with entry 0 as the fallback. A shared standard table is built on first
 * use, and its row order doubles as the terrain layer order.
 */
#include "kits/vehicle/GroundMaterials.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/TerrainCollider.h"

namespace kits::vehicle {

namespace {
// The highest texture layer with any weight painted under `world` on `terrain`; 0 when none has
// weight or the wheel stands just off the painted area, which reads as unpainted, not as an error.
int paintedLayerUnder(const engine::TerrainCollider& terrain, const glm::vec3& world) {
    auto weights = terrain.TextureWeightsAt(world);
    int index = 0;
    // Later layers override earlier ones whatever their share: weights 0.9, 0.1, 0, 0 give layer
    // 1.
    for (std::size_t layer = 0; layer < weights.size(); ++layer)
        if (weights[layer] > 0.0f) index = static_cast<int>(layer);
    return index;
}
} // namespace

int GroundMaterials::IndexFor(const engine::WheelHit& hit, bool grounded, const glm::vec3& wheelPosition) const {
    if (!grounded || !hit.collider) return 0;
    const engine::PhysicMaterial* material = hit.collider->SharedMaterial().get();
    int found = -1;
    // Pointers are compared, not names, so an equal-looking copy does not match. A collider
    // without a material matches a row whose material is null, and the last of duplicate rows
    // wins.
    for (std::size_t i = 0; i < frictions.size(); ++i)
        if (frictions.at(i).material.get() == material) found = static_cast<int>(i);
    // A material listed in the table takes precedence over the painted texture.
    if (found >= 0) return found;
    if (useTerrainSplatMapForGroundFrictions && terrainPhysicMaterial &&
        material == terrainPhysicMaterial.get())
        if (const auto* terrain = dynamic_cast<const engine::TerrainCollider*>(hit.collider))
            return paintedLayerUnder(*terrain, wheelPosition);
    return 0;
}

const GroundMaterial& GroundMaterials::Entry(int index) const {
    // Static, so the returned reference stays valid after the call.
    static const GroundMaterial kNeutral;
    if (index < 0 || static_cast<std::size_t>(index) >= frictions.size()) return kNeutral;
    return frictions.at(static_cast<std::size_t>(index));
}

std::shared_ptr<const engine::PhysicMaterial> GroundMaterials::MaterialNamed(std::string_view name) const {
    for (const GroundMaterial& ground : frictions)
        if (ground.material && ground.material->name == name) return ground.material;
    return nullptr;
}

std::shared_ptr<const GroundMaterials> GroundMaterials::Standard() {
    // Built once and never changed, so every vehicle compares against the same material objects.
    static const std::shared_ptr<const GroundMaterials> kStandard = [] {
        auto table = std::make_shared<GroundMaterials>();
        auto grass = std::make_shared<engine::PhysicMaterial>(engine::PhysicMaterial{"Grass", 0.5f, 0.0f});
        auto sand = std::make_shared<engine::PhysicMaterial>(engine::PhysicMaterial{"Sand", 0.4f, 0.0f});
        auto snow = std::make_shared<engine::PhysicMaterial>(engine::PhysicMaterial{"Snow", 0.2f, 0.0f});
        auto dirt = std::make_shared<engine::PhysicMaterial>(engine::PhysicMaterial{"Dirt", 0.6f, 0.0f});
        // Keep the first four rows in place, since painted layers select them by position; dirt
        // comes after them and is reached by its material.
        table->frictions = {
            {nullptr, 1.0f, 1.0f, 0.25f, 1.0f, "", "Skid Asphalt"},
            {grass, 0.7f, 0.7f, 0.2f, 8.0f, kWheelDustTemplate, "Skid Grass"},
            {sand, 0.55f, 0.6f, 0.15f, 20.0f, kWheelDustTemplate, "Skid Sand"},
            {snow, 0.4f, 0.35f, 0.12f, 12.0f, kSnowSprayTemplate, "Skid Grass"},
            {dirt, 1.0f, 1.0f, 0.25f, 1.0f, kWheelDustTemplate, "Skid Sand"},
        };
        // This material has no row of its own; with one, the lookup would stop there and never
        // read the paint.
        table->terrainPhysicMaterial =
            std::make_shared<engine::PhysicMaterial>(engine::PhysicMaterial{"Terrain", 0.6f, 0.0f});
        table->useTerrainSplatMapForGroundFrictions = true;
        return std::shared_ptr<const GroundMaterials>(table);
    }();
    return kStandard;
}

} // namespace kits::vehicle
