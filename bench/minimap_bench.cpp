// What the minimap costs the driving scene: building it from the world layout (part of the scene's
// build), and collecting its map view each frame with a route shown.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/files/AssetReader.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/drive/PlayController.h"
#include "game/world/WorldLayoutLoader.h"
#include "game/world/minimap/MiniMapDestinationRoad.h"
#include "game/world/minimap/MiniMapFollower.h"
#include "scenes/layout/Layout.h"
#include "scenes/world/Minimap.h"

namespace {

// The function-local static loads the layout on the first call alone and hands later calls the
// same object, so references into it stay good for the rest of the run.
const game::WorldLayout& layout() {
    static const game::WorldLayout world = game::LoadWorldLayout(engine::files::AssetReader::Content());
    return world;
}

game::PlayController& controller(engine::Engine& e) {
    engine::Object& canvas = scenes::layout::Canvas(e, "DrivingCanvas");
    engine::Object& play = e.CreateObject("PlayPanel", &canvas);
    play.AddComponent<engine::RectTransform>().Stretch();
    auto& pc = e.CreateObject("PlayController", nullptr, false).AddComponent<game::PlayController>();
    pc.PlayPanel = play;
    return pc;
}

void BM_BuildMiniMap(benchmark::State& state) {
    // Called for its side effect: the layout is loaded here, before the loop, or the first timed
    // build would include reading it.
    layout();
    for (auto _ : state) {
        // Each iteration builds into a fresh engine, whose creation, like that of the controller,
        // is kept out of the timing.
        state.PauseTiming();
        auto e = std::make_unique<engine::Engine>();
        auto& pc = controller(*e);
        state.ResumeTiming();
        scenes::BuildMiniMap(*e, pc, layout());
        benchmark::DoNotOptimize(pc.MiniMapBase.get());
        state.PauseTiming();
        // Destroyed by hand while the clock is stopped. Left to the end of the loop body, the
        // destructor would run after ResumeTiming and be counted.
        e.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildMiniMap)->Unit(benchmark::kMillisecond);

void BM_MiniMapViewFrame(benchmark::State& state) {
    engine::Engine e;
    engine::NullRenderer renderer(e);
    auto& pc = controller(e);
    scenes::BuildMiniMap(e, pc, layout());
    pc.MiniMapBase->SetActive(true);
    // The result of the look-up is used unchecked, so this has to come after BuildMiniMap has
    // filled the scene.
    e.FindWithTag("MiniMapDestination")->Child(0).SetActive(true);
    auto& route = e.CreateObject("Job").AddComponent<game::MiniMapDestinationRoad>(
        game::FromCountry::Pakistan, game::ToCountry::Europe);
    route.ActivateMiniMapDestinationRoads();
    // The truck at its starting slot, the framing the drive starts with.
    engine::Object& truck = e.CreateObject("Truck (1)");
    truck.SetPosition(layout().Country("Pakistan")->slots.at(0).truck);
    pc.miniMapFollower->SetPlayer(truck);
    // One whole frame runs untimed to absorb first-frame work; the loop then calls the renderer
    // alone, so the scene stays the same between iterations.
    e.Frame(1.0 / 60);
    for (auto _ : state) {
        renderer.OnRender();
        benchmark::DoNotOptimize(renderer.LastStats());
    }
    state.counters["drawCalls"] = double(renderer.LastStats().drawCalls);
}
BENCHMARK(BM_MiniMapViewFrame)->Unit(benchmark::kMicrosecond);

} // namespace
