/*
 * Gives each country's city a helicopter that flies a repeating beat and a row of lamps that light
 * with a delay. The helicopter's motion is shared between two components on one object: the flight
 * here moves it forward each frame, and HeliPos brings it back. The lamps are split into posts,
 * which show at once, and lights, which wait for a timer.
 */
#include "scenes/world/WorldLife.h"

#include "engine/core/Engine.h"
#include "game/world/WorldLayout.h"
#include "game/world/triggers/AutoOnAfterTime.h"
#include "game/world/triggers/HeliPos.h"
#include "scenes/templates/TruckTemplatesParts.h"

namespace scenes::world {

namespace {
using engine::Object;
using parts::Block;
using parts::Paint;

constexpr float kHeliHeight = 150;
constexpr float kHeliSpeed = 45; // m/s along its beat
constexpr int kLamps = 6;
constexpr float kLampHeight = 8;

// Flies its object forward along the beat's Z; the beat's own reset brings it back to the start.
class HeliFlight : public engine::Component {
public:
    void OnFrame() override {
        glm::vec3 at = object().LocalPosition();
        // Scaled by the frame time, so speed doesn't depend on the frame rate: at 60 frames a
        // second a step is 45 / 60 = 0.75 m.
        object().SetLocalPosition({at.x, at.y, at.z + kHeliSpeed * float(engine().clock().DeltaTime())});
    }
};

void helicopter(Object& parent, const game::WorldCountry& c) {
    static const auto kBody = Paint("HelicopterBody", {0.15f, 0.3f, 0.2f, 1});
    static const auto kRotor = Paint("HelicopterRotor", {0.1f, 0.1f, 0.1f, 1});
    Object& beat = parent.Owner().CreateObject("HelicopterBeat", &parent);
    beat.SetPosition(c.city.centre + glm::vec3(0, kHeliHeight, 0));
    Object& heli = parent.Owner().CreateObject("Helicopter", &beat);
    // The beat object marks the middle above the city, so the flight begins one reach behind it.
    heli.SetLocalPosition({0, 0, -game::HeliPos::kReach});
    Block(heli, "Cabin", {0, 0, 0}, {3, 3, 6}, kBody);
    // The tail runs from z -9.5 to -2.5 and so overlaps the cabin, which ends at -3, by half a
    // metre.
    Block(heli, "Tail", {0, 0.5f, -6}, {0.8f, 0.8f, 7}, kBody);
    Block(heli, "Rotor", {0, 2, 0}, {12, 0.2f, 0.6f}, kRotor);
    heli.AddComponent<HeliFlight>();
    heli.AddComponent<game::HeliPos>();
}

// Posts along the city's near edge; their lamps light 2 s after the scenery is switched on.
void streetLamps(Object& parent, const game::WorldCountry& c) {
    static const auto kPost = Paint("LampPost", {0.3f, 0.3f, 0.32f, 1});
    static const auto kLight = Paint("LampLight", {1, 0.9f, 0.6f, 1});
    Object& lamps = parent.Owner().CreateObject("StreetLamps", &parent);
    Object& lights = parent.Owner().CreateObject("LampLights", &lamps, false);
    // These are world coordinates, but blocks are placed relative to their parent, so `parent` has
    // to stand unrotated at the origin.
    glm::vec3 first = c.city.centre - glm::vec3(c.city.size.x / 2, 0, c.city.size.z / 2);
    for (int i = 0; i < kLamps; ++i) {
        // Dividing by one less than the count puts a lamp on both corners: a city 500 wide gets
        // its six lamps 100 apart. kLamps must therefore be at least 2.
        glm::vec3 at = first + glm::vec3(c.city.size.x * float(i) / float(kLamps - 1), 0, 0);
        Block(lamps, "Post", at + glm::vec3(0, kLampHeight / 2, 0), {0.3f, kLampHeight, 0.3f}, kPost);
        Block(lights, "Lamp", at + glm::vec3(0, kLampHeight, 0), {0.8f, 0.4f, 0.8f}, kLight);
    }
    // The timer sits on the posts' object, which is on, because the lights it targets start
    // switched off.
    lamps.AddComponent<game::AutoOnAfterTime>().TargetObj = lights;
}
} // namespace

void AddCityLife(Object& parent, const game::WorldCountry& country) {
    helicopter(parent, country);
    streetLamps(parent, country);
}

} // namespace scenes::world

namespace scenes {

void PlaceWorldLife(engine::Engine& engine, const game::WorldLayout& layout) {
    engine::Object& life = engine.CreateObject("CityLife");
    for (const auto& country : layout.countries)
        world::AddCityLife(engine.CreateObject(country.name + "City", &life), country);
}

} // namespace scenes
