/*
 * Collects simple shapes in one list per material slot, then merges them into a single mesh. The
 * adding methods only store a shape with its place and turn; nothing is joined until Finish, which
 * walks the slots in order and gives each used one a submesh and a material at the same index.
 * Show puts that result on an object. A slot number outside the constructor's count throws.
 */
#include "scenes/world/SceneryMesh.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "kits/traffic/MeshAssembly.h"

namespace scenes::world {

namespace {
// Flat-shaded faces: each triangle has its own corners with the face's normal.
void face(engine::Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward) {
    glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
    // Only the sign of `outward` matters, so callers may pass a rough direction of any length. The
    // corners must not lie on one line, as their normal would have no direction.
    if (glm::dot(n, outward) < 0) n = -n;
    auto i = mesh.AddVertex(a, n, {0, 0});
    auto j = mesh.AddVertex(b, n, {1, 0});
    auto k = mesh.AddVertex(c, n, {0.5f, 1});
    mesh.AddTriangleFacingNormals(i, j, k);
}

std::shared_ptr<engine::Mesh> pyramidMesh(glm::vec2 size, float height) {
    auto mesh = std::make_shared<engine::Mesh>();
    glm::vec3 top(0, height, 0);
    glm::vec3 c[4] = {{-size.x / 2, 0, -size.y / 2},
                      {size.x / 2, 0, -size.y / 2},
                      {size.x / 2, 0, size.y / 2},
                      {-size.x / 2, 0, size.y / 2}};
    for (int i = 0; i < 4; ++i) {
        glm::vec3 a = c[i], b = c[(i + 1) % 4];
        // The middle of a base edge, seen from the centre, points out of that side: a 4 by 6
        // footprint gives (0, 0, -3) for the first face. The underside is left open.
        face(*mesh, a, b, top, (a + b) * 0.5f);
    }
    mesh->Changed();
    return mesh;
}

std::shared_ptr<engine::Mesh> coneMesh(float radius, float height, int segments) {
    auto mesh = std::make_shared<engine::Mesh>();
    glm::vec3 top(0, height, 0);
    for (int i = 0; i < segments; ++i) {
        // Angles start at +z and turn towards +x, so 8 segments step by 45 degrees from (0, 0,
        // radius).
        float a0 = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
        float a1 = 6.2831853f * static_cast<float>(i + 1) / static_cast<float>(segments);
        glm::vec3 p(std::sin(a0) * radius, 0, std::cos(a0) * radius);
        glm::vec3 q(std::sin(a1) * radius, 0, std::cos(a1) * radius);
        face(*mesh, p, q, top, (p + q) * 0.5f);
    }
    mesh->Changed();
    return mesh;
}
} // namespace

glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

void SceneryMesh::Box(std::size_t slot, glm::vec3 centre, glm::vec3 size, float yaw) {
    parts_.at(slot).push_back({engine::shapes::Box(size), centre, Yaw(yaw)});
}

void SceneryMesh::Pyramid(std::size_t slot, glm::vec3 base, glm::vec2 size, float height, float yaw) {
    parts_.at(slot).push_back({pyramidMesh(size, height), base, Yaw(yaw)});
}

void SceneryMesh::Cone(std::size_t slot, glm::vec3 base, float radius, float height, int segments) {
    parts_.at(slot).push_back({coneMesh(radius, height, segments), base, Yaw(0)});
}

void SceneryMesh::Cylinder(std::size_t slot, glm::vec3 base, float radius, float height, int segments) {
    // The shape is placed by its middle, so a cylinder 3 high on base height 0 is centred at 1.5.
    parts_.at(slot).push_back(
        {engine::shapes::Cylinder(radius, height, segments), base + glm::vec3(0, height / 2, 0), Yaw(0)});
}

void SceneryMesh::Sphere(std::size_t slot, glm::vec3 centre, float radius) {
    parts_.at(slot).push_back({engine::shapes::Sphere(radius, 8, 6), centre, Yaw(0)});
}

bool SceneryMesh::Empty() const {
    for (const auto& slot : parts_)
        if (!slot.empty()) return false;
    return true;
}

SceneryMesh::Built SceneryMesh::Finish(const std::string& name, const Paints& slotMaterials) const {
    Built built;
    if (Empty()) return built;
    kits::traffic::MeshAssembly assembly(name);
    bool first = true;
    for (std::size_t s = 0; s < parts_.size(); ++s) {
        if (parts_.at(s).empty()) continue;
        // Moving on only between used slots leaves no empty submesh: with slots 0 and 2 filled,
        // the mesh has two submeshes and the materials of 0 and 2.
        if (!first) assembly.NextSubMesh();
        first = false;
        for (const Part& part : parts_.at(s))
            assembly.Add(*part.mesh, part.at, part.turn);
        built.materials.push_back(slotMaterials.at(s));
    }
    built.mesh = assembly.Finish();
    return built;
}

void SceneryMesh::Show(engine::Object& object, const Built& built) {
    if (!built.mesh) return;
    object.AddComponent<engine::MeshRenderer>(built.mesh).SetSharedMaterials(built.materials);
}

} // namespace scenes::world
