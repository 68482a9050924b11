// One physics step of the driving scene's vehicles as the game builds them: a truck from its template
// on its vehicle controller towing a coupled, loaded trailer, alone and among 40 traffic-sized bodies.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/files/AssetReader.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/drive/TrailerScript.h"
#include "game/world/ContentLoader.h"
#include "game/world/GameContent.h"
#include "kits/vehicle/PlayerVehicles.h"
#include "kits/vehicle/VehicleController.h"
#include "scenes/testtrack/TestTrackScene.h"

namespace {

struct Track {
    engine::Engine engine;
    engine::PhysicsWorld world{engine};
    engine::Input input{engine};

    explicit Track(int traffic) {
        if (!game::HasGameContent())
            game::SetGameContent(game::LoadContent(engine::files::AssetReader::Content()));
        scenes::RegisterTestTrack(engine);
        engine.LoadSceneNow("TestTrack");
        auto* truck = kits::vehicle::ActivePlayerVehicle(engine);
        auto* trailer = engine.FindComponent<game::TrailerScript>();
        trailer->object().SetPositionAndRotation(truck->object().FindChild("Hitch")->Position(),
                                                 truck->object().Rotation());
        kits::vehicle::RegisterPlayerVehicle(*truck, true, true);
        for (int i = 0; i < traffic; ++i) {
            engine::Object& car = engine.CreateObject("Car");
            car.SetPosition({-60.0f + 12.0f * float(i % 10), 0.76f, 30.0f + 10.0f * float(i / 10)});
            car.AddComponent<engine::BoxCollider>(glm::vec3(1.8f, 1.5f, 4.5f));
            auto& body = car.AddComponent<engine::Rigidbody>();
            body.SetMass(1500);
            body.SetCanSleep(false);
        }
        for (int i = 0; i < 100; ++i)
            engine.Frame(engine::Clock::kFixedDeltaTime); // couple and settle
        truck->SetHeldInputs({0.3f, 0.0f, 0.2f, 0.0f});   // keep it rolling, so nothing sleeps
    }
};

void run(benchmark::State& state, int traffic) {
    Track track(traffic);
    for (auto _ : state)
        track.engine.Frame(
            engine::Clock::kFixedDeltaTime); // one frame of one physics step, components included
    state.counters["bodies"] = static_cast<double>(track.world.BodyCount());
}

void BM_VehicleStepTruckAndTrailer(benchmark::State& state) {
    run(state, 0);
}
void BM_VehicleStepWithTraffic40(benchmark::State& state) {
    run(state, 40);
}

BENCHMARK(BM_VehicleStepTruckAndTrailer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VehicleStepWithTraffic40)->Unit(benchmark::kMicrosecond);

} // namespace
