/*
 * Moves a traffic car between sleeping and waking as the truck's volume enters its trigger, and
 * destroys it on exit. HookInto gives the traffic kit two callbacks: one puts a car to sleep, the
 * other sets IsSetuped, without which entering wakes nothing. Both states go through OnOrOff,
 * which applies them to the child objects and the car's own parts.
 */
#include "game/world/streaming/TrafficToggle.h"

#include "engine/core/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "kits/traffic/BrakeLights.h"
#include "kits/traffic/CarDriver.h"
#include "kits/traffic/CarWheels.h"
#include "kits/traffic/TrafficObstacle.h"
#include "kits/traffic/TrafficSettings.h"

namespace game {

namespace {
template <typename T> void lookUp(engine::Ref<T>& ref, const engine::Object& car) {
    if (!ref)
        if (T* found = car.GetComponent<T>()) ref = *found;
}

void enable(engine::Component* component, bool on) {
    if (component) component->SetEnabled(on);
}
} // namespace

void TrafficToggle::findParts() {
    lookUp(capsule_, object());
    lookUp(body_, object());
    lookUp(wheels_, object());
    lookUp(driver_, object());
    lookUp(lights_, object());
    lookUp(obstacle_, object());
}

void TrafficToggle::OnOrOff(bool status) {
    // Repeated on every call, so a part added since the last one is still picked up.
    findParts();
    for (const auto& child : Childs)
        if (engine::Object* o = child.get()) o->SetActive(status);
    // The capsule runs opposite to the other parts: with status false it is enabled and the body
    // kinematic, with true it is disabled and physics moves the body.
    enable(capsule_.get(), !status);
    if (engine::Rigidbody* body = body_.get()) body->SetKinematic(!status);
    enable(wheels_.get(), status);
    enable(driver_.get(), status);
    enable(lights_.get(), status);
    enable(obstacle_.get(), status);
}

void TrafficToggle::HookInto(kits::traffic::TrafficSettings& settings) {
    settings.sleep = [](engine::Object& car) {
        if (auto* toggle = car.GetComponent<TrafficToggle>()) toggle->OnOrOff(false);
    };
    settings.setUp = [](engine::Object& car) {
        if (auto* toggle = car.GetComponent<TrafficToggle>()) toggle->IsSetuped = true;
    };
}

void TrafficToggle::OnTriggerEnter(engine::Collider& other) {
    if (other.object().Tag() == kVolumeTag && IsSetuped) OnOrOff(true);
}

void TrafficToggle::OnTriggerExit(engine::Collider& other) {
    // Left behind (or never woken): the car goes for good; the route does not pool it.
    if (other.object().Tag() == kVolumeTag) engine().Destroy(object());
}

} // namespace game
