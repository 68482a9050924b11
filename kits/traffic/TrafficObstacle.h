#pragma once
// Marks something traffic must not run into: the player's truck, a trailer, a walker, a road block.
// Its shape is a row of spheres along the object's forward axis (`length` long overall, `radius`
// thick), which fits a truck as well as a person. Cars and walkers check the registered obstacles
// near them instead of casting rays. A barrier that opens and closes says so through Blocking().
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kits::traffic {

class TrafficObstacles;

class TrafficObstacle : public engine::Component {
public:
    TrafficObstacle() = default;
    TrafficObstacle(float radius, float length, bool blocksCars = true, bool blocksWalkers = true)
        : radius(radius), length(length), blocksCars(blocksCars), blocksWalkers(blocksWalkers) {}
    ~TrafficObstacle() override;

    // Something as wide as `width` all along its forward axis from `back` to `front` (its own space),
    // `height` up: the player's truck, a trailer, a row of cones. Blocks cars and walkers alike.
    static TrafficObstacle& AlongBody(engine::Object& o, float back, float front, float width, float height);

    float radius = 1.0f;
    float length = 0.0f;    // 0: a single sphere
    glm::vec3 centre{0.0f}; // in the object's space
    bool blocksCars = true;
    bool blocksWalkers = true;
    // One of the traffic's own cars or walkers, rather than the player's vehicles or the road's fixtures.
    bool traffic = true;

    // Centres of the spheres in the world, appended to `out`.
    void Spheres(std::vector<glm::vec3>& out) const;
    // The centre and the radius of a sphere holding the whole shape, in the world.
    glm::vec3 WorldCentre() const;
    float BoundingRadius() const { return radius + 0.5f * length; }
    // Whether it is in the way now; asked once a physics step while it is active.
    virtual bool Blocking() const { return true; }

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<TrafficObstacles> registry_;
};

} // namespace kits::traffic
