/*
 * Checks and derives data for triangle meshes whose arrays callers edit directly. The building
 * helpers only change those arrays; bounds and version follow when Changed() is called, so it
 * belongs after the last edit.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>

#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace engine {
namespace {

// A count of 0 means the attribute is absent, which is allowed.
void checkAttribute(const Mesh& mesh, std::size_t count, const char* attribute) {
    if (count != 0 && count != mesh.positions.size())
        throw std::invalid_argument(fmt::format("mesh '{}': {} {} for {} positions", mesh.name, count,
                                                attribute, mesh.positions.size()));
}

} // namespace

void Mesh::Validate() const {
    checkAttribute(*this, normals.size(), "normals");
    checkAttribute(*this, uvs.size(), "uvs");
    checkAttribute(*this, colors.size(), "colours");
    if (indices.size() % 3 != 0)
        throw std::invalid_argument(
            fmt::format("mesh '{}': {} indices is not a whole number of triangles", name, indices.size()));
    for (std::size_t i = 0; i < indices.size(); ++i)
        if (indices[i] >= positions.size())
            throw std::invalid_argument(fmt::format("mesh '{}': index {} is {}, but there are {} positions",
                                                    name, i, indices[i], positions.size()));
    for (std::size_t s = 0; s < submeshes.size(); ++s) {
        const SubMesh& sub = submeshes[s];
        // Added in 64 bits, since a 32-bit sum could wrap and pass: 4294967295 + 3 would become 2.
        if (std::uint64_t(sub.firstIndex) + sub.indexCount > indices.size() || sub.indexCount % 3 != 0)
            throw std::invalid_argument(fmt::format("mesh '{}': submesh {} ({} + {}) does not fit {} indices",
                                                    name, s, sub.firstIndex, sub.indexCount, indices.size()));
    }
}

void Mesh::Changed() {
    // Comes first, so a throw leaves the old bounds and version in place.
    Validate();
    Bounds b;
    for (const auto& p : positions)
        b.Grow(p);
    bounds_ = b;
    ++version_;
}

// Without submeshes, index 0 stands for the whole index list; otherwise at() throws
// std::out_of_range, also for index 0 of a mesh with no indices.
SubMesh Mesh::SubMeshAt(std::size_t index) const {
    if (submeshes.empty() && index == 0 && !indices.empty()) return {0, std::uint32_t(indices.size())};
    return submeshes.at(index);
}

// Replaces existing normals. Only triangles sharing an index are smoothed together, so vertices
// duplicated at one position keep separate normals.
void Mesh::ComputeSmoothNormals() {
    normals.assign(positions.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::uint32_t a = indices.at(i), b = indices.at(i + 1), c = indices.at(i + 2);
        // Not normalised: larger triangles weigh more.
        glm::vec3 n = glm::cross(positions.at(b) - positions.at(a), positions.at(c) - positions.at(a));
        normals.at(a) += n;
        normals.at(b) += n;
        normals.at(c) += n;
    }
    // A vertex in no triangle, or whose triangles cancel out, has a zero sum that can't be
    // normalised, so it points up.
    for (auto& n : normals)
        n = glm::length(n) > 0 ? glm::normalize(n) : glm::vec3(0, 1, 0);
}

// The three vertices need their positions and normals first, or at() throws.
void Mesh::AddTriangleFacingNormals(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    glm::vec3 face = glm::cross(positions.at(b) - positions.at(a), positions.at(c) - positions.at(a));
    if (glm::dot(face, face) <= 1e-12f) return; // degenerate (a sphere's pole): nothing to draw
    glm::vec3 wanted = normals.at(a) + normals.at(b) + normals.at(c);
    // Swapping two corners reverses the face. With corners (0,0,0), (1,0,0), (0,1,0) the cross
    // product is (0,0,1); if all normals are (0,0,-1) the dot is -3, so a, c, b is stored.
    if (glm::dot(face, wanted) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

// Grows three arrays together but not colors, which must stay empty or be filled by the caller.
// The result is the index to use in triangles.
std::uint32_t Mesh::AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
    positions.push_back(position);
    normals.push_back(normal);
    uvs.push_back(uv);
    return std::uint32_t(positions.size() - 1);
}

} // namespace engine
