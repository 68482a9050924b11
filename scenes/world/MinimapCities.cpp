/*
 * Builds each known country's city roads for the minimap, as a holder with a trigger volume and
 * two alternative street layouts below it. BuildCityRoads makes the holder and stores it in the
 * component's matching field, cityVolume sizes the trigger, and layout draws the streets under it.
 * Holders, layouts and road meshes are all created inactive, so none of the roads show until
 * something switches them on. Within a layout the finish roads must be created before the start
 * roads, because their child positions are fixed.
 */
#include "scenes/world/MinimapCities.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/Countries.h"
#include "game/world/minimap/MiniMapDestinationCity.h"
#include "game/world/minimap/MiniMapDestinationRoadCity.h"
#include "scenes/world/MinimapShapes.h"
#include "scenes/world/WorldLayers.h"

namespace scenes::minimap {

namespace {
using engine::Object;
using game::MiniMapDestinationRoadCity;

constexpr float kCityRoadWidth = 30, kEndRadius = 60;
constexpr float kVolumeMargin = 40, kVolumeHeight = 60;

// Returns the field's address so that the caller can assign the holder through it. A name without
// a field gives null, and BuildCityRoads then skips that country.
engine::Ref<Object>* holderField(MiniMapDestinationRoadCity& city, std::string_view country) {
    if (country == "Pakistan") return &city.PakDestinationRoads;
    if (country == "India") return &city.IndiaDestinationRoads;
    if (country == "China") return &city.ChinaDestinationRoads;
    if (country == "Russia") return &city.RussiaDestinationRoads;
    if (country == "Turkey") return &city.TurkeyDestinationRoads;
    if (country == "Europe") return &city.EuropeDestinationRoads;
    if (country == "Egypt") return &city.EgyptDestinationRoads;
    if (country == "Iran") return &city.IranDestinationRoads;
    if (country == "SaudiArabia") return &city.SADestinationRoads;
    return nullptr;
}

MapPoint flat(const glm::vec3& p) {
    return {p.x, p.z};
}

// A street route from `a` to `b`: along x first in one layout, along z first in the other.
std::vector<MapPoint> streets(MapPoint a, MapPoint b, bool xFirst) {
    // From (0,0) to (100,50) the corner is (100,0) with x first and (0,50) with z first. A map
    // point's y is the world's z.
    MapPoint corner = xFirst ? MapPoint{b.x, a.y} : MapPoint{a.x, b.y};
    return {a, corner, b};
}

MapPoint slotsCentre(const game::WorldCountry& c) {
    // Also avoids dividing by zero below. The start road then begins and ends at the hub and
    // shrinks to discs there.
    if (c.slots.empty()) return flat(c.centre);
    glm::vec2 sum{0};
    for (const auto& slot : c.slots)
        sum += flat(slot.truck);
    return sum / float(c.slots.size());
}

// Draws one complete set of streets, index 0 going along x first and index 1 along z first. The
// finish roads run from the hub to every delivery point and the start road from the slots to the
// hub. Each end disc lies half a unit above its road, so the two surfaces don't flicker against
// each other.
void layout(Object& volume, const game::WorldCountry& c, int index) {
    bool xFirst = index == 0;
    Object& holder = MapHolder(volume, "RoadLayout (" + std::to_string(index + 1) + ")", false);
    MapPoint hub = flat(c.centre);
    MapMesh finish("FinishRoads");
    for (const auto& point : c.finalPoints) {
        finish.Line(streets(hub, flat(point.position), xFirst), kCityRoadWidth, height::kCityRoad,
                    colour::kFinishRoad);
        finish.Disc(flat(point.position), kEndRadius, height::kCityRoad + 0.5f, colour::kFinishRoad);
    }
    MapObject(holder, "FinishRoads", finish.Build(), false); // child 0
    MapMesh start("StartRoads");
    MapPoint slots = slotsCentre(c);
    start.Line(streets(slots, hub, xFirst), kCityRoadWidth, height::kCityRoad, colour::kStartRoad);
    start.Disc(slots, kEndRadius, height::kCityRoad + 0.5f, colour::kStartRoad);
    MapObject(holder, "StartRoads", start.Build(), false); // child 1
}

// Over the city, its starting slots and its delivery points, where the points' volumes stand.
void cityVolume(Object& holder, const game::WorldCountry& c) {
    // Begins with the city's own rectangle and only ever grows. A city from -200 to 200 along x
    // with a delivery point at 500 reaches from -240 to 540 after the margin, so the box is 780
    // wide with its middle at 150.
    glm::vec2 low = flat(c.city.centre) - flat(c.city.size) * 0.5f, high = low + flat(c.city.size);
    auto include = [&](const glm::vec3& p) {
        low = glm::min(low, flat(p));
        high = glm::max(high, flat(p));
    };
    for (const auto& slot : c.slots) {
        include(slot.truck);
        include(slot.trailer);
    }
    for (const auto& point : c.finalPoints)
        include(point.position);
    low -= kVolumeMargin;
    high += kVolumeMargin;
    glm::vec2 middle = (low + high) * 0.5f, size = high - low;

    Object& volume = holder.Owner().CreateObject("MiniMapCity", &holder);
    volume.SetLayer(world::kMapVolumeLayer);
    volume.SetPosition({middle.x, c.centre.y, middle.y});
    // Kinematic, so the volume meets the points' own volumes, which have no body either.
    volume.AddComponent<engine::Rigidbody>().SetKinematic(true);
    volume.AddComponent<engine::BoxCollider>(glm::vec3(size.x, kVolumeHeight, size.y)).SetTrigger(true);
    volume.AddComponent<game::MiniMapDestinationCity>().OneOfTwo = true;
    // The volume has been moved to its middle, but MapHolder sets each layout back to the origin,
    // so the meshes can keep using world coordinates.
    layout(volume, c, 0);
    layout(volume, c, 1);
}
} // namespace

Object& BuildCityRoads(Object& parent, const game::WorldLayout& world) {
    Object& root = MapHolder(parent, "MiniMapDestinationRoadCity");
    auto& city = root.AddComponent<MiniMapDestinationRoadCity>();
    for (const auto& c : world.countries) {
        engine::Ref<Object>* field = holderField(city, c.name);
        if (!field) continue;
        // A country without a short form goes by its full name here.
        std::string name =
            std::string(game::countries::ShortForm(c.name).value_or(c.name)) + "DestinationRoads";
        Object& holder = MapHolder(root, name, false);
        *field = holder;
        cityVolume(holder, c);
    }
    return root;
}

} // namespace scenes::minimap
