#pragma once
// The kit's own walker: a simple figure (body and head) on a kinematic capsule, which cars wait for.
// Meshes and materials are made once per model; the clothes' colour is picked at random.
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class Object;
}

namespace kits::traffic {

class PedestrianModel {
public:
    PedestrianModel();
    engine::Object& Build(engine::Object& parent) const;

private:
    std::shared_ptr<engine::Mesh> figure_;
    std::vector<std::shared_ptr<engine::Material>> clothes_;
    std::shared_ptr<engine::Material> skin_;
};

} // namespace kits::traffic
