#pragma once
// Triangle geometry that renderers draw: vertex attributes, indices split into submeshes (one material
// each), and the bounds used for culling.
//
// Winding: a triangle (a, b, c) faces the side that cross(b - a, c - a) points to; seen from that side
// its corners run clockwise (the world is left-handed: +X right, +Y up, +Z forward). A GPU backend
// culls counter-clockwise faces.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/Color.h"

namespace engine {

struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class Mesh {
public:
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals; // empty, or one per position
    std::vector<glm::vec2> uvs;     // empty, or one per position
    std::vector<Color> colors;      // empty, or one per position
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> submeshes; // empty: one submesh of every index

    // Call after editing the data: checks it, refreshes the bounds and tells GPU copies to reload.
    // Throws std::invalid_argument naming the mesh and the fault; nothing is changed then.
    void Changed();
    // Checks attribute counts, index ranges and submesh ranges (throws as above).
    void Validate() const;
    // Smooth normals from the triangles (area-weighted).
    void ComputeSmoothNormals();

    const Bounds& LocalBounds() const { return bounds_; }
    std::uint64_t Version() const { return version_; }
    std::size_t SubMeshCount() const {
        return submeshes.empty() ? (indices.empty() ? 0 : 1) : submeshes.size();
    }
    SubMesh SubMeshAt(std::size_t index) const;
    std::size_t TriangleCount() const { return indices.size() / 3; }

    // Adds a triangle, turned so that it faces the way the vertex normals point.
    void AddTriangleFacingNormals(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    std::uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv);

private:
    Bounds bounds_;
    std::uint64_t version_ = 0;
};

} // namespace engine
