#include "kits/vehicle/GroundMaterials.h"

#include <cmath>

#include "engine/physics/Collider.h"

namespace kits::vehicle {

TerrainSplat::TerrainSplat(engine::TerrainCollider* terrain) : terrain_(terrain) {
    if (!terrain || terrain->Splat().Empty()) return;
    const engine::SplatMap& map = terrain->Splat();
    width_ = map.Width();
    height_ = map.Height();
    numTextures_ = map.Layers();
}

int TerrainSplat::TextureIndexAt(const glm::vec3& world) const {
    engine::TerrainCollider* terrain = terrain_.get();
    if (!terrain || numTextures_ <= 0) return 0;
    return TextureIndexOn(*terrain, world);
}

int TerrainSplat::TextureIndexOn(const engine::TerrainCollider& terrain, const glm::vec3& world) {
    const engine::SplatMap& map = terrain.Splat();
    if (map.Empty()) return 0;
    glm::vec3 origin = terrain.object().Position();
    glm::vec2 size = terrain.Size();
    float fx = (world.x - origin.x) / size.x * static_cast<float>(map.Width());
    float fz = (world.z - origin.z) / size.y * static_cast<float>(map.Height());
    // A wheel just off the painted area reads as unpainted rather than as an error.
    if (!(fx >= 0.0f && fz >= 0.0f)) return 0;
    int x = static_cast<int>(fx), z = static_cast<int>(fz);
    if (x >= map.Width() || z >= map.Height()) return 0;
    auto weights = map.Cell(x, z);
    int index = 0;
    for (int layer = 0; layer < map.Layers(); ++layer)
        if (weights[static_cast<std::size_t>(layer)] > 0.0f) index = layer;
    return index;
}

int GroundMaterials::IndexFor(const engine::WheelHit& hit, bool grounded, const glm::vec3& wheelPosition) const {
    if (!grounded || !hit.collider) return 0;
    const engine::PhysicMaterial* material = hit.collider->SharedMaterial().get();
    int found = -1;
    for (std::size_t i = 0; i < frictions.size(); ++i)
        if (frictions.at(i).material.get() == material) found = static_cast<int>(i);
    if (found >= 0) return found;
    if (useTerrainSplatMapForGroundFrictions && terrainPhysicMaterial &&
        material == terrainPhysicMaterial.get())
        if (const auto* terrain = dynamic_cast<const engine::TerrainCollider*>(hit.collider))
            return TerrainSplat::TextureIndexOn(*terrain, wheelPosition);
    return 0;
}

const GroundMaterial& GroundMaterials::Entry(int index) const {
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
        table->frictions = {
            {nullptr, 1.0f, 1.0f, 0.25f, 1.0f, "", "Skid Asphalt"},
            {grass, 0.7f, 0.7f, 0.2f, 8.0f, kWheelDustTemplate, "Skid Grass"},
            {sand, 0.55f, 0.6f, 0.15f, 20.0f, kWheelDustTemplate, "Skid Sand"},
            {snow, 0.4f, 0.35f, 0.12f, 12.0f, kSnowSprayTemplate, "Skid Grass"},
            {dirt, 1.0f, 1.0f, 0.25f, 1.0f, kWheelDustTemplate, "Skid Sand"},
        };
        table->terrainPhysicMaterial =
            std::make_shared<engine::PhysicMaterial>(engine::PhysicMaterial{"Terrain", 0.6f, 0.0f});
        table->useTerrainSplatMapForGroundFrictions = true;
        return std::shared_ptr<const GroundMaterials>(table);
    }();
    return kStandard;
}

} // namespace kits::vehicle
