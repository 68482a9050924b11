#pragma once
// Shows a traffic car's brake lights: swaps the lamps' material when the driver starts or stops
// braking (only then, so a steady car costs nothing). The lamps may be one submesh of the body.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace kits::traffic {

class CarDriver;

class BrakeLights : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> lamps;
    std::size_t slot = 0; // the lamps' material slot on that renderer
    std::shared_ptr<engine::Material> off;
    std::shared_ptr<engine::Material> on;

    bool Lit() const { return lit_; }

    void OnStart() override;
    void OnFrame() override;

private:
    engine::Ref<CarDriver> driver_;
    bool lit_ = false;
};

} // namespace kits::traffic
