#pragma once
// Draws the skid marks recorded by the SkidMarks beside it: each strip a dark, slightly see-through
// quad laid just above the ground it was left on. The mesh is rebuilt only when the marks change;
// its size is bounded by the ring of marks, whose oldest share fades out before it is reused. Put it
// on an object that stays at the world origin (the marks are in world space); the mesh is drawn on
// that object's layer.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/Mesh.h"
#include "kits/vehicle/SkidMarks.h"

namespace kits::vehicle {

class SkidMarkMesh : public engine::Component {
public:
    float lift = 0.02f;        // metres above the ground along its normal, against z-fighting
    float opacity = 0.75f;     // of a strip left at full slip
    float fadingShare = 0.25f; // the oldest share of the ring fades to nothing
    engine::Color color{0.04f, 0.04f, 0.04f, 1};
    // Game seconds between two rebuilds while marks keep coming: a tenth of a second of lag is not
    // seen, and rebuilding every frame of a long slide would cost more than the rest of the frame.
    float rebuildInterval = 0.1f;

    // Rebuilds the mesh now if the marks changed since the last build.
    void Refresh();
    const engine::Mesh& Mesh() const { return *mesh_; }
    std::size_t QuadCount() const { return mesh_->positions.size() / 4; }

    void OnCreate() override;
    void OnAfterMovement() override;

private:
    void rebuild(const SkidMarks& marks);

    engine::Ref<SkidMarks> marks_;
    std::shared_ptr<engine::Mesh> mesh_ = std::make_shared<engine::Mesh>();
    std::uint64_t builtVersion_ = 0;
    double sinceBuild_ = 0;
};

} // namespace kits::vehicle
