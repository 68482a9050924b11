/*
 * Builds a ready walker object: kinematic body, capsule, Pedestrian, an obstacle marker and a
 * two-part figure. The constructor makes the mesh and materials, and Build only hands out shared
 * pointers to them, so walkers from one model share them. Changing one of those materials
 * therefore shows on every walker wearing it.
 */
#include "kits/traffic/PedestrianModel.h"

#include "engine/core/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "kits/traffic/MeshAssembly.h"
#include "kits/traffic/Pedestrian.h"
#include "kits/traffic/TrafficObstacle.h"

namespace kits::traffic {
namespace {

std::shared_ptr<engine::Material> cloth(const char* name, engine::Color color) {
    auto material = std::make_shared<engine::Material>(name);
    material->SetMainColor(color);
    return material;
}

std::shared_ptr<engine::Mesh> figureMesh() {
    MeshAssembly figure("Pedestrian");
    figure.Add(*engine::shapes::Cylinder(0.22f, 1.25f, 10), {0, 0.63f, 0});
    // Body and head go into separate submeshes so that each takes its own material; Build lists
    // the materials in the same order, cloth then skin.
    figure.NextSubMesh();
    figure.Add(*engine::shapes::Sphere(0.14f, 10, 6), {0, 1.5f, 0});
    return figure.Finish();
}

} // namespace

PedestrianModel::PedestrianModel()
    : figure_(figureMesh()), clothes_{cloth("ClothBlue", {0.2f, 0.3f, 0.6f, 1}),
                                      cloth("ClothRed", {0.6f, 0.15f, 0.15f, 1}),
                                      cloth("ClothGrey", {0.45f, 0.45f, 0.45f, 1}),
                                      cloth("ClothGreen", {0.25f, 0.45f, 0.2f, 1})},
      skin_(cloth("Skin", {0.8f, 0.62f, 0.5f, 1})) {}

engine::Object& PedestrianModel::Build(engine::Object& parent) const {
    engine::Engine& engine = parent.Owner();
    engine::Engine::BuildScope scope(engine);
    engine::Object& walker = engine.CreateObject("Pedestrian", &parent);
    auto& body = walker.AddComponent<engine::Rigidbody>();
    body.SetMass(70.0f);
    // Pedestrian::pose moves a kinematic body through the simulation; with any other body it would
    // set the position outright on each step.
    body.SetKinematic(true);
    // The centre sits at half of 1.7, so the object's origin is at the walker's feet, where the
    // path puts it.
    walker.AddComponent<engine::CapsuleCollider>(0.25f, 1.7f).SetCentre({0, 0.85f, 0});
    // SpawnPeople looks for this component and adds one only when a custom builder left it out.
    walker.AddComponent<Pedestrian>();
    // Cars wait for walkers; walkers keep their distance to each other through the path order.
    walker.AddComponent<TrafficObstacle>(0.4f, 0.0f, true, false).centre = {0, 0.9f, 0};
    // The index has to stay within 0 to 3 for the four clothes, as at() throws beyond the end.
    const auto& colour =
        clothes_.at(static_cast<std::size_t>(engine.random().Range(0, int(clothes_.size()))));
    walker.AddComponent<engine::MeshRenderer>(figure_).SetSharedMaterials({colour, skin_});
    return walker;
}

} // namespace kits::traffic
