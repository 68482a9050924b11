#include "scenes/Scenes.h"

#include "engine/core/Engine.h"
#include "scenes/sandbox/SandboxScene.h"

namespace scenes {

void RegisterAll(engine::Engine& engine) {
    engine.RegisterScene("Sandbox", 0, BuildSandbox);
}

std::string FirstSceneName(const engine::Engine&) {
    return "Sandbox";
}

} // namespace scenes
