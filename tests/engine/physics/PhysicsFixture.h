/*
 * Gives each physics test a fresh engine and world, helpers that place ground, boxes and trigger
 * volumes, and two ways to let time pass: by seconds in whole frames or by physics steps. A probe
 * component collects the contact events that arrive while those frames run, for the test to read
 * afterwards.
 */
#pragma once
// An engine with a physics world, stepped on the virtual clock, and builders for the usual scenery.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace test {

// Writes the physics events it receives as "enter Other", "stay Other", "exit Other", "hit Other".
class ContactProbe : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& c) override { log.push_back("enter " + c.object().Name()); }
    // Counted per name instead of logged, so a long overlap does not bury the enters and exits.
    void OnTriggerStay(engine::Collider& c) override { ++stays[c.object().Name()]; }
    void OnTriggerExit(engine::Collider& c) override { log.push_back("exit " + c.object().Name()); }
    void OnCollision(const engine::Collision& c) override {
        log.push_back("hit " + c.collider->object().Name());
        // Stores a copy, so the details can be read after the callback has returned.
        collisions.push_back(c);
    }
    std::vector<std::string> log;
    std::map<std::string, int> stays;
    std::vector<engine::Collision> collisions;
};

class PhysicsTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame; a product such as 17.999 would otherwise lose
        // one.
        for (int i = 0, frames = static_cast<int>(seconds * 60.0 + 0.5); i < frames; ++i)
            engine.Frame(kFrame);
    }
    // Runs frames until exactly `steps` more physics steps have passed.
    void Steps(std::uint64_t steps) {
        std::uint64_t until = world.StepCount() + steps;
        // A frame is shorter than the 0.02 s step, so it adds at most one and the loop cannot
        // overshoot. With time scale 0 the count never rises and this would not end.
        while (world.StepCount() < until)
            engine.Frame(kFrame);
    }
    engine::Object& Ground(float size = 400.0f) {
        engine::Object& g = engine.CreateObject("Ground");
        g.AddComponent<engine::BoxCollider>(glm::vec3(size, 1.0f, size));
        // Half the 1 m thickness down, which puts the top surface at y = 0.
        g.SetPosition({0.0f, -0.5f, 0.0f});
        return g;
    }
    engine::Object& Box(const std::string& name, const glm::vec3& position, float mass = 100.0f,
                        const glm::vec3& size = glm::vec3(1.0f)) {
        engine::Object& o = engine.CreateObject(name);
        o.SetPosition(position);
        o.AddComponent<engine::BoxCollider>(size);
        o.AddComponent<engine::Rigidbody>().SetMass(mass);
        return o;
    }
    engine::Object& Volume(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
        engine::Object& o = engine.CreateObject(name);
        o.SetPosition(position);
        o.AddComponent<engine::BoxCollider>(size).SetTrigger(true);
        return o;
    }

    // Declared before the world, which is built on it and therefore has to be destroyed first.
    engine::Engine engine;
    engine::PhysicsWorld world{engine};
};

} // namespace test
