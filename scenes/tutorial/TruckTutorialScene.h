#pragma once
// The first-run tutorial: a parked truck with the driving panel, walked through control by control.
namespace engine {
class Engine;
}

namespace scenes {
void BuildTruckTutorial(engine::Engine& engine);
} // namespace scenes
