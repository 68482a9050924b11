/*
 * Builds two sets of places from the world layout: the marked spots where deliveries end, and the
 * poses the truck can be moved to on a cut distance. Both functions create a root object, hang
 * named children under it and return the root for the caller to keep. The delivery children start
 * switched off, while the truck poses are plain active objects with a position and a heading.
 */
#include "scenes/world/WorldHolders.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Engine.h"
#include "scenes/templates/TruckTemplatesParts.h"
#include "scenes/world/WorldLayers.h"
#include "scenes/world/WorldShared.h"

namespace scenes::world {

namespace {
constexpr float kTruckLift = 1.0f;
constexpr glm::vec3 kFinishSize{20, 8, 20};
} // namespace

engine::Object& AddFinalPoints(engine::Engine& engine, const game::WorldLayout& layout) {
    UseWorldLayers(engine);
    static const auto kPad = parts::Paint("FinishPad", {0.1f, 0.8f, 0.3f, 1});
    static const auto kPost = parts::Paint("FinishPost", {0.95f, 0.95f, 0.95f, 1});
    engine::Object& holder = engine.CreateObject("FinalPoints");
    for (const auto& country : layout.countries)
        for (const auto& point : country.finalPoints) {
            engine::Object& place = engine.CreateObject(point.name, &holder, false);
            place.SetPosition(point.position);
            VolumePlan finish{"FinishPoint", "FinishPoint", point.position};
            finish.size = kFinishSize;
            // Lifts the box clear of the ground: 8 high with its centre at 4.5, it spans 0.5 to
            // 8.5 above the point.
            finish.centre = {0, kFinishSize.y / 2 + 0.5f, 0};
            finish.carried = true; // so the minimap's city volume sees it arrive
            finish.layer = kMarkerLayer;
            Volume(place, finish);
            parts::Block(place, "Pad", {0, 0.05f, 0}, {kFinishSize.x, 0.06f, kFinishSize.z}, kPad);
            for (float x : {-1.0f, 1.0f})
                for (float z : {-1.0f, 1.0f})
                    parts::Block(place, "Post", {x * kFinishSize.x / 2, 1.5f, z * kFinishSize.z / 2},
                                 {0.3f, 3, 0.3f}, kPost);
        }
    return holder;
}

engine::Object& AddCutDistanceTruckPositions(engine::Engine& engine, const game::WorldLayout& layout) {
    engine::Object& holder = engine.CreateObject("CutDistanceTruckPositions");
    for (const auto& country : layout.countries) {
        auto gates = Gates(layout, country);
        // A country that no link touches has no gate and gets no child here.
        if (gates.empty()) continue;
        glm::vec3 in = country.centre - gates.front();
        // Flattened before normalising, so the 200 are measured on the map and the heading stays
        // level. The gate must lie away from the centre, as a zero vector has no direction.
        in.y = 0;
        glm::vec3 dir = glm::normalize(in);
        glm::vec3 at = gates.front() + dir * kCutDistanceInside;
        at.y = country.centre.y + kTruckLift;
        engine::Object& pos = engine.CreateObject(country.name + "Pos", &holder);
        pos.SetPosition(at);
        // The x, z order makes yaw 0 face +Z; a direction of (1, 0, 0) gives 90 degrees.
        pos.SetEuler({0, glm::degrees(std::atan2(dir.x, dir.z)), 0});
    }
    return holder;
}

} // namespace scenes::world
