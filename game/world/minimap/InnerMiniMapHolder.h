#pragma once
// Lists the minimap's interchanges for the route component; it sits on the object tagged
// "MiniMapMidDestinationRoads".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/world/minimap/ActivateInnerMiniMap.h"

namespace game {

class InnerMiniMapHolder : public engine::Component {
public:
    std::vector<engine::Ref<ActivateInnerMiniMap>> Innerminimaps;
};

} // namespace game
