#pragma once
// The world preview narrowed to one job: only the roads of its route stay switched on, and the
// free camera starts above the middle of the way from the start country to the destination.
#include <string_view>

namespace engine {
class Engine;
}
namespace game {
struct WorldLayout;
}

namespace scenes {

// Over a preview built by BuildWorldPreview. False, changing nothing, when the two countries have no
// route between them.
bool ShowJobRoute(engine::Engine& engine, const game::WorldLayout& layout, std::string_view from,
                  std::string_view to);

} // namespace scenes
