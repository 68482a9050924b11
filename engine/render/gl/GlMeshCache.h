#pragma once
// GPU copies of meshes: one vertex array per mesh with interleaved attributes and its indices,
// refreshed when the mesh's version changes. Attribute locations: 0 position, 1 normal, 2 uv,
// 3 colour, 4..7 the per-instance world matrix (pointed at the frame's instance buffer per batch).
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlObject.h"

namespace engine::gl {

struct GlMesh {
    std::weak_ptr<const Mesh> source;
    std::uint64_t version = ~std::uint64_t(0);
    GlVertexArray vertexArray;
    GlBuffer vertices;
    GlBuffer indices;
};

class GlMeshCache {
public:
    // The GPU copy of `mesh`, uploaded when it is new or changed.
    GlMesh& Get(const std::shared_ptr<const Mesh>& mesh);
    void Prune();

    // Points the instance matrix attributes of the bound vertex array at `buffer`, from `offset`.
    static void BindInstanceMatrices(GLuint buffer, std::size_t offset);

private:
    static void upload(GlMesh& gpu, const Mesh& mesh);
    std::unordered_map<const Mesh*, GlMesh> meshes_;
};

} // namespace engine::gl
