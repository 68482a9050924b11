/*
 * Turns the job's two countries into object names and switches on the matching minimap objects.
 * The route is drawn from lists collected under the tagged holder: whole pieces first, then one
 * close-up per interchange. City roads go through a separate component and need neither the holder
 * nor those lists. Nothing here switches a piece off again.
 */
#include "game/world/minimap/MiniMapDestinationRoad.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/world/minimap/InnerMiniMapHolder.h"
#include "game/world/minimap/MiniMapDestinationRoadCity.h"
#include "game/world/minimap/MiniMapRoute.h"

namespace game {

namespace {
// The member names serve as lookup keys, so they must be spelled as the route and city tables
// spell them, for example "SaudiArabia".
std::string from(FromCountry c) {
    return std::string(MemberName(c).value_or(""));
}
std::string to(ToCountry c) {
    return std::string(MemberName(c).value_or(""));
}
} // namespace

void MiniMapDestinationRoad::ActivateMiniMapDestinationRoads() {
    engine::Object* holder = engine().FindWithTag(kPiecesTag);
    if (!holder) {
        engine::log::Info("MiniMapDestinationRoad: no active \"{}\" in the scene; the route is not drawn",
                          kPiecesTag);
        return;
    }
    // Both lists are rebuilt on each activation, so a second call adds no duplicates. A holder
    // without the interchange list still gets its pieces drawn, only without close-ups.
    Interchanges.clear();
    if (auto* inner = holder->GetComponent<InnerMiniMapHolder>()) Interchanges = inner->Innerminimaps;
    _MiniMapDestinationRoads.clear();
    for (std::size_t i = 0; i < holder->ChildCount(); ++i)
        _MiniMapDestinationRoads.emplace_back(holder->Child(i));

    auto route = minimap::RoutePieces(from(fromCountry), to(toCountry));
    if (route.pieces.empty()) return; // the same country at both ends: no way between them to draw
    OnMiniMapDestiRoads(route.pieces);
    for (const auto& closeUp : route.closeups)
        InterchangeInnerMiniMapRoads(closeUp.interchange, closeUp.direction);
}

void MiniMapDestinationRoad::ActivaCityMiniMapDestinationRoads() {
    auto* city = engine().FindComponent<MiniMapDestinationRoadCity>();
    if (!city) {
        engine::log::Info("MiniMapDestinationRoad: no city roads in the scene");
        return;
    }
    city->ActiveCityDestinationRoads(from(fromCountry), to(toCountry));
}

void MiniMapDestinationRoad::OnMiniMapDestiRoads(const std::vector<std::string>& name) {
    for (const auto& piece : _MiniMapDestinationRoads) {
        engine::Object* o = piece.get();
        // Names are compared whole, and a route name that matches no piece is passed over
        // silently.
        if (o && std::find(name.begin(), name.end(), o->Name()) != name.end()) o->SetActive(true);
    }
}

void MiniMapDestinationRoad::InterchangeInnerMiniMapRoads(const std::string& InterchangeName,
                                                          const std::string& Direction) {
    // For a direct route from Pakistan to India, "Inter_Pakistan" and "Inter_India" are each asked
    // for "PakistanToIndia".
    for (const auto& interchange : Interchanges)
        if (ActivateInnerMiniMap* i = interchange.get(); i && i->Name() == InterchangeName)
            i->ActivaterInner(Direction);
}

void MiniMapDestinationRoad::Describe(nlohmann::json& out) const {
    out["fromCountry"] = from(fromCountry);
    out["toCountry"] = to(toCountry);
}

} // namespace game
