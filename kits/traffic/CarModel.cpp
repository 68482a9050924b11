/*
 * Makes the meshes and paints when the model is constructed, then assembles each car in `Build` as
 * an object tree: physics body, collider, driver and obstacle on the root, with the shell and two
 * axles as children. The order of submeshes in `bodyMesh` is a contract with `Build`: the shell's
 * material list and the brake lights' slot both count on paint, windows, lamps. `CarWheels` turns
 * the axle objects and `BrakeLights` is given the shell's renderer, so those parts have to exist
 * before they are handed over.
 */
#include "kits/traffic/CarModel.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "kits/traffic/BrakeLights.h"
#include "kits/traffic/CarDriver.h"
#include "kits/traffic/CarWheels.h"
#include "kits/traffic/MeshAssembly.h"
#include "kits/traffic/TrafficObstacle.h"

namespace kits::traffic {
namespace {

// The mesh is made for this size and scaled to the driver's.
constexpr float kLength = 4.5f;
constexpr float kWidth = 1.8f;
constexpr float kAxleOffset = 0.32f; // of the length, from the middle

std::shared_ptr<engine::Material> paint(const char* name, engine::Color color) {
    auto material = std::make_shared<engine::Material>(name);
    material->SetMainColor(color);
    return material;
}

// Paint, windows and brake lights: one mesh, so one renderer per body.
std::shared_ptr<engine::Mesh> bodyMesh() {
    // The submeshes are closed in the order 0 paint, 1 windows, 2 lamps; reordering them would put
    // the wrong material on each.
    MeshAssembly body("TrafficCarBody");
    body.Add(*engine::shapes::Box({kWidth, 0.65f, kLength}), {0, 0.55f, 0});
    body.NextSubMesh();
    body.Add(*engine::shapes::Box({kWidth - 0.2f, 0.55f, 2.3f}), {0, 1.15f, -0.25f});
    body.NextSubMesh();
    // One lamp mesh serves both sides. Forward is +Z, so z = −2.25 − 0.03 = −2.28 sets the lamps
    // just behind the tail of the unscaled shell.
    auto lamp = engine::shapes::Box({0.35f, 0.15f, 0.05f});
    for (float side : {-1.0f, 1.0f})
        body.Add(*lamp, {side * 0.6f, 0.75f, -0.5f * kLength - 0.03f});
    return body.Finish();
}

std::shared_ptr<engine::Mesh> axleMesh() {
    MeshAssembly axle("TrafficCarAxle");
    auto wheel = engine::shapes::Cylinder(CarModel::kWheelRadius, 0.25f, 12);
    // The quarter turn about Z lays the cylinder's Y axis along X, the axis `CarWheels` spins the
    // axle about.
    glm::quat onSide = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    for (float side : {-1.0f, 1.0f})
        axle.Add(*wheel, {side * (0.5f * kWidth - 0.1f), 0, 0}, onSide);
    return axle.Finish();
}

// Hangs a child under the car, placed in the car's own space. `looks` holds one material per
// submesh of `mesh`, in the same order.
engine::Object& part(engine::Object& car, const char* name, const glm::vec3& at,
                     std::shared_ptr<engine::Mesh> mesh,
                     std::vector<std::shared_ptr<engine::Material>> looks) {
    engine::Object& o = car.Owner().CreateObject(name, &car);
    o.SetLocalPosition(at);
    auto& renderer = o.AddComponent<engine::MeshRenderer>(std::move(mesh));
    renderer.SetSharedMaterials(std::move(looks));
    return o;
}

} // namespace

CarModel::CarModel()
    : body_(bodyMesh()), axle_(axleMesh()), paints_{paint("CarRed", {0.75f, 0.1f, 0.1f, 1}),
                                                    paint("CarBlue", {0.15f, 0.3f, 0.75f, 1}),
                                                    paint("CarWhite", {0.92f, 0.92f, 0.9f, 1}),
                                                    paint("CarSilver", {0.6f, 0.62f, 0.65f, 1}),
                                                    paint("CarYellow", {0.95f, 0.8f, 0.15f, 1}),
                                                    paint("CarGreen", {0.15f, 0.5f, 0.25f, 1})},
      glass_(paint("CarGlass", {0.1f, 0.12f, 0.15f, 1})), tyre_(paint("CarTyre", {0.08f, 0.08f, 0.08f, 1})),
      lightsOff_(paint("BrakeLightOff", {0.35f, 0.05f, 0.05f, 1})),
      lightsOn_(paint("BrakeLightOn", {1.0f, 0.1f, 0.1f, 1})) {
    // The lit lamp differs from the unlit one by its emission as well as by its brighter colour.
    lightsOn_->SetColor(engine::Material::kEmissionColor, {1.0f, 0.1f, 0.1f, 1});
}

engine::Object& CarModel::Build(engine::Object& parent, const DriverSettings& driver) const {
    engine::Engine& engine = parent.Owner();
    engine::Engine::BuildScope scope(engine);
    engine::Object& car = engine.CreateObject("TrafficCar", &parent);
    car.SetLayer(engine::CollisionLayers::kVehicles);
    // Height is left alone: a driver 2.25 m wide and 6 m long gives a scale of (1.25, 1, 1.33).
    glm::vec3 scale(driver.width / kWidth, 1.0f, driver.length / kLength);

    auto& body = car.AddComponent<engine::Rigidbody>();
    body.SetMass(1200.0f);
    // While the body is kinematic, `CarDriver` sets its pose directly; once it is made dynamic,
    // the driver steers it by velocity instead.
    body.SetKinematic(true);
    // The collider sits on the unscaled root, so it takes the driver's size directly. At 1.4 m
    // high around 0.85 m, it leaves the lowest 0.15 m free.
    car.AddComponent<engine::BoxCollider>(glm::vec3(driver.width, 1.4f, driver.length),
                                          glm::vec3(0, 0.85f, 0));
    car.AddComponent<CarDriver>().settings = driver;
    // Walkers wait for cars; cars keep their distance through the lane order instead.
    car.AddComponent<TrafficObstacle>(0.5f * driver.width, driver.length, false, true).centre = {0, 0.7f, 0};

    // `at` throws on an index outside the list, so the random index has to stay below the number
    // of paints.
    const auto& colour = paints_.at(static_cast<std::size_t>(engine.random().Range(0, int(paints_.size()))));
    engine::Object& shell = part(car, "Body", {}, body_, {colour, glass_, lightsOff_});
    // Only the shell is scaled; stretching the axles by the car's length would make the wheels
    // oval. Their distance from the middle follows the length instead: 0.32 × 4.5 = 1.44 m.
    shell.SetLocalScale(scale);
    float axle = kAxleOffset * driver.length;
    auto& wheels = car.AddComponent<CarWheels>();
    wheels.radius = kWheelRadius;
    // Raising each axle by the wheel radius puts the bottom of the wheels at the car's own zero
    // height.
    for (float z : {axle, -axle})
        wheels.axles.emplace_back(
            part(car, z > 0 ? "WheelsFront" : "WheelsRear", {0, kWheelRadius, z}, axle_, {tyre_}));
    auto& lights = car.AddComponent<BrakeLights>();
    lights.lamps = shell.GetComponent<engine::MeshRenderer>();
    // The third material of the shell, the lamps' submesh.
    lights.slot = 2;
    lights.off = lightsOff_;
    lights.on = lightsOn_;
    return car;
}

} // namespace kits::traffic
