// One physics step of the driving scene's vehicles, awake on their springs: the truck on four wheel
// colliders hitched to a three-wheeled trailer, alone and among 40 traffic-sized bodies. And the
// volumes of the driving scene: walkers deep inside a city's and a country's volumes, and a volume on
// a body lying over a road mesh.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace {

using namespace engine;

Rigidbody& body(Engine& e, const char* name, glm::vec3 at, glm::vec3 size, float mass) {
    Object& o = e.CreateObject(name);
    o.SetPosition(at);
    o.AddComponent<BoxCollider>(size);
    auto& rb = o.AddComponent<Rigidbody>();
    rb.SetMass(mass);
    // A body at rest would otherwise be allowed to fall asleep and drop out of the step, and the
    // timings would shrink as the scene settles.
    rb.SetCanSleep(false);
    return rb;
}

// The body's mass must already be set, since the spring stiffness is worked out from it.
void wheels(Engine& e, Rigidbody& rb, std::initializer_list<glm::vec3> corners, float torque) {
    // Each wheel carries an equal part of the weight: 10000 * 9.81 / 4 = 24525 N for the truck,
    // 12000 * 9.81 / 3 = 39240 N for the trailer.
    float share = rb.Mass() * 9.81f / static_cast<float>(corners.size());
    for (const glm::vec3& corner : corners) {
        Object& w = e.CreateObject("Wheel", &rb.object());
        w.SetLocalPosition(corner);
        auto& wheel = w.AddComponent<WheelCollider>();
        wheel.SetMass(100.0f);
        wheel.SetSuspensionDistance(0.3f);
        // Dividing the share by 0.08 gives a stiffness at which that load presses the spring in by
        // 8 cm, about 306,600 N/m for the truck, well inside the 0.3 m of travel.
        wheel.SetSpring({share / 0.08f, 30000.0f, 0.5f});
        wheel.SetMotorTorque(torque);
    }
}

struct Scene {
    // Declared before the world, which is built from it. Members are destroyed in reverse, so the
    // world goes first while its engine is still alive.
    Engine engine;
    PhysicsWorld world{engine};

    explicit Scene(int traffic) {
        Object& ground = engine.CreateObject("Ground");
        ground.AddComponent<BoxCollider>(glm::vec3(4000, 1, 4000));
        ground.SetPosition({0, -0.5f, 0});
        Rigidbody& truck = body(engine, "Truck", {0, 1.0f, 0}, {2.5f, 1, 6}, 10000);
        wheels(engine, truck, {{-1.1f, -0.3f, 2}, {1.1f, -0.3f, 2}, {-1.1f, -0.3f, -2}, {1.1f, -0.3f, -2}},
               3000);
        Rigidbody& trailer = body(engine, "Trailer", {0, 1.0f, -10}, {2.5f, 1, 12}, 12000);
        wheels(engine, trailer, {{-1.1f, -0.3f, -4}, {1.1f, -0.3f, -4}, {0, -0.3f, -5.5f}}, 0);
        auto& hitch = trailer.object().AddComponent<ConfigurableJoint>();
        // Seven metres ahead of the trailer's centre at z = -10 is z = -3, the back face of the 6
        // m truck. The trailer's own front is at z = -4, which leaves a metre between the two
        // boxes.
        hitch.SetAnchor({0, 0, 7});
        hitch.SetAngularMotion(1, JointMotion::Limited, 60);
        hitch.SetAngularMotion(0, JointMotion::Limited, 10);
        hitch.SetConnectedBody(&truck);
        for (int i = 0; i < traffic; ++i) {
            // Rows of ten: car 0 stands at x = -60, z = 30 and car 39 at x = 48, z = 60. The
            // spacing of 12 m by 10 m keeps the 1.8 m by 4.5 m boxes apart, and a height of 0.76
            // puts their undersides 1 cm above the ground.
            glm::vec3 at(-60.0f + 12.0f * static_cast<float>(i % 10), 0.76f,
                         30.0f + 10.0f * static_cast<float>(i / 10));
            body(engine, "Car", at, {1.8f, 1.5f, 4.5f}, 1500);
        }
        for (int i = 0; i < 100; ++i)
            world.OnFixedStep(Clock::kFixedDeltaTime); // settle on the springs
    }
};

// Steps the world directly instead of running engine frames, so scripts and rendering stay out of
// the figure. Building and settling the scene happen before the loop.
void run(benchmark::State& state, int traffic) {
    Scene scene(traffic);
    for (auto _ : state)
        scene.world.OnFixedStep(Clock::kFixedDeltaTime);
    state.counters["bodies"] = static_cast<double>(scene.world.BodyCount());
}

void BM_PhysicsStepTruckAndTrailer(benchmark::State& state) {
    run(state, 0);
}
void BM_PhysicsStepWithTraffic40(benchmark::State& state) {
    run(state, 40);
}

// 20 walkers (kinematic capsules) inside two large volumes, and a 600 m volume on a body over a road
// of 2,000 triangles: 41 trigger pairs, every one of them overlapping.
void BM_PhysicsStepVolumes(benchmark::State& state) {
    Engine engine;
    PhysicsWorld world{engine};
    // Neither volume is moved from the origin, so the smaller lies wholly inside the larger.
    for (glm::vec3 size : {glm::vec3(800, 200, 800), glm::vec3(400, 100, 400)}) {
        Object& volume = engine.CreateObject("Volume");
        volume.AddComponent<BoxCollider>(size).SetTrigger(true);
    }
    for (int i = 0; i < 20; ++i) {
        Object& walker = engine.CreateObject("Walker");
        // The walkers stand from x = -50 to x = 45, 5 m apart, so capsules of 0.25 m radius don't
        // touch each other.
        walker.SetPosition({-50.0f + 5.0f * static_cast<float>(i), 0.0f, 20.0f});
        walker.AddComponent<Rigidbody>().SetKinematic(true);
        walker.AddComponent<CapsuleCollider>(0.25f, 1.7f);
    }
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;
    // 1001 rows of two vertices, 0.6 m apart, run from z = -300 to z = 300. The first row has none
    // before it to join to, so it adds no triangles; the other 1000 add two each.
    for (int i = 0; i <= 1000; ++i) {
        float z = -300.0f + 0.6f * static_cast<float>(i);
        vertices.push_back({-4, 0, z});
        vertices.push_back({4, 0, z});
        if (i == 0) continue;
        // Index of this row's left vertex. For i = 1 it is 2, and the triangles are (0, 1, 2) and
        // (1, 3, 2), both wound the same way and sharing the edge 1-2.
        auto at = static_cast<std::uint32_t>(2 * i);
        indices.insert(indices.end(), {at - 2, at - 1, at, at - 1, at + 1, at});
    }
    engine.CreateObject("Road").AddComponent<MeshCollider>().SetMesh(vertices, indices);
    Object& reach = engine.CreateObject("Reach");
    reach.AddComponent<Rigidbody>().SetKinematic(true);
    // As long as the road and centred on it, so the box takes in the full run of triangles and not
    // just a few.
    reach.AddComponent<BoxCollider>(glm::vec3(80, 40, 600)).SetTrigger(true);
    // The first step, with its one-off work for newly added bodies and shapes, is taken before
    // timing starts.
    world.OnFixedStep(Clock::kFixedDeltaTime);
    for (auto _ : state)
        world.OnFixedStep(Clock::kFixedDeltaTime);
    state.counters["bodies"] = static_cast<double>(world.BodyCount());
}

BENCHMARK(BM_PhysicsStepTruckAndTrailer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepVolumes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepWithTraffic40)->Unit(benchmark::kMicrosecond);

} // namespace
