#pragma once
// On each traffic car: wakes the car when the truck's traffic volume (tag "TToggle") reaches it and
// removes it when the volume has passed. A sleeping car is a kinematic body with its simple collider
// and no driving logic, so the cars along a route cost next to nothing until the truck is near.
// The traffic kit puts every car it places to sleep and then marks it set up (HookInto).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CapsuleCollider;
class Rigidbody;
} // namespace engine
namespace kits::traffic {
class BrakeLights;
class CarDriver;
class CarWheels;
class TrafficObstacle;
struct TrafficSettings;
} // namespace kits::traffic

namespace game {

class TrafficToggle : public engine::Component {
public:
    static constexpr const char* kVolumeTag = "TToggle";

    std::vector<engine::Ref<engine::Object>> Childs; // parts that exist only while the car is awake
    bool IsSetuped = false;

    // true wakes the car, false puts it to sleep.
    void OnOrOff(bool status);
    // Makes a traffic route put each car it places to sleep, then mark its toggle set up.
    static void HookInto(kits::traffic::TrafficSettings& settings);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void findParts();

    // The car's own parts, looked up on first use (and again while missing).
    engine::Ref<engine::CapsuleCollider> capsule_;
    engine::Ref<engine::Rigidbody> body_;
    engine::Ref<kits::traffic::CarWheels> wheels_;
    engine::Ref<kits::traffic::CarDriver> driver_;
    engine::Ref<kits::traffic::BrakeLights> lights_;
    engine::Ref<kits::traffic::TrafficObstacle> obstacle_; // what walkers and other lanes look out for
};

} // namespace game
