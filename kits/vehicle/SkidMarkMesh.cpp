/*
 * Turns the recorded strips into one transparent, vertex-coloured mesh. OnCreate hands that mesh
 * and an unlit material to a renderer once; later builds refill the same mesh in place. After
 * movement a timer lets Refresh through, and Refresh compares the marks' version with the one last
 * built before it calls rebuild.
 */
#include "kits/vehicle/SkidMarkMesh.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace kits::vehicle {

void SkidMarkMesh::OnCreate() {
    if (auto* marks = GetComponent<SkidMarks>()) marks_ = *marks;
    mesh_->name = "SkidMarks";
    auto material = std::make_shared<engine::Material>("SkidMarks", "Unlit");
    material->SetTransparent(true);
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = &object().AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(mesh_);
    renderer->SetSharedMaterial(material);
    renderer->castShadows = false;
    renderer->receiveShadows = false;
}

void SkidMarkMesh::OnAfterMovement() {
    sinceBuild_ += engine::DeltaTime();
    // Only a real rebuild resets the timer, so after a quiet spell a new mark is drawn at the next
    // call instead of an interval later.
    if (sinceBuild_ >= rebuildInterval) Refresh();
}

void SkidMarkMesh::Refresh() {
    const SkidMarks* marks = marks_.get();
    if (!marks || marks->Version() == builtVersion_) return;
    rebuild(*marks);
    builtVersion_ = marks->Version();
    sinceBuild_ = 0;
}

void SkidMarkMesh::rebuild(const SkidMarks& marks) {
    engine::Mesh& m = *mesh_;
    m.positions.clear();
    m.normals.clear();
    m.colors.clear();
    m.indices.clear();
    float halfWidth = marks.markWidth / 2;
    float fade = std::max(fadingShare, 1e-3f);
    // The marks are in world space; one inverse for the whole build, not one per corner.
    const glm::mat4 toLocal = glm::inverse(object().WorldMatrix());
    for (const SkidMarks::Strip& s : marks.Strips()) {
        glm::vec3 along = s.to - s.from;
        glm::vec3 up = glm::length(s.normal) > 1e-4f ? glm::normalize(s.normal) : glm::vec3(0, 1, 0);
        glm::vec3 side = glm::cross(up, along);
        // A strip of no length (a wheel sliding on the spot) has no direction to lay its width across.
        if (glm::length(side) < 1e-4f) continue;
        side = glm::normalize(side) * halfWidth;
        // With fadingShare 0.25 a strip of age 0.9 keeps (1 − 0.9) / 0.25 = 0.4 of its strength,
        // and one of age 0.75 or less keeps it all. The floor on fade prevents a division by zero.
        float alpha =
            std::clamp(s.intensity, 0.0f, 1.0f) * opacity * std::clamp((1.0f - s.age) / fade, 0.0f, 1.0f);
        if (alpha <= 0.0f) continue;
        glm::vec3 lifted = up * lift;
        engine::Color c{color.r, color.g, color.b, alpha};
        // Taken before the four corners are pushed, so the indices below point at this quad's own
        // corners even when earlier strips were skipped.
        auto first = static_cast<std::uint32_t>(m.positions.size());
        for (const glm::vec3& p : {s.from - side, s.from + side, s.to + side, s.to - side}) {
            m.positions.push_back(glm::vec3(toLocal * glm::vec4(p + lifted, 1.0f)));
            m.normals.push_back(up);
            m.colors.push_back(c);
        }
        m.AddTriangleFacingNormals(first, first + 1, first + 2);
        m.AddTriangleFacingNormals(first, first + 2, first + 3);
    }
    m.Changed();
}

} // namespace kits::vehicle
