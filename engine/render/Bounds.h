#pragma once
// An axis-aligned box in world or mesh space; culling and shadow ranges test against it.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Bounds {
public:
    Bounds() = default; // empty: contains nothing, grows with the first point
    Bounds(const glm::vec3& min, const glm::vec3& max);
    static Bounds FromCenterSize(const glm::vec3& center, const glm::vec3& size);

    bool Empty() const { return empty_; }
    const glm::vec3& Min() const { return min_; }
    const glm::vec3& Max() const { return max_; }
    glm::vec3 Center() const { return (min_ + max_) * 0.5f; }
    glm::vec3 Size() const { return max_ - min_; }

    void Grow(const glm::vec3& point);
    void Grow(const Bounds& other);
    // Grows every side by `amount`.
    void Pad(float amount);
    bool Contains(const glm::vec3& point) const;
    bool Intersects(const Bounds& other) const;
    // The box around this one after a transform (its eight corners moved).
    Bounds Transformed(const glm::mat4& matrix) const;
    float DistanceTo(const glm::vec3& point) const;

private:
    glm::vec3 min_{0.0f};
    glm::vec3 max_{0.0f};
    bool empty_ = true;
};

} // namespace engine
