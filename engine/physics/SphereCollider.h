/*
 * Holds an unscaled radius and centre and answers the Collider base's requests for a shape, its
 * offset and its mass share, with the object's scale passed in at that point.
 */
#pragma once
// A sphere of `Radius` centred at `Centre` in the object's space.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, const glm::vec3& centre = glm::vec3(0.0f))
        : radius_(radius), centre_(centre) {}

    // Returns the value as set, even a negative one; scaledRadius drops the sign.
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    glm::vec3 Centre() const { return centre_; }
    void SetCentre(const glm::vec3& centre);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) override;
    glm::vec3 ShapeCentre() const override { return centre_; }
    MassShare Mass(const glm::vec3& scale) const override;

private:
    float scaledRadius(const glm::vec3& scale) const;
    float radius_ = 0.5f;
    glm::vec3 centre_{0.0f};
};

} // namespace engine
