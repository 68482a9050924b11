// Hit testing and draw ordering over a menu-sized interface: 20 panels of 25 buttons, each button a
// picture with a label (1000 graphics).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"

namespace {

engine::RectTransform& rectOn(engine::Object& o) {
    return o.AddComponent<engine::RectTransform>();
}

// Makes one canvas, 20 panels under it, and 500 buttons with one label each, so every button adds
// two graphics, its image and its text.
void buildMenu(engine::Engine& e) {
    engine::Object& canvas = e.CreateObject("Canvas");
    rectOn(canvas);
    canvas.AddComponent<engine::Canvas>();
    for (int p = 0; p < 20; ++p) {
        engine::Object& panel = e.CreateObject("Panel", &canvas);
        // Each panel gets its own argument, from 0 to 19.
        rectOn(panel).Stretch(float(p));
        for (int b = 0; b < 25; ++b) {
            engine::Object& button = e.CreateObject("Button", &panel);
            // Lays the 25 buttons out in five columns and five rows by fractions of 0.2, offset by
            // 0.1. Button 7 is in column 2, row 1, so it is pinned at (0.5, 0.3).
            rectOn(button).Pin({0.2f * float(b % 5) + 0.1f, 0.2f * float(b / 5) + 0.1f}, {200, 80});
            button.AddComponent<engine::Image>();
            button.AddComponent<engine::Button>();
            engine::Object& label = e.CreateObject("Label", &button);
            rectOn(label).Stretch(4);
            label.AddComponent<engine::Text>().text = "<color=lime>GO</color>";
        }
    }
}

void BM_RaycastAt(benchmark::State& state) {
    engine::Engine e;
    buildMenu(e);
    // The menu is built before the loop, so only the query is timed.
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::RaycastAt(e, {960, 540}));
}
BENCHMARK(BM_RaycastAt)->Unit(benchmark::kMicrosecond);

void BM_DrawOrder(benchmark::State& state) {
    engine::Engine e;
    buildMenu(e);
    // DoNotOptimize keeps the compiler from dropping a result nobody reads.
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::DrawOrder(e));
}
BENCHMARK(BM_DrawOrder)->Unit(benchmark::kMicrosecond);

} // namespace
