#pragma once
// Stand-ins for the tutorial drive and the menu until those scenes are built: each says what will be
// there. The menu's stand-in already carries the exit confirmation and the country request form.
namespace engine {
class Engine;
}

namespace scenes {
void BuildPlayTutorialPlaceholder(engine::Engine& engine);
void BuildGamePlayPlaceholder(engine::Engine& engine);
} // namespace scenes
