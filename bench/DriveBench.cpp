// The driving scene headless: building it (its start sequence without the authored waits), and a full
// frame of a job drive — logic, physics at 50 Hz, streaming and the traffic around the truck — with the
// autopilot at the wheel, in the driver's 1/60 s frames and in the demo's 0.1 s frames.
#include <memory>

#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/runtime/Demo.h"
#include "bench/DriveScene.h"
#include "game/autopilot/Autopilot.h"
#include "kits/traffic/TrafficObstacle.h"

namespace {

using game::autopilot::Autopilot;
using game::autopilot::Phase;

constexpr const char* kJob = "Pakistan:0";

// With the time scale at 0 no physics step runs and every real-time wait of the start sequence ends
// at the next frame of a whole second: the frames do the building and nothing else.
void BM_DriveSceneBuild(benchmark::State& state) {
    bench::DriveScene scene(kJob);
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.engine.LoadSceneNow(bench::DriveScene::kEmptyScene);
        state.ResumeTiming();
        scene.Open();
        scene.engine.clock().SetTimeScale(0);
        frames = scene.RunStart(1.0, 200);
        if (!scene.HandedOver()) {
            state.SkipWithError("the start sequence did not hand over to the driving panel");
            break;
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_DriveSceneBuild)->Unit(benchmark::kMillisecond);

// The first drive of a run: the world's templates registered afresh, so everything they cache (road
// meshes, scenery, the land along the route) is made during the build.
void BM_DriveSceneBuildFirst(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<bench::DriveScene>(kJob);
        state.ResumeTiming();
        scene->Open();
        scene->engine.clock().SetTimeScale(0);
        scene->RunStart(1.0, 200);
        bool handedOver = scene->HandedOver();
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
        if (!handedOver) {
            state.SkipWithError("the start sequence did not hand over to the driving panel");
            break;
        }
    }
}
BENCHMARK(BM_DriveSceneBuildFirst)->Unit(benchmark::kMillisecond);

// Arg: the frame length in microseconds.
void BM_DriveJobFrame(benchmark::State& state) {
    const double frame = double(state.range(0)) / 1e6;
    bench::DriveScene scene(kJob);
    scene.Open();
    scene.RunStart(frame, 100000);
    Autopilot* autopilot = &Autopilot::TakeOver(scene.engine);
    engine::Ref<Autopilot> driver(*autopilot);
    // Coupled and out on the road, where the route's traffic runs.
    constexpr float kOnTheRoad = 1500;
    for (int i = 0; i < 200000 && driver && !driver->Finished() && driver->Odometer() < kOnTheRoad; ++i)
        scene.engine.Frame(frame);
    if (!driver || driver->Odometer() < kOnTheRoad) {
        state.SkipWithError(driver ? driver->Message().c_str() : "the truck is gone");
        return;
    }
    for (auto _ : state)
        scene.engine.Frame(frame);
    const auto obstacles = scene.engine.FindComponents<kits::traffic::TrafficObstacle>();
    const auto traffic =
        std::count_if(obstacles.begin(), obstacles.end(), [](auto* o) { return o->traffic; });
    const double frames = double(state.iterations());
    state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["speed-up"] = benchmark::Counter(frames * frame, benchmark::Counter::kIsRate);
    state.counters["traffic"] = double(traffic);
    state.counters["km"] = driver ? driver->Odometer() / 1000 : 0;
}
// A minute of driving each: the same stretch of road in either frame length.
BENCHMARK(BM_DriveJobFrame)->Arg(16667)->Iterations(3600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DriveJobFrame)
    ->Arg(int(app::kDemoFrameSeconds * 1e6))
    ->Iterations(int(60 / app::kDemoFrameSeconds))
    ->Unit(benchmark::kMicrosecond);

} // namespace
