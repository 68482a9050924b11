// One engine frame: an empty scene, and a scene of 10,000 objects each with a component that runs
// every frame and physics step; and a find by type over a scene where the type is rare, as the
// per-frame look-ups of the driving scene are.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void OnFrame() override { angle += 1.0f; }
    void OnPhysicsStep() override { angle -= 0.5f; }
};

void BM_FrameEmptyScene(benchmark::State& state) {
    engine::Engine engine;
    for (auto _ : state) engine.Frame(1.0 / 60.0);
}
BENCHMARK(BM_FrameEmptyScene);

void BM_Frame10000Objects(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < 10000; ++i) {
        engine::Object& parent = engine.CreateObject("Group");
        engine.CreateObject("Item", &parent).AddComponent<Spinner>();
        if (i % 2) parent.SetActive(i % 4 == 1);
    }
    engine.Frame(1.0 / 60.0);
    for (auto _ : state) engine.Frame(1.0 / 60.0);
    state.counters["objects"] = 20000;
}
BENCHMARK(BM_Frame10000Objects)->Unit(benchmark::kMicrosecond);

struct Rare : engine::Component {};

void BM_FindRareComponent(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < 2000; ++i) engine.CreateObject("Item").AddComponent<Spinner>();
    engine.CreateObject("Last").AddComponent<Rare>();
    engine.Frame(1.0 / 60.0);
    for (auto _ : state) benchmark::DoNotOptimize(engine.FindComponent<Rare>());
    state.counters["components"] = 2001;
}
BENCHMARK(BM_FindRareComponent)->Unit(benchmark::kMicrosecond);

} // namespace
