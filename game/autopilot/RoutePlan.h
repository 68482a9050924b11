#pragma once
// The autopilot's plan of a job: where the trailer waits, and one path from the coupled truck on its
// starting slot to the delivery point — out of the start country to its gate, along the lanes of every
// road piece in driving order, across each country passed through, and into the destination country
// to the final point — with the places on it where the truck has to stop.
#include <string>
#include <vector>

#include "game/autopilot/DrivePath.h"
#include "game/world/WorldLayout.h"

namespace game::autopilot {

enum class StopKind {
    CheckPoint,  // stand still for the inspection
    TollPlaza,   // wait at the barrier until the toll is paid
    FuelStation, // fill the tank
    Delivery,    // the final point: park
};

const char* StopName(StopKind kind);

struct RouteStop {
    StopKind kind = StopKind::Delivery;
    float at = 0;      // distance along the plan's path
    std::string where; // the country or road it belongs to
};

// A stretch of the path: a country's ground or a road, for reports and for knowing where one is.
struct RouteSection {
    std::string name; // "Pakistan", or a road piece "PakistanIran"
    float from = 0, to = 0;
};

struct RouteRequest {
    std::string from, to;   // countries
    std::string slot;       // the starting slot, "G1S1" …
    std::string finalPoint; // "IndiaFinalPoint2" …
    // What the tank holds at the start and how much the truck burns per metre, for the fuel stops;
    // a zero consumption plans none.
    float fuelLevel = 0, fuelCapacity = 0, litresPerMetre = 0;
};

struct RoutePlan {
    glm::vec3 truckStart{0.0f};
    glm::vec3 trailerKingpin{0.0f};
    DrivePath path;
    std::vector<RouteStop> stops; // in driving order; the last one is the delivery
    std::vector<RouteSection> sections;
    std::vector<std::string> fuelStops; // countries whose fuel station the path passes

    const RouteSection* SectionAt(float distance) const;
};

// Tuning of the paths the planner makes across open ground.
struct GroundTuning {
    float turnRadius = 35;     // metres, gentle enough for a trailer
    float cruiseKmh = 60;      // on open ground
    float lateralAccel = 1.4f; // m/s² in the turns
    float pullOut = 40;        // metres straight ahead off the slot before turning
    float step = 5;            // metres between generated points
    float fuelReserve = 0.25f; // share of the tank kept back when deciding on a fuel stop
};

// Throws std::invalid_argument naming what the layout lacks (a country, slot, final point or road).
RoutePlan PlanRoute(const WorldLayout& layout, const RouteRequest& request, const GroundTuning& tuning = {});

} // namespace game::autopilot
