#pragma once
// An engine with the headless renderer and a sky in its scene, stepped in frames of 1/60 s.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/NullRenderer.h"
#include "kits/sky/Sky.h"

namespace test {

class SkyFixture : public ::testing::Test {
protected:
    void RunFor(double seconds) {
        for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i)
            engine.Frame(1 / 60.0);
    }
    const engine::Environment& Env() const { return renderer.environment(); }

    engine::Engine engine;
    engine::NullRenderer renderer{engine};
    kits::sky::Sky& sky = engine.CreateObject("Sky").AddComponent<kits::sky::Sky>();
};

} // namespace test
