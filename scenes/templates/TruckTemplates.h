#pragma once
// The player trucks "Trucks/Truck (1)" … "Trucks/Truck (15)": body and cab, tyre sets, upgrade slot
// holders with their item models, number plate, lights, camera spots, mirrors, the hitch and the
// vehicle controller tuned from the truck's content entry.
namespace engine {
class Engine;
}
namespace game {
struct ContentCatalogue;
}

namespace scenes {
void RegisterTruckTemplates(engine::Engine& engine, const game::ContentCatalogue& catalogue);
} // namespace scenes
