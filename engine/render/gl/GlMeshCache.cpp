/*
 * Keeps GPU copies of meshes, uploaded on first use and again when a mesh's version changes. Get
 * looks the mesh up and refills its buffers if needed; Prune drops entries whose mesh is gone.
 * Attributes 0 to 3 come from the mesh, and 4 to 7 are left for the instance matrix.
 */
#include "engine/render/gl/GlMeshCache.h"

#include <vector>

#include <glm/mat4x4.hpp>

namespace engine::gl {
namespace {

// Twelve floats, 48 bytes, which is the stride; uv starts at byte 24 and colour at 32.
struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
};

std::vector<Vertex> interleave(const Mesh& mesh) {
    std::vector<Vertex> out(mesh.positions.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const glm::vec3& p = mesh.positions[i];
        // A list whose length does not match the positions is ignored as a whole in favour of a
        // default.
        glm::vec3 n = mesh.normals.size() == out.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        glm::vec2 uv = mesh.uvs.size() == out.size() ? mesh.uvs[i] : glm::vec2(0);
        Color c = mesh.colors.size() == out.size() ? mesh.colors[i] : colors::White;
        out[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {c.r, c.g, c.b, c.a}};
    }
    return out;
}

void attribute(GLuint index, int size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

} // namespace

GlMesh& GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    GlMesh& gpu = meshes_[mesh.get()];
    // The key is a bare address, which a new mesh may reuse after an old one is freed; comparing
    // the weak pointer catches that even when the versions agree.
    if (gpu.source.lock() != mesh || gpu.version != mesh->Version()) {
        gpu.source = mesh;
        upload(gpu, *mesh);
    }
    return gpu;
}

void GlMeshCache::upload(GlMesh& gpu, const Mesh& mesh) {
    if (!gpu.vertexArray) {
        gpu.vertexArray = GlVertexArray::Make();
        gpu.vertices = GlBuffer::Make();
        gpu.indices = GlBuffer::Make();
    }
    gpu.version = mesh.Version();
    std::vector<Vertex> vertices = interleave(mesh);
    glBindVertexArray(gpu.vertexArray.get());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.get());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 3, offsetof(Vertex, normal));
    attribute(2, 2, offsetof(Vertex, uv));
    attribute(3, 4, offsetof(Vertex, color));
    // Bound while the vertex array is, because the vertex array remembers its index buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

// Writes into the vertex array bound at the time, so the mesh's own must be bound first. A mat4
// takes four attributes, one per column: column 2 is attribute 6, 32 bytes past offset.
void GlMeshCache::BindInstanceMatrices(GLuint buffer, std::size_t offset) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint column = 0; column < 4; ++column) {
        GLuint index = 4 + column;
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<const void*>(offset + column * sizeof(glm::vec4)));
        // Advances once per instance instead of once per vertex.
        glVertexAttribDivisor(index, 1);
    }
}

void GlMeshCache::Prune() {
    std::erase_if(meshes_, [](const auto& pair) { return pair.second.source.expired(); });
}

} // namespace engine::gl
