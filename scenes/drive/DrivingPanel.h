#pragma once
// The driving screen's panels: the play panel with the truck's controls, the pause panel with the
// control-layout selector, and the loading panel, all wired to a PlayController and its fields. The
// driving scene and the check scene build the same screen with it.
namespace engine {
class Engine;
class Object;
} // namespace engine

namespace game {
class PlayController;
}

namespace scenes {

// Builds the screen on a canvas of its own and returns that canvas.
engine::Object& BuildDrivingPanel(engine::Engine& engine, game::PlayController& controller);

} // namespace scenes
