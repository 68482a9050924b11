#pragma once
// The templates of the job catalogue: "Jobs/<Country>Jobs/DetailsJob (n)" carrying each job's record,
// and "Trailers/<kind>" with the cargo objects of the kind's list.
namespace engine {
class Engine;
}
namespace game {
struct ContentCatalogue;
}

namespace scenes {
void RegisterJobTemplates(engine::Engine& engine, const game::ContentCatalogue& catalogue);
void RegisterTrailerTemplates(engine::Engine& engine);
} // namespace scenes
