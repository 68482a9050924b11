#pragma once
// A stand-in for the tutorial drive until that scene is built: it says what will be there.
namespace engine {
class Engine;
}

namespace scenes {
void BuildPlayTutorialPlaceholder(engine::Engine& engine);
} // namespace scenes
