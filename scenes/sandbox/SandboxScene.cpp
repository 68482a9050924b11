#include "scenes/sandbox/SandboxScene.h"

#include "engine/core/Engine.h"

namespace scenes {

void BuildSandbox(engine::Engine& engine) {
    engine::Object& canvas = engine.CreateObject("Canvas");
    engine.CreateObject("Panel", &canvas);
    engine.CreateObject("HiddenPanel", &canvas, false);
}

} // namespace scenes
