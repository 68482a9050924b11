#pragma once
// The welcome scene (build position 1): the logo with its start sound and the headphone advice.
namespace engine {
class Engine;
}

namespace scenes {
void BuildWelcome(engine::Engine& engine);
}
