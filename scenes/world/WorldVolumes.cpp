/*
 * Turns volume plans into trigger objects, and distances along a link's road into positions and
 * directions. A plan is filled in by its caller or by TallVolume, then handed to Volume;
 * LinkGeometry keeps the line that SpotAt reads.
 */
#include "scenes/world/WorldVolumes.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/WorldLayoutGeometry.h"
#include "scenes/world/WorldLayers.h"

namespace scenes::world {

engine::Object& Volume(engine::Object& parent, const VolumePlan& plan) {
    engine::Object& volume = parent.Owner().CreateObject(plan.name, &parent, plan.active);
    volume.SetTag(plan.tag);
    volume.SetLayer(plan.layer);
    volume.SetPosition(plan.at);
    volume.SetEuler({0, plan.yaw, 0});
    if (plan.carried) {
        auto& body = volume.AddComponent<engine::Rigidbody>();
        body.SetKinematic(true);
        body.SetUseGravity(false);
    }
    volume.AddComponent<engine::BoxCollider>(plan.size, plan.centre).SetTrigger(true);
    return volume;
}

// The centre makes up for the uneven reach: 15 above and 25 below give a height of 40 centred at
// -5.
VolumePlan TallVolume(std::string name, std::string tag, glm::vec3 ground, float across, float along,
                      float above) {
    VolumePlan plan{std::move(name), std::move(tag), ground};
    plan.size = {across, kVolumeBelow + above, along};
    plan.centre = {0, (above - kVolumeBelow) / 2, 0};
    plan.layer = kWorldVolumeLayer;
    return plan;
}

RoadSpot SpotAt(const std::vector<glm::vec3>& line, float distance) {
    constexpr float kLook = 5;
    RoadSpot spot;
    spot.position = game::geometry::PointAt(line, distance);
    // Looking 5 m both ways averages the direction over a bend. Height is dropped, and where the
    // two points nearly coincide the default forward stays, so a zero vector is not normalized.
    glm::vec3 ahead =
        game::geometry::PointAt(line, distance + kLook) - game::geometry::PointAt(line, distance - kLook);
    ahead.y = 0;
    if (glm::length(ahead) > 1e-3f) spot.forward = glm::normalize(ahead);
    // Facing +z gives right +x and heading 0; facing +x gives heading 90.
    spot.right = {spot.forward.z, 0, -spot.forward.x};
    spot.heading = glm::degrees(std::atan2(spot.forward.x, spot.forward.z));
    return spot;
}

// Keeps the address of `l`, which must outlive this object and not move. A link without pieces
// throws from at(0).
LinkGeometry::LinkGeometry(const game::WorldLink& l)
    : link(&l), line(game::geometry::CentreLine(l.points, 0, l.points.size() - 1)),
      firstPieceLength(
          game::geometry::Measure(game::geometry::CentreLine(l.points, 0, l.pieces.at(0).lastPoint)).length),
      length(game::geometry::Measure(line).length) {}

} // namespace scenes::world
