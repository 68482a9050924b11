// Triggers against the other shapes — spheres, capsules, walls of triangles, terrain — where only
// whether the shapes overlap is measured: when each pair enters, stays and leaves.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using engine::Object;
using engine::Rigidbody;
using Log = std::vector<std::string>;

namespace {

// Logs each enter and exit with the physics step it came in, and counts the stays.
class StepProbe : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& c) override { log.push_back(event("enter", c)); }
    void OnTriggerStay(engine::Collider&) override { ++stays; }
    void OnTriggerExit(engine::Collider& c) override { log.push_back(event("exit", c)); }
    std::string event(const char* what, const engine::Collider& c) const {
        return std::string(what) + " " + c.object().Name() + " @" +
               std::to_string(engine::PhysicsWorld::Of(engine())->StepCount());
    }
    Log log;
    int stays = 0;
};

// One small world per case, its step count starting at 0.
struct Rig {
    engine::Engine engine;
    engine::PhysicsWorld world{engine};
    Rigidbody* mover = nullptr;

    void Steps(std::uint64_t until) {
        while (world.StepCount() < until)
            engine.Frame(1.0 / 60.0);
    }
    // A body without gravity at `start`, its collider on the body's own object.
    Object& Mover(glm::vec3 start, const std::function<engine::Collider&(Object&)>& collider) {
        Object& o = engine.CreateObject("Mover");
        o.SetPosition(start);
        collider(o);
        auto& body = o.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        mover = &body;
        return o;
    }
    // A box volume from -2 to 2 in x and y and from 10 to 14 in z.
    Object& Volume() {
        Object& o = engine.CreateObject("Target");
        o.SetPosition({0, 0, 12});
        o.AddComponent<engine::BoxCollider>(glm::vec3(4.0f)).SetTrigger(true);
        return o;
    }
    // Two triangles across x and y from -5 to 5, at z = 10.
    Object& Wall(bool trigger) {
        Object& o = engine.CreateObject("Wall");
        auto& mesh = o.AddComponent<engine::MeshCollider>();
        mesh.SetMesh({{-5, -5, 10}, {5, -5, 10}, {5, 5, 10}, {-5, 5, 10}}, {0, 1, 2, 0, 2, 3});
        mesh.SetTrigger(trigger);
        return o;
    }
    // Flat ground at y = 0 from -5 to 5 in x and z.
    Object& Terrain() {
        Object& o = engine.CreateObject("Terrain");
        o.SetPosition({-5, 0, -5});
        o.AddComponent<engine::TerrainCollider>().SetHeights(11, 11, std::vector<float>(121, 0.0f), {1, 1});
        return o;
    }
};

engine::Collider& sphere(Object& o) {
    return o.AddComponent<engine::SphereCollider>(0.5f);
}
engine::Collider& capsuleAlongZ(Object& o) {
    return o.AddComponent<engine::CapsuleCollider>(0.25f, 2.0f, 2);
}
engine::Collider& boxVolume(Object& o) {
    auto& box = o.AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
    box.SetTrigger(true);
    return box;
}

// The mover goes 0.1 m a step. A step tests the contacts where the last one left the shapes, so each
// start puts the leading face 0.05 m past the target's face for step 100, and the trailing face
// 0.05 m past the target's far side for the exit step.
struct Crossing {
    const char* name;
    glm::vec3 start;
    glm::vec3 velocity;
    std::function<engine::Collider&(Object&)> collider;
    std::function<Object&(Rig&)> target;
    int exitStep;
};

TEST(TriggerShapes, EachShapeEntersWhenItFirstOverlapsStaysAndLeavesPastTheHoldingGap) {
    auto volume = [](Rig& r) -> Object& { return r.Volume(); };
    const Crossing cases[] = {
        {"sphere through a box volume", {0, 0, -0.35f}, {0, 0, 5}, sphere, volume, 150},
        {"capsule through a box volume", {0, 0, -0.85f}, {0, 0, 5}, capsuleAlongZ, volume, 160},
        {"box volume through a wall", {0, 0, -0.35f}, {0, 0, 5}, boxVolume,
         [](Rig& r) -> Object& { return r.Wall(false); }, 110},
        {"sphere through a trigger wall", {0, 0, -0.35f}, {0, 0, 5}, sphere,
         [](Rig& r) -> Object& { return r.Wall(true); }, 110},
        {"box volume down through terrain", {0, 10.35f, 0}, {0, -5, 0}, boxVolume,
         [](Rig& r) -> Object& { return r.Terrain(); }, 110},
    };
    for (const Crossing& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        auto& probe = c.target(rig).AddComponent<StepProbe>();
        rig.Mover(c.start, c.collider);
        rig.mover->SetVelocity(c.velocity);
        rig.Steps(static_cast<std::uint64_t>(c.exitStep + 20));
        EXPECT_EQ(probe.log, (Log{"enter Mover @100", "exit Mover @" + std::to_string(c.exitStep)}));
        EXPECT_EQ(probe.stays, c.exitStep - 100 - 1);
    }
}

// A volume riding on a body keeps its contact with scenery within a hair; a new contact needs an
// overlap.
TEST(TriggerShapes, AContactHoldsWithinAHairAndANewOneNeedsAnOverlap) {
    const std::function<Object&(Rig&)> targets[] = {
        [](Rig& r) -> Object& {
            Object& o = r.engine.CreateObject("Target");
            o.SetPosition({0, 0, 12});
            o.AddComponent<engine::BoxCollider>(glm::vec3(4.0f));
            return o;
        },
        [](Rig& r) -> Object& { return r.Wall(false); },
    };
    for (const auto& target : targets) {
        Rig rig;
        auto& probe = target(rig).AddComponent<StepProbe>();
        Object& ball = rig.Mover({0, 0, 9.7f}, [](Object& o) -> engine::Collider& {
            auto& s = sphere(o);
            s.SetTrigger(true);
            return s;
        });
        rig.mover->SetKinematic(true);
        auto frontAt = [&](float z) {
            ball.SetPosition({0, 0, z - 0.5f});
            rig.Steps(rig.world.StepCount() + 1);
        };
        frontAt(10.2f);   // step 1: inside
        frontAt(9.995f);  // 5 mm out: still in
        frontAt(9.95f);   // 5 cm out: left
        frontAt(9.995f);  // not touching: no new enter
        frontAt(10.001f); // step 5: 1 mm in
        EXPECT_EQ(probe.log, (Log{"enter Mover @1", "exit Mover @3", "enter Mover @5"}));
    }
}

TEST(TriggerShapes, EachColliderOfABodyEntersOnItsOwn) {
    Rig rig;
    auto& probe = rig.Volume().AddComponent<StepProbe>();
    Object& o = rig.Mover({0, 0, -0.35f}, sphere);
    Object& tail = rig.engine.CreateObject("Tail", &o);
    tail.SetLocalPosition({0, 0, -2.5f}); // its front 2 m behind the sphere's
    capsuleAlongZ(tail);
    rig.mover->SetVelocity({0, 0, 5});
    rig.Steps(130);
    EXPECT_EQ(probe.log, (Log{"enter Mover @100", "enter Tail @120"}));
}

} // namespace
