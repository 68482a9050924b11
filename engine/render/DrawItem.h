#pragma once
// One draw call of a view: a submesh of a mesh renderer with its material, or a whole particle system.
#include <glm/mat4x4.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer;
class ParticleSystem;

struct DrawItem {
    const MeshRenderer* renderer = nullptr;    // set for meshes
    const ParticleSystem* particles = nullptr; // set for particle systems
    const Mesh* mesh = nullptr;
    SubMesh submesh;
    const Material* material = nullptr; // null: the backend's default look
    glm::mat4 world{1.0f};
    float distance = 0; // from the camera to the centre of the bounds, metres
};

} // namespace engine
