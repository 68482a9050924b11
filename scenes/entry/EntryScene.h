#pragma once
// The entry scene (build position 0): the four long-lived services of the game and the privacy step.
namespace engine {
class Engine;
}

namespace scenes {
void BuildEntry(engine::Engine& engine);
}
