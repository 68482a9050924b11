#pragma once
// A capsule `Height` long overall (caps included) and `Radius` thick, along one of the object's axes
// (0 = X, 1 = Y, 2 = Z), centred at `Centre`.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, int axis = 1)
        : radius_(radius), height_(height), axis_(axis) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    int Axis() const { return axis_; }
    void SetAxis(int axis); // throws std::out_of_range outside 0 … 2
    glm::vec3 Centre() const { return centre_; }
    void SetCentre(const glm::vec3& centre);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) override;
    glm::vec3 ShapeCentre() const override { return centre_; }
    MassShare Mass(const glm::vec3& scale) const override;

private:
    void scaled(const glm::vec3& scale, float& radius, float& height) const;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int axis_ = 1;
    glm::vec3 centre_{0.0f};
};

} // namespace engine
