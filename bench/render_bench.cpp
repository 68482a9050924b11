// What collecting a frame costs: culling and sorting a field of boxes for one camera, with and without
// shadow casters, as the headless and windowed backends both do every frame; and the same field among
// 20,000 objects that draw nothing, as the driving scene's colliders, volumes and logic are.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/NullRenderer.h"

namespace {

// A grid of boxes around the camera, half of them behind it, a few materials shared between them.
void buildField(engine::Engine& e, int count) {
    auto mesh = engine::shapes::Box({2, 2, 2});
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (int m = 0; m < 8; ++m)
        materials.push_back(std::make_shared<engine::Material>(std::string(1, char('A' + m))));
    int side = int(std::sqrt(double(count)));
    for (int i = 0; i < count; ++i) {
        auto& o = e.CreateObject("Box");
        o.SetPosition({float(i % side - side / 2) * 8, 0, float(i / side - side / 2) * 8});
        o.AddComponent<engine::MeshRenderer>(mesh, materials[std::size_t(i) % materials.size()]);
    }
    e.CreateObject("Camera").AddComponent<engine::Camera>().farClipPlane = 500;
}

void BM_CollectFrame(benchmark::State& state) {
    engine::Engine e;
    engine::NullRenderer renderer(e);
    buildField(e, int(state.range(0)));
    if (state.range(1)) {
        e.CreateObject("Sun").AddComponent<engine::Light>().shadows = engine::Light::Shadows::Soft;
    } else {
        renderer.quality().SetLevel(0);
    }
    for (auto _ : state) {
        renderer.OnRender(); // the render phase of a frame, without the rest of the frame
        benchmark::DoNotOptimize(renderer.LastStats());
    }
    state.counters["drawCalls"] = double(renderer.LastStats().drawCalls);
}
BENCHMARK(BM_CollectFrame)->Args({1000, 0})->Args({5000, 0})->Args({5000, 1})->Unit(benchmark::kMicrosecond);

struct Logic : engine::Component {};

void BM_CollectFrameAmongScenery(benchmark::State& state) {
    engine::Engine e;
    engine::NullRenderer renderer(e);
    renderer.quality().SetLevel(0);
    buildField(e, 1000);
    for (int i = 0; i < 2000; ++i) {
        engine::Object& group = e.CreateObject("Group");
        for (int j = 0; j < 9; ++j)
            e.CreateObject("Part", &group).AddComponent<Logic>();
    }
    for (auto _ : state) {
        renderer.OnRender();
        benchmark::DoNotOptimize(renderer.LastStats());
    }
    state.counters["drawCalls"] = double(renderer.LastStats().drawCalls);
    state.counters["objects"] = 21001;
}
BENCHMARK(BM_CollectFrameAmongScenery)->Unit(benchmark::kMicrosecond);

} // namespace
