#pragma once
// The "GameLoading" scene: the feedback note and the about-us story on the first run, then the
// loading panel before the tutorial or the menu.
namespace engine {
class Engine;
}

namespace scenes {
void BuildGameLoading(engine::Engine& engine);
}
