#include "scenes/world/RoadGeometry.h"

#include "engine/core/Engine.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "game/world/WorldLayoutGeometry.h"
#include "kits/vehicle/GroundMaterials.h"
#include "scenes/templates/TruckTemplatesParts.h"
#include "scenes/world/WorldLayers.h"

namespace scenes::world {

std::shared_ptr<engine::Mesh> RoadMesh(const game::WorldLink& link, std::size_t piece, float width) {
    const game::WorldPiece& p = link.pieces.at(piece);
    auto line = game::geometry::CentreLine(link.points, p.firstPoint, p.lastPoint);
    // Where the road runs onto a country's ground the two would lie in one plane and flicker.
    for (auto& point : line)
        point.y += kRoadLift;
    auto mesh = engine::shapes::Ribbon(line, width, {0, 1, 0}, kMetresPerTextureRepeat);
    mesh->name = p.name;
    return mesh;
}

engine::MeshCollider& AddRoadCollider(engine::Object& object, const engine::Mesh& mesh) {
    auto& collider = object.AddComponent<engine::MeshCollider>();
    collider.SetMesh(mesh.positions, mesh.indices);
    return collider;
}

engine::Object& BuildGround(engine::Object& parent, const game::WorldCountry& country) {
    static const auto kEarth = parts::Paint("Ground", {0.42f, 0.47f, 0.33f, 1});
    engine::Object& ground = parent.Owner().CreateObject("Ground", &parent);
    ground.SetLayer(kGroundLayer);
    ground.SetPosition(country.centre - glm::vec3(country.width / 2, 0, country.depth / 2));
    // The height field's origin is its corner; the plane is centred, so it is moved to match.
    auto plane = engine::shapes::Plane(country.width, country.depth, 8, 8);
    for (auto& p : plane->positions)
        p += glm::vec3(country.width / 2, 0, country.depth / 2);
    plane->name = country.name + "Ground";
    plane->Changed();
    ground.AddComponent<engine::MeshRenderer>(plane, kEarth);
    auto& collider = ground.AddComponent<engine::TerrainCollider>();
    collider.SetHeights(2, 2, {0, 0, 0, 0}, {country.width, country.depth});
    // Off the road the wheels run on dirt, which throws dust.
    collider.SetMaterial(kits::vehicle::GroundMaterials::Standard()->MaterialNamed("Dirt"));
    return ground;
}

} // namespace scenes::world
