#pragma once
// What the driving panel shows of the minimap: the map view the rig's camera draws into (a press
// switches its framing) with the button to the big map, and the big map panel: the whole world from
// above with the route, the countries' names and the START and FINISH markers.
#include <memory>

#include "engine/image/Texture.h"
#include "engine/render/Camera.h"
#include "game/world/WorldLayout.h"

namespace engine {
class Object;
}
namespace game {
class PlayController;
}

namespace scenes::minimap {

inline constexpr int kMiniMapViewPixels = 512, kBigMapPixels = 1024;

// A camera that draws only the map, without the weather's fog, into `target`.
void SetUpMapCamera(engine::Camera& camera, std::shared_ptr<engine::Texture> target);
// The map view and the big map on `playPanel`; wires MiniMapBig and MiniMapBigCountries.
void BuildMapPanels(engine::Object& playPanel, game::PlayController& controller,
                    const game::WorldLayout& layout, std::shared_ptr<engine::Texture> view);

} // namespace scenes::minimap
