#include "scenes/Scenes.h"

#include "engine/core/Engine.h"
#include "game/world/GameContent.h"
#include "scenes/sandbox/SandboxScene.h"
#include "scenes/templates/JobTemplates.h"
#include "scenes/testtrack/TestTrackScene.h"

namespace scenes {

void RegisterAll(engine::Engine& engine) {
    engine.RegisterScene("Sandbox", 0, BuildSandbox);
    RegisterTestTrack(engine);
}

std::string FirstSceneName(const engine::Engine&) {
    return "Sandbox";
}

} // namespace scenes
