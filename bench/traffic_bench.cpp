// One frame of the driving scene's traffic, headless: cars driving four routes round the truck (which
// they look out for), with the physics step, and the null renderer collecting what a camera sees.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "kits/traffic/CarDriver.h"
#include "kits/traffic/PedestrianPath.h"
#include "kits/traffic/TrafficObstacle.h"
#include "kits/traffic/TrafficPath.h"

namespace {

using namespace engine;
using kits::traffic::Waypoint;

// A rounded rectangle of road `size` across, centred at `centre`, with slower corners.
std::vector<Waypoint> ring(glm::vec3 centre, float size) {
    std::vector<Waypoint> points;
    for (int i = 0; i < 24; ++i) {
        // 24 points 15 degrees apart, starting on the +x side and turning towards +z.
        float a = static_cast<float>(i) / 24.0f * 6.2831853f;
        glm::vec3 p(std::cos(a), 0.0f, std::sin(a));
        // Dividing by the larger of |x| and |z| pushes the circle out onto a square; a point on
        // the unit circle never has both at zero. With size 900 the half-width is 900 * 0.5 * 0.9
        // = 405, so point 0 lands on (405, 0, 0) and point 3 on (405, 0, 405), relative to the
        // centre.
        p *= size * 0.5f / std::max(std::fabs(p.x), std::fabs(p.z)) * 0.9f;
        // Points 3, 9, 15 and 21 are those at 45, 135, 225 and 315 degrees, the square's corners.
        bool corner = i % 6 == 3;
        points.push_back({centre + p, corner ? 40.0f : 80.0f, 3.5f});
    }
    return points;
}

struct Scene {
    // The world and the renderer are both built on this engine, so it is declared first and
    // destroyed last.
    Engine engine;
    PhysicsWorld world{engine};
    std::unique_ptr<NullRenderer> renderer;

    Scene(int cars, bool dynamic, int walkers, bool drawn) {
        Object& ground = engine.CreateObject("Ground");
        ground.AddComponent<BoxCollider>(glm::vec3(3000, 1, 3000));
        ground.SetPosition({0, -0.5f, 0});
        Object& truck = engine.CreateObject("Truck");
        truck.SetPosition({0, 1.5f, -450});
        truck.SetLayer(CollisionLayers::kVehicles);
        truck.AddComponent<BoxCollider>(glm::vec3(2.5f, 3, 7));
        // Kinematic, so contacts can't push the truck from its place and the scene stays
        // comparable between runs.
        truck.AddComponent<Rigidbody>().SetKinematic(true);
        truck.AddComponent<kits::traffic::TrafficObstacle>(1.25f, 7.0f);
        // Stays null in the undrawn runs, while the camera below is created either way, so the
        // objects are the same in both.
        if (drawn) renderer = std::make_unique<NullRenderer>(engine);
        Object& eye = engine.CreateObject("Camera", &truck);
        eye.SetLocalPosition({0, 3, -10});
        eye.AddComponent<Camera>();
        // Paired by index with the sizes. The first two routes share a centre, with half-widths of
        // 405 and 387, so they run 18 m apart along the sides.
        glm::vec3 centres[] = {{0, 0, 0}, {0, 0, 0}, {300, 0, 200}, {-300, 0, 200}};
        float sizes[] = {900, 860, 500, 500};
        for (int r = 0; r < 4; ++r) {
            auto& path = engine.CreateObject("Route").AddComponent<kits::traffic::TrafficPath>();
            path.SetWaypoints(ring(centres[r], sizes[r]), true);
            // Integer division: 40 cars give 10 to a route and 100 give 25. A total that isn't a
            // multiple of four loses its remainder.
            path.settings.cars = cars / 4;
            path.settings.minSpacing = 20;
            path.settings.maxSpacing = 40;
            if (dynamic)
                path.settings.sleep = [](Object& car) { car.GetComponent<Rigidbody>()->SetKinematic(false); };
            path.SpawnCars();
        }
        if (walkers > 0) {
            auto& pavement = engine.CreateObject("Pavement").AddComponent<kits::traffic::PedestrianPath>();
            pavement.SetWaypoints(ring({0, 0, 0}, 300), true);
            pavement.people = walkers;
            pavement.SpawnPeople();
        }
        // A hundred fixed steps, two seconds of simulated time, pass before anything is timed.
        for (int i = 0; i < 100; ++i)
            engine.Frame(Clock::kFixedDeltaTime); // under way, queues formed
    }
};

// One frame of 1/50 s: exactly one physics step in each.
void run(benchmark::State& state, bool dynamic, int walkers, bool drawn = true) {
    // The car total comes from the benchmark's first argument, so each benchmark that calls this
    // must be registered with an Arg.
    Scene scene(static_cast<int>(state.range(0)), dynamic, walkers, drawn);
    for (auto _ : state)
        scene.engine.Frame(Clock::kFixedDeltaTime);
    state.counters["bodies"] = static_cast<double>(scene.world.BodyCount());
}

void BM_TrafficFrame(benchmark::State& state) {
    run(state, false, 0);
}
// The same without the renderer: what the traffic and physics cost on their own.
void BM_TrafficFrameUndrawn(benchmark::State& state) {
    run(state, false, 0, false);
}
void BM_TrafficFrameAwakeDynamic(benchmark::State& state) {
    run(state, true, 0);
}
void BM_TrafficFrameWithPedestrians40(benchmark::State& state) {
    run(state, false, 40);
}

// The run with no cars keeps the ground, truck, camera and empty routes, which gives the base cost
// to subtract from the other two.
BENCHMARK(BM_TrafficFrame)->Arg(0)->Arg(40)->Arg(100)->Unit(benchmark::kMicrosecond);
// Uses car counts that the drawn benchmark also has, so the difference at the same count is the
// renderer's part.
BENCHMARK(BM_TrafficFrameUndrawn)->Arg(40)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrafficFrameAwakeDynamic)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrafficFrameWithPedestrians40)->Arg(40)->Unit(benchmark::kMicrosecond);

} // namespace
