#pragma once
// On every job template, next to its JobDetails: when the trailer is coupled it switches on the
// minimap pieces of the job's route, the close-up inside each interchange and the two cities' roads.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/world/FromCountry.h"
#include "game/world/ToCountry.h"
#include "game/world/minimap/ActivateInnerMiniMap.h"

namespace game {

class MiniMapDestinationRoad : public engine::Component {
public:
    static constexpr const char* kPiecesTag = "MiniMapMidDestinationRoads";

    MiniMapDestinationRoad() = default;
    MiniMapDestinationRoad(FromCountry from, ToCountry to) : fromCountry(from), toCountry(to) {}

    std::vector<engine::Ref<engine::Object>> _MiniMapDestinationRoads; // filled at activation
    FromCountry fromCountry = FromCountry::Pakistan;
    ToCountry toCountry = ToCountry::Pakistan;
    std::vector<engine::Ref<ActivateInnerMiniMap>> Interchanges; // filled at activation

    // The route's pieces and close-ups; nothing for a job whose two countries are equal.
    void ActivateMiniMapDestinationRoads();
    // The city roads of the start and the destination country.
    void ActivaCityMiniMapDestinationRoads();
    // Activates every listed piece whose name is in `name`; the others are left as they are.
    void OnMiniMapDestiRoads(const std::vector<std::string>& name);
    void InterchangeInnerMiniMapRoads(const std::string& InterchangeName, const std::string& Direction);

    void Describe(nlohmann::json& out) const override;
};

} // namespace game
