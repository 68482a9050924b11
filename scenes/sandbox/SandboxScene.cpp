/*
 * Builds a minimal scene: a game controller that starts with 500 gold, and a canvas holding one
 * active panel and one inactive panel.
 */
#include "scenes/sandbox/SandboxScene.h"

#include "engine/core/Engine.h"
#include "game/state/GameController.h"

namespace scenes {

namespace {
constexpr int kSandboxStartingGold = 500;
}

void BuildSandbox(engine::Engine& engine) {
    engine.CreateObject("GameController").AddComponent<game::GameController>(kSandboxStartingGold);
    engine::Object& canvas = engine.CreateObject("Canvas");
    engine.CreateObject("Panel", &canvas);
    engine.CreateObject("HiddenPanel", &canvas, false);
}

} // namespace scenes
