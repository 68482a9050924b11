#pragma once
// "PlayMode" until the driving scene is built: a screen that says what will be here and shows the job
// the menu handed over.
namespace engine {
class Engine;
}

namespace scenes {

inline constexpr int kPlayModeBuildIndex = 5;

void RegisterPlayModePlaceholderScene(engine::Engine& engine);
void BuildPlayModePlaceholder(engine::Engine& engine);

} // namespace scenes
