/*
 * Turns the catalogue into JSON section by section, with small helpers for single records and
 * larger ones that collect them. Jobs, trucks and upgrade items carry their list position as
 * "index". Enum names are dereferenced without a test, so each enum value in the catalogue must
 * have a name. The route and link sections read only the world layout and the route functions, not
 * the job lists.
 */
#include "game/world/ContentReport.h"

#include "game/world/Distances.h"
#include "game/world/RoadNetwork.h"
#include "game/world/TrailerTable.h"
#include "game/world/WorldLayoutGeometry.h"
#include "game/world/minimap/MiniMapRoute.h"

namespace game {

namespace {
using nlohmann::json;

json Cargos() {
    json cargos = json::array();
    // Goes through the cargo enum by number, so its values must run from 0 to kCargoCount - 1
    // without gaps, each with a name and a trailer.
    for (std::size_t value = 0; value < kCargoCount; ++value) {
        auto name = *MemberName(static_cast<JobCargo>(value));
        cargos.push_back(
            {{"value", value}, {"name", name}, {"trailer", *TrailerTable::TrailerForCargo(name)}});
    }
    return cargos;
}

json Job(std::size_t index, const CatalogueJob& job) {
    const auto& d = job.details;
    // Enum values are written as their names, so the report does not depend on their numbers. A
    // job without a trailer name gets an empty text.
    return {{"index", index},
            {"reward", d.ThisJobReward},
            {"from", *MemberName(d.fromCountry)},
            {"to", *MemberName(d.toCountry)},
            {"finalPoint", *MemberName(d.finalPoint)},
            {"cargo", *MemberName(d.ThisJobCargo)},
            {"trailer", d.GetThisJobTrailerName().value_or("")},
            {"slot", *MemberName(d.truckAndTrailerPosition)},
            {"title", job.title},
            {"fromText", job.fromText},
            {"toText", job.toText},
            {"distanceText", job.distanceText}};
}

json Jobs(const ContentCatalogue& catalogue) {
    json jobs = json::object();
    for (std::size_t c = 0; c < countries::kCount; ++c) {
        json list = json::array();
        const auto& country = catalogue.jobs.at(c);
        for (std::size_t i = 0; i < country.size(); ++i)
            list.push_back(Job(i, country.at(i)));
        // The job lists and kRecordOrder are paired by position alone, so both must keep the same
        // order. The JSON object sorts its keys by name; the record order itself survives in the
        // report's "countries" array.
        jobs[std::string(countries::kRecordOrder.at(c))] = std::move(list);
    }
    return jobs;
}

json Placement(const CameraPlacement& placement) {
    return {{"distance", placement.distance}, {"height", placement.height}};
}

json Truck(std::size_t index, const TruckData& truck) {
    return {{"index", index},
            {"name", truck.name},
            {"price", truck.price},
            {"weight", truck.weight},
            {"topSpeed", truck.topSpeed},
            {"torque", truck.torque},
            {"maxRpm", truck.maxRpm},
            {"fuelCapacity", truck.fuelCapacity},
            {"fuelConsumption", truck.fuelConsumption},
            {"collisionThreshold", truck.collisionThreshold},
            {"camera",
             {{"alone", Placement(truck.camera.alone)},
              {"closeWithTrailer", Placement(truck.camera.closeWithTrailer)},
              {"farWithTrailer", Placement(truck.camera.farWithTrailer)}}},
            {"ownedAtStart", truck.ownedAtStart}};
}

json Trucks(const std::vector<TruckData>& trucks) {
    json list = json::array();
    for (std::size_t i = 0; i < trucks.size(); ++i)
        list.push_back(Truck(i, trucks.at(i)));
    return list;
}

json Upgrades(const UpgradeCatalogue& upgrades) {
    json slots = json::array();
    for (const auto& slot : upgrades.slots) {
        json items = json::array();
        // The index restarts at 0 in each slot, so an item is identified by slot and index
        // together.
        for (std::size_t i = 0; i < slot.items.size(); ++i)
            items.push_back(
                {{"index", i}, {"name", slot.items.at(i).name}, {"price", slot.items.at(i).price}});
        slots.push_back({{"slot", slot.name}, {"items", std::move(items)}});
    }
    return {{"slots", std::move(slots)},
            {"numberPlatePrice", upgrades.numberPlatePrice},
            {"refillPrice", upgrades.refillPrice},
            {"startingGold", upgrades.startingGold}};
}

// The minimap's pieces of a route and the close-up shown in each interchange on it.
void AddMinimapRoute(json& route, std::string_view from, std::string_view to) {
    auto names = minimap::RoutePieces(from, to);
    json closeups = json::object();
    // Keyed by interchange, so if one came up twice the later direction would replace the earlier.
    for (const auto& closeup : names.closeups)
        closeups[closeup.interchange] = closeup.direction;
    // The names are local to this call, so the piece list can be moved out rather than copied.
    route["minimapPieces"] = std::move(names.pieces);
    route["closeups"] = std::move(closeups);
}

// The first piece with the name decides. One without lanes counts as absent, which keeps it out of
// the traffic list.
bool HasPiece(const WorldLayout& world, const std::string& name) {
    for (const auto& link : world.links)
        for (const auto& piece : link.pieces)
            if (piece.name == name) return !piece.lanes.empty();
    return false;
}

// For every ordered pair: the roads switched on for its jobs, as the world has them, and the traffic
// routes among them (one for each link piece with lanes).
json Routes(const WorldLayout& world) {
    json routes = json::object();
    for (auto from : countries::kRecordOrder)
        for (auto to : countries::kRecordOrder) {
            // Skipping a country paired with itself leaves 9 x 8 = 72 routes. Both directions are
            // listed, since each has its own key.
            if (from == to) continue;
            json roads = json::array(), traffic = json::array();
            for (const auto& name : roads::RouteNames(from, to)) {
                bool piece = HasPiece(world, name);
                // RouteNames may give names this world lacks, and those are dropped. A laned piece
                // goes into both lists and a country only into roads, so traffic is a subset of
                // roads in the same order.
                if (piece || world.Country(name)) roads.push_back(name);
                if (piece) traffic.push_back(name);
            }
            json route{{"roads", std::move(roads)}, {"traffic", std::move(traffic)}};
            AddMinimapRoute(route, from, to);
            // Pakistan to India gets the key "PakistanToIndia".
            routes[std::string(from) + "To" + std::string(to)] = std::move(route);
        }
    return routes;
}

// Each link's road as driven: its length, its bends, its steepest grade and its tightest bend.
json LinkFigures(const WorldLayout& world) {
    json links = json::array();
    for (const auto& link : world.links) {
        // The range is given by point indexes, so a link needs at least one point: with none,
        // size() - 1 would wrap round to a huge number.
        auto figures = geometry::Measure(geometry::CentreLine(link.points, 0, link.points.size() - 1));
        // The library makes an object of a braced list only if every element is a pair starting
        // with a string, so the two country names and the two piece names become arrays. A link
        // must have at least two pieces, or at() throws.
        links.push_back({{"countries", {link.first, link.second}},
                         {"pieces", {link.pieces.at(0).name, link.pieces.at(1).name}},
                         {"length", figures.length},
                         {"curves", figures.curves},
                         {"maxGrade", figures.maxGrade},
                         {"minRadius", figures.minRadius}});
    }
    return links;
}

json DistanceTexts() {
    json distances = json::object();
    // Each entry is filed under its own key, so a repeated key would keep only the last text.
    for (const auto& entry : Distances::All())
        distances[Distances::Key(entry)] = entry.text;
    return distances;
}
} // namespace

json ContentReport(const ContentCatalogue& catalogue) {
    json report{{"countries", countries::kRecordOrder},
                {"cargos", Cargos()},
                {"jobs", Jobs(catalogue)},
                {"trucks", Trucks(catalogue.trucks)},
                {"upgrades", Upgrades(catalogue.upgrades)},
                {"distances", DistanceTexts()}};
    // LoadContent leaves the world unset, so it must be filled in before this call for these
    // sections to appear; otherwise both keys are absent rather than empty.
    if (catalogue.world) {
        report["routes"] = Routes(*catalogue.world);
        report["links"] = LinkFigures(*catalogue.world);
    }
    return report;
}

} // namespace game
