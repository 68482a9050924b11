/*
 * Holds the size and centre that the base class reads through the overrides below.
 */
#pragma once
// A box, `Size` across, centred at `Centre` in the object's space.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    // Needs no ShapeChanged: a new collider starts with its shape marked dirty.
    explicit BoxCollider(const glm::vec3& size, const glm::vec3& centre = glm::vec3(0.0f))
        : size_(size), centre_(centre) {}

    glm::vec3 Size() const { return size_; }
    void SetSize(const glm::vec3& size);
    glm::vec3 Centre() const { return centre_; }
    void SetCentre(const glm::vec3& centre);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) override;
    glm::vec3 ShapeCentre() const override { return centre_; }
    MassShare Mass(const glm::vec3& scale) const override;

private:
    // Full edge lengths before scaling, kept with the sign they were given.
    glm::vec3 size_{1.0f};
    glm::vec3 centre_{0.0f};
};

} // namespace engine
