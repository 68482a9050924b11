#pragma once
// Behaviour attached to a scene object. The engine calls these hooks at the documented points of the
// frame; an exception escaping one ends that call only and is logged with the component and hook.
#include <cstdint>
#include <exception>
#include <functional>

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
struct Collision;
class Collider2D;

class Component {
public:
    Component() = default;
    // Refs must read empty even when the engine tears objects down without hooks (a test ends, the
    // process quits): a static Ref to a component would otherwise point at freed memory.
    virtual ~Component() { life_->alive = false; }
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    Engine& engine() const { return object_->Owner(); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const {
        return enabled_ && object_ && object_->ActiveInHierarchy() && !IsDestroyed();
    }
    bool IsDestroyed() const { return !life_->alive; }
    bool HasStarted() const { return started_; }
    // The class name, without namespaces (for logs, the driver and button bindings).
    std::string TypeName() const;

    // Shorthands on the owning object.
    template <typename T> T* GetComponent() const { return object_->GetComponent<T>(); }
    const std::string& Name() const { return object_->Name(); }

    // --- timed routines (owned by this component; they end when its object goes inactive or away)
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::string name, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(std::string_view name); // every instance with that name
    void StopAllRoutines();

    // --- delayed calls in game time, by name; cancelled when this component is destroyed
    void CallLater(std::string name, double seconds, std::function<void()> call);
    void CancelCall(std::string_view name);
    void CancelAllCalls();
    bool IsCallPending(std::string_view name) const;

    const LifeToken& lifeToken() const { return life_; }

    // Adds what this component shows to tools (the game driver's print) to `out`.
    virtual void Describe(nlohmann::json& /*out*/) const {}

    // --- hooks
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnAfterMovement() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollision(const Collision&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

private:
    friend class Engine;
    friend class Object;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool enableCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    std::uint64_t serial_ = 0; // order of attachment, for the engine's finds
    LifeToken life_ = std::make_shared<Life>();
};

// Runs one hook at a dispatch boundary: an exception ends that call, is logged with the component's
// type, object and hook name, and the frame goes on. Returns false when the call failed.
void ReportFailure(const Component* component, std::string_view hook, std::exception_ptr error);
void ReportFailure(std::string_view where, std::exception_ptr error);

template <typename F> bool SafeCall(const Component* component, std::string_view hook, F&& call) {
    try {
        call();
        return true;
    } catch (...) {
        ReportFailure(component, hook, std::current_exception());
        return false;
    }
}
template <typename F> bool SafeCall(std::string_view where, F&& call) {
    try {
        call();
        return true;
    } catch (...) {
        ReportFailure(where, std::current_exception());
        return false;
    }
}

// The class name of an object without namespaces.
std::string ShortTypeName(const std::type_info& type);

} // namespace engine
