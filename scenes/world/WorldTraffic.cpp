// "GamePlay/Traffic": one traffic route per lane of every link piece, named after its piece and all
// switched off; the job's route spawns its own (TrafficActivation). Every car carries a TrafficToggle
// and sleeps until the truck's traffic volume reaches it.
// "GamePlay/CountryTraffic": the people walking round a city's square, placed by the city volume.
#include "engine/core/Engine.h"
#include "game/world/streaming/TrafficActivation.h"
#include "game/world/streaming/TrafficToggle.h"
#include "kits/traffic/CarModel.h"
#include "kits/traffic/PedestrianPath.h"
#include "kits/traffic/PedestrianSpawner.h"
#include "kits/traffic/TrafficPath.h"
#include "scenes/world/WorldShared.h"

namespace scenes::world {

namespace {
using engine::Object;
constexpr int kCarsPerLane = 4;

// The kit's car, with the parts that only an awake car shows held by its toggle.
Object& car(const kits::traffic::CarModel& model, Object& path) {
    const auto* route = path.GetComponent<kits::traffic::TrafficPath>();
    Object& car = model.Build(path, route ? route->settings.driver : kits::traffic::DriverSettings{});
    auto& toggle = car.AddComponent<game::TrafficToggle>();
    for (const char* part : {"Body", "WheelsFront", "WheelsRear"})
        if (Object* o = car.FindChild(part)) toggle.Childs.emplace_back(*o);
    return car;
}

Object& traffic(engine::Engine& e, Object* parent, const WorldShared& world,
                const std::shared_ptr<kits::traffic::CarModel>& model) {
    Object& root = e.CreateObject("Traffic", parent);
    auto& activation = root.AddComponent<game::TrafficActivation>();
    for (const auto& link : world.layout.links)
        for (const auto& piece : link.pieces)
            for (const auto& lane : piece.lanes) {
                Object& route = e.CreateObject(piece.name, &root, false);
                auto& path = route.AddComponent<kits::traffic::TrafficPath>();
                path.SetWaypoints(lane.points, false);
                path.settings.cars = kCarsPerLane;
                path.settings.makeCar = [model](Object& on, int) -> Object& { return car(*model, on); };
                game::TrafficToggle::HookInto(path.settings);
                activation.TrafficRoutes.emplace_back(route);
            }
    return root;
}

// Squares of pavement round the city's middle, walked both ways.
std::vector<kits::traffic::Waypoint> square(float half, bool clockwise) {
    std::vector<kits::traffic::Waypoint> points;
    const glm::vec2 corners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (int i = 0; i < 4; ++i) {
        glm::vec2 c = corners[clockwise ? i : 3 - i] * half;
        points.push_back({{c.x, 0, c.y}, 5, 2});
    }
    return points;
}

Object& cityTraffic(engine::Engine& e, Object* parent) {
    Object& root = e.CreateObject("CountryTraffic", parent);
    root.AddComponent<kits::traffic::PedestrianSpawner>();
    int n = 0;
    for (float half : {60.0f, 90.0f})
        for (bool clockwise : {true, false}) {
            Object& walk = e.CreateObject("Pavement" + std::to_string(++n), &root);
            auto& path = walk.AddComponent<kits::traffic::PedestrianPath>();
            path.people = 6;
            path.SetWaypoints(square(half + (clockwise ? 0.0f : 3.0f), clockwise), true);
        }
    return root;
}
} // namespace

void RegisterTrafficTemplates(engine::Engine& engine, const std::shared_ptr<WorldShared>& world) {
    auto model = std::make_shared<kits::traffic::CarModel>();
    engine.RegisterTemplate("GamePlay/Traffic", [world, model](engine::Engine& e, Object* parent) -> Object& {
        return traffic(e, parent, *world, model);
    });
    engine.RegisterTemplate("GamePlay/CountryTraffic", [](engine::Engine& e, Object* parent) -> Object& {
        return cityTraffic(e, parent);
    });
}

} // namespace scenes::world
