#pragma once
// What stands on a link's road, each built under the road piece it lies on so it shows and hides with
// that piece: the toll plaza, the police check post (one stop for each direction), the railway
// crossing, the border post's security gate, the intersections at the country gates and billboards.
// Their barriers, and the crossing's train, hold the traffic while they are closed.
#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "scenes/world/WorldVolumes.h"

namespace scenes::world {

// The plazas' signal lamp: one material, so every plaza shows the same colour.
const std::shared_ptr<engine::Material>& TollSignalMaterial();

engine::Object& AddTollPlaza(engine::Object& road, const RoadSpot& spot, float roadWidth);
// `distance` along `geometry`; the stop towards the second country lies on the right of the road
// driving that way, the other one on the other side with its volumes in the reverse order.
engine::Object& AddCheckPost(engine::Object& road, const LinkGeometry& geometry, float distance,
                             float roadWidth);
engine::Object& AddRailwayCrossing(engine::Object& road, const RoadSpot& spot, float roadWidth);
engine::Object& AddSecurityGate(engine::Object& road, const RoadSpot& spot, float roadWidth);
engine::Object& AddIntersection(engine::Object& road, glm::vec3 at);
// Billboards face the traffic on their side: even numbers the traffic towards the second country.
engine::Object& AddBillboard(engine::Object& road, const RoadSpot& spot, float roadWidth, int number);

} // namespace scenes::world
