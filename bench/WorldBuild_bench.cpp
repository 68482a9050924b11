// The driving world's share of building the driving scene, without the start sequence's authored
// waits: ground and volumes, all roads, the two countries, the traffic with the route's cars, the
// route switched on, the follower volumes and the scene holders, and the first physics step that puts
// the route's colliders in place. "Fresh" builds the shared meshes too (the first drive of a run);
// "Again" is every later drive.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/files/AssetReader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/state/GameController.h"
#include "game/world/WorldLayoutGeometry.h"
#include "game/world/WorldLayoutLoader.h"
#include "game/world/streaming/RoadActivation.h"
#include "game/world/streaming/TrafficActivation.h"
#include "game/world/triggers/FollowPlayer.h"
#include "game/world/triggers/PlayerTrigger.h"
#include "kits/traffic/TrafficPath.h"
#include "scenes/world/TruckFollowers.h"
#include "scenes/world/WorldHolders.h"
#include "scenes/world/WorldTemplates.h"

namespace {

const game::WorldLayout& Layout() {
    static const game::WorldLayout layout = game::LoadWorldLayout(engine::files::AssetReader::Content());
    return layout;
}

struct World {
    World() {
        engine.RegisterScene("Empty", 0, [](engine::Engine&) {});
        engine.LoadSceneNow("Empty");
    }
    void Register() { scenes::RegisterWorldTemplates(engine, Layout()); }
    // Leaves the scene, as a restart or the next job does; the templates stay registered.
    void Leave() { engine.LoadSceneNow("Empty"); }
    // What the driving scene's start builds of the world for a job from `from` to `to`.
    int Build(const std::string& from, const std::string& to) {
        game::GameController::JobCountry = from; // the hand-off of the job
        game::GameController::ToCountry = to;
        engine::Object& ground = engine.Instantiate("GamePlay/Ground", nullptr, false);
        engine::Object& road = engine.Instantiate("GamePlay/Road", nullptr, false);
        engine::Object& start = engine.Instantiate("GamePlay/" + from, nullptr, false);
        engine::Object& end = engine.Instantiate("GamePlay/" + to, nullptr, false);
        scenes::world::AddFinalPoints(engine, Layout());
        scenes::world::AddCutDistanceTruckPositions(engine, Layout());
        scenes::world::AddTruckFollowers(engine);
        ground.SetActive(true);
        start.SetActive(true);
        end.SetActive(true);
        road.SetActive(true);
        engine::Object& traffic = engine.Instantiate("GamePlay/Traffic", nullptr, false);
        road.GetComponent<game::RoadActivation>()->ActivateRoads(from, to);
        traffic.SetActive(true);
        traffic.GetComponent<game::TrafficActivation>()->ActivateTraffic(from, to);
        engine.Frame(0.021); // one physics step: the route's colliders go into the world
        int cars = 0;
        for (auto* path : traffic.GetComponentsInChildren<kits::traffic::TrafficPath>(true))
            cars += static_cast<int>(path->CarCount());
        return cars;
    }

    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
};

// Fresh: a new engine each time, registering the templates as the first driving scene of a run does.
void WorldBuildFresh(benchmark::State& state, const char* from, const char* to) {
    Layout();
    int cars = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        state.ResumeTiming();
        world->Register();
        cars = world->Build(from, to);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["cars"] = cars;
}

// Again: the same engine, the scene left and built anew.
void WorldBuildAgain(benchmark::State& state, const char* from, const char* to) {
    World world;
    world.Register();
    world.Build(from, to);
    int cars = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.Leave();
        state.ResumeTiming();
        cars = world.Build(from, to);
    }
    state.counters["cars"] = cars;
}

// One frame of a drive along the Pakistan–India road at 90 km/h with the scenery root loaded: the
// follower volumes streaming, the traffic waking and driving near the truck, the physics at 50 Hz.
void WorldDriveFrame(benchmark::State& state) {
    game::GameController::JobCountry = "Pakistan";
    game::GameController::ToCountry = "India";
    World world;
    world.Register();
    world.Build("Pakistan", "India");
    world.engine.Instantiate("GamePlay/EnvBase");
    engine::Object& truck = world.engine.CreateObject("Truck");
    truck.AddComponent<engine::Rigidbody>().SetKinematic(true);
    truck.AddComponent<engine::BoxCollider>(glm::vec3(2.5f, 3, 8));
    for (auto* f : world.engine.FindComponents<game::PlayerTrigger>())
        f->SetTarget(truck);
    for (auto* f : world.engine.FindComponents<game::FollowPlayer>())
        f->SetTarget(truck);
    const auto& link = *Layout().Link("Pakistan", "India");
    auto line = game::geometry::CentreLine(link.points, 0, link.points.size() - 1);
    float length = game::geometry::Measure(line).length;
    constexpr double kFrame = 1.0 / 60.0;
    constexpr float kSpeed = 25;
    float at = 50;
    for (auto _ : state) {
        at = at > length - 50 ? 50 : at + kSpeed * static_cast<float>(kFrame);
        glm::vec3 p = game::geometry::PointAt(line, at);
        glm::vec3 ahead = game::geometry::PointAt(line, at + 5) - p;
        truck.SetPosition(p + glm::normalize(glm::vec3(ahead.z, 0, -ahead.x)) * 3.5f + glm::vec3(0, 1.5f, 0));
        world.engine.Frame(kFrame);
    }
}

// The scenery root the start sequence adds twenty seconds in, and a country's scenery as the truck
// enters it (both after their meshes were made once).
void WorldSceneryRoot(benchmark::State& state) {
    game::GameController::JobCountry = "Pakistan";
    game::GameController::ToCountry = "India";
    World world;
    world.Register();
    world.engine.Destroy(world.engine.Instantiate("GamePlay/EnvBase"));
    world.engine.Destroy(world.engine.Instantiate("GamePlay/ChinaCountry"));
    for (auto _ : state) {
        world.engine.Instantiate("GamePlay/EnvBase");
        world.engine.Instantiate("GamePlay/ChinaCountry");
        world.engine.Frame(0.021);
        state.PauseTiming();
        world.Leave();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(WorldSceneryRoot)->Unit(benchmark::kMillisecond);
BENCHMARK(WorldDriveFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WorldBuildFresh, PakistanToIndia, "Pakistan", "India")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorldBuildFresh, PakistanToEurope, "Pakistan", "Europe")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorldBuildAgain, PakistanToIndia, "Pakistan", "India")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorldBuildAgain, PakistanToEurope, "Pakistan", "Europe")->Unit(benchmark::kMillisecond);
