#pragma once
// Low-poly scenery put together into one mesh: every part goes into the slot of its material, and the
// finished mesh draws each slot used with one call. A country's whole town is a handful of draw calls,
// built once and shared by every copy of its template.
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace scenes::world {

using Paints = std::vector<std::shared_ptr<engine::Material>>;

class SceneryMesh {
public:
    explicit SceneryMesh(std::size_t slots) : parts_(slots) {}

    // Yaw in degrees, clockwise from north seen from above, about the part's own centre line.
    void Box(std::size_t slot, glm::vec3 centre, glm::vec3 size, float yaw = 0);
    // Four faces meeting over the middle of a `size` footprint whose centre is `base`.
    void Pyramid(std::size_t slot, glm::vec3 base, glm::vec2 size, float height, float yaw = 0);
    void Cone(std::size_t slot, glm::vec3 base, float radius, float height, int segments = 8);
    void Cylinder(std::size_t slot, glm::vec3 base, float radius, float height, int segments = 8);
    void Sphere(std::size_t slot, glm::vec3 centre, float radius);

    bool Empty() const;
    // A renderer on `object` drawing what was added with the slots' materials; nothing when empty.
    struct Built {
        std::shared_ptr<engine::Mesh> mesh;
        Paints materials;
    };
    Built Finish(const std::string& name, const Paints& slotMaterials) const;
    static void Show(engine::Object& object, const Built& built);

private:
    struct Part {
        std::shared_ptr<engine::Mesh> mesh;
        glm::vec3 at;
        glm::quat turn;
    };
    std::vector<std::vector<Part>> parts_;
};

glm::quat Yaw(float degrees);

} // namespace scenes::world
