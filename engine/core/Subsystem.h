#pragma once
// A service that runs at fixed points of the frame (physics, rendering, audio). Subsystems are added
// to the engine by whoever owns them; the engine does not own them.
namespace engine {

class Object;

class Subsystem {
public:
    virtual ~Subsystem() = default;
    // After every component's OnPhysicsStep, once per fixed step.
    virtual void OnFixedStep(double /*seconds*/) {}
    // After OnAfterMovement: draw, mix, present.
    virtual void OnRender() {}
    // Game code placed an object (and everything under it) somewhere new.
    virtual void OnTeleported(Object& /*object*/) {}
    // The open scene is about to be torn down.
    virtual void OnSceneUnloading() {}
};

} // namespace engine
