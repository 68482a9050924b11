#pragma once
// The layout of the driving world as authored in content/world.json: where each country lies with its
// delivery points, starting slots and trigger areas, and the links between neighbours as control
// points of a road with their two pieces, lanes, toll plaza and check point. World axes: x east, z
// north, y up, metres. Loaded and checked by LoadWorldLayout; plain data after that.
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "game/world/Countries.h"
#include "kits/traffic/Waypoint.h"

namespace game {

// An axis-aligned box for a trigger volume (the fuel station's "RefillPetrol", "GarageArea", "City").
struct WorldArea {
    glm::vec3 centre{0.0f};
    glm::vec3 size{0.0f};
};

// A starting slot: the "TruckStartingPosition" and "TrailerPosition" markers, facing `heading`
// degrees clockwise from north.
struct WorldSlot {
    std::string name; // a TruckAndTrailerPosition member, "G1S1" …
    glm::vec3 truck{0.0f};
    glm::vec3 trailer{0.0f};
    float heading = 0;
};

struct WorldPoint {
    std::string name; // a FinalPoint member
    glm::vec3 position{0.0f};
};

// The kinds of ground the terrain paints, in the order of its layers and of the wheels' ground table.
enum class GroundKind { Asphalt = 0, Grass = 1, Sand = 2, Snow = 3 };
inline constexpr std::array<std::string_view, 4> kGroundKindNames = {"asphalt", "grass", "sand", "snow"};

// What a country's land looks like: the kind covering most of it, a second kind in patches over
// `patchShare` of it, snow above `snowAbove` metres, and the tint of every kind there.
struct WorldGround {
    GroundKind kind = GroundKind::Grass;
    GroundKind patches = GroundKind::Sand;
    float patchShare = 0;
    float snowAbove = std::numeric_limits<float>::infinity();
    std::array<glm::vec3, 4> tints{glm::vec3(0.3f), glm::vec3(0.4f, 0.55f, 0.25f), glm::vec3(0.8f, 0.7f, 0.5f),
                                   glm::vec3(0.95f)}; // by GroundKind
};

struct WorldCountry {
    std::string name;
    glm::vec3 centre{0.0f}; // y is the height of the country's flat ground
    float width = 0;        // the ground's extent along x and z
    float depth = 0;
    std::array<WorldPoint, 2> finalPoints;
    std::vector<WorldSlot> slots; // in TruckAndTrailerPosition order
    WorldArea fuelStation;
    WorldArea garageArea;
    WorldArea city;
    WorldGround ground;

    // Whether `point` lies over the country's flat ground (on x and z; its edge included).
    bool Contains(const glm::vec3& point) const {
        return std::abs(point.x - centre.x) <= width / 2 && std::abs(point.z - centre.z) <= depth / 2;
    }
};

struct WorldLane {
    std::string towards; // the country this lane drives to
    std::vector<kits::traffic::Waypoint> points;
};

// One of the two halves of a link, named after the country it starts from and then the other one.
struct WorldPiece {
    std::string name;
    std::size_t firstPoint = 0; // control points of the link this piece spans
    std::size_t lastPoint = 0;
    std::vector<WorldLane> lanes; // two towards each country
};

struct WorldLink {
    std::string first; // the countries as the link table names them
    std::string second;
    std::vector<glm::vec3> points; // control points of the road's centre line, first to second
    std::array<WorldPiece, 2> pieces;
    float tollPlaza = 0;                               // distance along the road from `first`, metres
    float checkPoint = 0;                              // likewise
    float railway = 0;                                 // the railway crossing, likewise
    std::vector<float> roadWorks, billboards, scenery; // likewise, in order along the road
};

struct WorldLayout {
    float roadWidth = 0;
    std::vector<WorldCountry> countries; // one per country, in the order of the file
    std::vector<WorldLink> links;        // one per link, in the order of the file

    const WorldCountry* Country(std::string_view name) const;
    const WorldLink* Link(std::string_view first, std::string_view second) const;
};

} // namespace game
