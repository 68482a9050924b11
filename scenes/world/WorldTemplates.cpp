/*
 * Builds the driving world's ground and starting slots from the world layout, and registers these
 * with the road, traffic, environment and scenery templates. RegisterWorldTemplates makes one
 * WorldShared, and each builder that needs the world holds it by shared pointer, so layout, link
 * lines and mesh caches stay alive with the templates. The ground builder goes country by country
 * through countryGround, then welcome adds the border boxes, which need the link lines worked out
 * in WorldShared's constructor. A country's own template holds starting slots and no ground, so
 * the two can be created separately.
 */
#include "scenes/world/WorldTemplates.h"

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/startup/WelcomeCountry.h"
#include "game/startup/WelcomeCountrySetup.h"
#include "game/state/GameController.h"
#include "game/world/WorldLayoutGeometry.h"
#include "scenes/templates/TruckTemplatesParts.h"
#include "scenes/world/RoadGeometry.h"
#include "scenes/world/WorldLayers.h"
#include "scenes/world/WorldShared.h"

namespace scenes {

namespace {
using engine::Object;
using namespace world;
constexpr const char* kSlotHolder = "TruckAndTrailerPositions";
// The truck's origin rides this high over the ground it stands on; the trailer lifts itself.
constexpr float kTruckLift = 1.0f;
constexpr float kWelcomeInside = 30; // a border greets this far past the middle of its link
constexpr float kCountryAbove = 150;

void marker(Object& parent, const char* name, glm::vec3 at, float heading) {
    Object& o = parent.Owner().CreateObject(name, &parent);
    o.SetPosition(at);
    o.SetEuler({0, heading, 0});
}

// A country: its ground stays in "GamePlay/Ground"; here are its starting slots. The job's start
// country marks them "StartingPoint" for the minimap's city roads.
Object& country(engine::Engine& e, Object* parent, const game::WorldCountry& c) {
    UseWorldLayers(e);
    Object& root = e.CreateObject(c.name, parent);
    Object& slots = e.CreateObject(kSlotHolder, &root);
    // Read each time the template is built, so the job's country has to be set before then for its
    // slots to get their "StartingPoint" volumes.
    bool start = c.name == game::GameController::JobCountry;
    for (const auto& slot : c.slots) {
        Object& place = e.CreateObject(slot.name, &slots);
        marker(place, "TruckStartingPosition", slot.truck + glm::vec3(0, kTruckLift, 0), slot.heading);
        marker(place, "TrailerPosition", slot.trailer, slot.heading);
        if (!start) continue;
        // The box is 3 m high with its centre 2 m up, so it spans 0.5 to 3.5 m above the slot. It
        // is carried on a kinematic body so that it meets the volumes it stands in.
        VolumePlan point{"StartingPoint", "StartingPoint", slot.truck};
        point.size = {3, 3, 3};
        point.centre = {0, 2, 0};
        point.carried = true;
        point.layer = kMarkerLayer;
        Volume(place, point);
    }
    return root;
}

// A box resting on the ground: the centre is raised by half the height, so an area 6 m high is
// centred at 3 and spans 0 to 6. Unlike TallVolume it keeps the default layer, where the truck's
// body meets it.
VolumePlan standing(std::string name, const game::WorldArea& area) {
    VolumePlan v{name, name, area.centre};
    v.size = area.size;
    v.centre = {0, area.size.y / 2, 0};
    return v;
}

void fuelStation(Object& parent, const game::WorldArea& area) {
    // Function statics: each paint is made at the first station and reused for every later one.
    static const auto kCanopy = parts::Paint("FuelCanopy", {0.9f, 0.2f, 0.15f, 1});
    static const auto kPump = parts::Paint("FuelPump", {0.95f, 0.95f, 0.95f, 1});
    Object& station = parent.Owner().CreateObject("FuelStation", &parent);
    station.SetPosition(area.centre);
    parts::Block(station, "Canopy", {0, 6, 0}, {area.size.x, 0.8f, area.size.z}, kCanopy);
    // The pumps stand a quarter of the width either side of the middle, at -5 and 5 for an area 20
    // m wide. The sign of x picks the name.
    for (float x : {-area.size.x / 4, area.size.x / 4})
        parts::Block(station, x < 0 ? "PumpLeft" : "PumpRight", {x, 0.9f, 0}, {1, 1.8f, 2}, kPump);
}

// The garage area's first child is shown while the truck is inside: its sign and lit floor.
void garageArea(Object& parent, const game::WorldArea& area) {
    static const auto kSign = parts::Paint("GarageSign", {0.2f, 0.45f, 0.9f, 1});
    static const auto kFloor = parts::Paint("GarageFloor", {0.85f, 0.85f, 0.8f, 1});
    // TallVolume takes across, along and above, so the area's y goes last.
    Object& volume = Volume(
        parent, TallVolume("GarageArea", "GarageArea", area.centre, area.size.x, area.size.z, area.size.y));
    Object& shown = parts::Node(volume, "GarageSign", {0, 0, 0}, false);
    parts::Block(shown, "Board", {0, 7, area.size.z / 2}, {12, 3, 0.4f}, kSign);
    parts::Block(shown, "Floor", {0, 0.04f, 0}, {area.size.x, 0.04f, area.size.z}, kFloor);
}

// The holder and the country volume under it share the country's name, and the "Country" tag tells
// the volume apart. "City" and "RefillPetrol" are named alike in every country, so it is the
// holder above them that says whose they are.
void countryGround(Object& root, WorldShared& world, const game::WorldCountry& c) {
    Object& holder = root.Owner().CreateObject(c.name, &root);
    BuildGround(holder, world, c);
    // With kVolumeBelow under the ground the box is 25 + 150 = 175 m high, so a truck on high
    // ground is still inside its country.
    Volume(holder, TallVolume(c.name, "Country", c.centre, c.width, c.depth, kCountryAbove));
    Volume(holder, TallVolume("City", "City", c.city.centre, c.city.size.x, c.city.size.z, c.city.size.y));
    Volume(holder, standing("RefillPetrol", c.fuelStation));
    fuelStation(holder, c.fuelStation);
    garageArea(holder, c.garageArea);
}

// The border greeting: one volume per country, with a box on every road that enters it, just past
// the middle of the link on the country's own side.
void welcome(Object& root, const WorldShared& world) {
    Object& greeter = root.Owner().CreateObject("WelcomeCountry", &root);
    greeter.AddComponent<engine::AudioSource>();
    auto& welcome = greeter.AddComponent<game::WelcomeCountry>();
    // Missing voices are logged and the build goes on, so the greeting volumes exist even when the
    // clips fail to load.
    try {
        game::LoadWelcomeClips(welcome);
    } catch (const std::exception& error) {
        engine::log::Error("World: the border greetings have no voices: {}", error.what());
    }
    for (const auto& c : world.layout.countries) {
        Object& volume = root.Owner().CreateObject(c.name, &greeter);
        volume.SetTag("Welcome");
        volume.SetLayer(kWorldVolumeLayer);
        for (const LinkGeometry& g : world.links) {
            // A link's line runs from its first country to its second, so which end this country
            // is decides the side of the border its box goes on. Links that touch neither end are
            // skipped.
            bool first = g.link->first == c.name;
            if (!first && g.link->second != c.name) continue;
            // With a first piece of 500 m the first country's box is centred at 470 and the
            // second's at 530. The boxes are 40 m wide, so on a straight road these 60 m keep the
            // two countries' boxes from overlapping.
            float at = g.firstPieceLength + (first ? -kWelcomeInside : kWelcomeInside);
            glm::vec3 p = game::geometry::PointAt(g.line, at);
            // One object carries a box for each of the country's links, so the object stays
            // unmoved and each collider's own centre places it on the road. The box is 40 m high
            // and centred 5 m under the road, reaching from 25 below to 15 above.
            volume
                .AddComponent<engine::BoxCollider>(glm::vec3(40, kVolumeBelow + kVolumeAbove, 40),
                                                   p + glm::vec3(0, (kVolumeAbove - kVolumeBelow) / 2, 0))
                .SetTrigger(true);
        }
    }
}

Object& ground(engine::Engine& e, Object* parent, WorldShared& world) {
    UseWorldLayers(e);
    Object& root = e.CreateObject("Ground", parent);
    for (const auto& c : world.layout.countries)
        countryGround(root, world, c);
    welcome(root, world);
    return root;
}
} // namespace

namespace world {
WorldShared::WorldShared(const game::WorldLayout& l) : layout(l) {
    for (const auto& link : layout.links)
        links.emplace_back(link);
}
} // namespace world

void RegisterWorldTemplates(engine::Engine& engine, const game::WorldLayout& layout) {
    // The templates outlive the caller's layout, so they share a copy of it.
    auto world = std::make_shared<WorldShared>(layout);
    engine.RegisterTemplate("GamePlay/Ground", [world](engine::Engine& e, Object* parent) -> Object& {
        return ground(e, parent, *world);
    });
    // Each lambda holds the shared world and an index, so it looks the country up when it runs.
    // The name becomes part of the template's name, so countries need distinct names.
    for (std::size_t i = 0; i < world->layout.countries.size(); ++i)
        engine.RegisterTemplate("GamePlay/" + world->layout.countries.at(i).name,
                                [world, i](engine::Engine& e, Object* parent) -> Object& {
                                    return country(e, parent, world->layout.countries.at(i));
                                });
    RegisterRoadTemplate(engine, world);
    RegisterTrafficTemplates(engine, world);
    RegisterEnvTemplates(engine, world);
    RegisterCountrySceneryTemplates(engine, world);
}

} // namespace scenes
