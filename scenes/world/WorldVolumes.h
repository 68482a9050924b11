#pragma once
// The pieces the world's trigger volumes and roadside things are placed with: a box trigger with its
// tag, and where a distance along a link's road lies and which way the road runs there.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "game/world/WorldLayout.h"

namespace scenes::world {

// The truck's follower volume rides this far under the truck, so the world's volumes reach down
// below the road to meet it.
inline constexpr float kVolumeBelow = 25;
inline constexpr float kVolumeAbove = 15;

struct VolumePlan {
    std::string name;
    std::string tag;
    glm::vec3 at{0.0f};   // the object's position
    glm::vec3 size{1.0f}; // the box, centred on `centre` in the object's space
    glm::vec3 centre{0.0f};
    float yaw = 0; // degrees clockwise from north
    bool active = true;
    bool carried = false; // on a kinematic body of its own, so it meets the volumes it stands in
    int layer = 0;        // the default layer: met by the truck's body
};

engine::Object& Volume(engine::Object& parent, const VolumePlan& plan);
// A box reaching from kVolumeBelow under `ground` to `above` over it, `across` by `along` metres, on
// the layer the truck's follower meets.
VolumePlan TallVolume(std::string name, std::string tag, glm::vec3 ground, float across, float along,
                      float above = kVolumeAbove);

// A place on a road's centre line and the road's direction there (flat).
struct RoadSpot {
    glm::vec3 position{0.0f};
    glm::vec3 forward{0, 0, 1};
    glm::vec3 right{1, 0, 0};
    float heading = 0; // degrees clockwise from north
    glm::vec3 Side(float metres) const { return position + right * metres; }
};

RoadSpot SpotAt(const std::vector<glm::vec3>& line, float distance);

// A link's centre line from its first country to its second, worked out once for the templates.
struct LinkGeometry {
    const game::WorldLink* link = nullptr;
    std::vector<glm::vec3> line;
    float firstPieceLength = 0;
    float length = 0;

    explicit LinkGeometry(const game::WorldLink& l);
    RoadSpot At(float distance) const { return SpotAt(line, distance); }
    // The piece (0 or 1) a distance along the link lies on.
    std::size_t PieceAt(float distance) const { return distance < firstPieceLength ? 0 : 1; }
};

} // namespace scenes::world
