#pragma once
// A small scene with a panel and a button, for trying the runtime and the game driver.
namespace engine {
class Engine;
}

namespace scenes {
void BuildSandbox(engine::Engine& engine);
}
