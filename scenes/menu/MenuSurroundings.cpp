// The menu's 3D surroundings, built from simple shapes: the garage stand with the trucks, one of
// three city skylines behind it, the cameras, and the intro cut-scene with its fade cover.
#include <fmt/format.h>

#include "engine/anim/Timeline.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/tutorial/SetLayer.h"
#include "scenes/menu/MenuLayout.h"

namespace scenes::menu {

using namespace layout;

namespace {

constexpr double kIntroSeconds = 10;
constexpr double kCameraSwitch = 5;

engine::Object& shape(engine::Object& parent, std::string name, std::shared_ptr<engine::Mesh> mesh,
                      engine::Color color, glm::vec3 position) {
    engine::Object& o = parent.Owner().CreateObject(std::move(name), &parent);
    auto material = std::make_shared<engine::Material>(o.Name());
    material->SetMainColor(color);
    o.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    o.SetLocalPosition(position);
    return o;
}

// A cab and a box body on six wheels.
engine::Object& truckModel(engine::Object& parent, std::string name, engine::Color paint, bool shown) {
    engine::Object& truck = parent.Owner().CreateObject(std::move(name), &parent, shown);
    shape(truck, "Cab", engine::shapes::Box({2.5f, 2.8f, 2.2f}), paint, {0, 1.9f, 3.2f});
    shape(truck, "Chassis", engine::shapes::Box({2.4f, 0.5f, 8}), {0.15f, 0.15f, 0.15f, 1}, {0, 0.8f, 0});
    for (float z : {3.0f, -1.5f, -3.0f})
        for (float x : {-1.2f, 1.2f}) {
            auto& wheel = shape(truck, "Wheel", engine::shapes::Cylinder(0.55f, 0.4f),
                                {0.05f, 0.05f, 0.05f, 1}, {x, 0.55f, z});
            wheel.SetLocalEuler({0, 0, 90});
        }
    return truck;
}

engine::Object& buildingSet(engine::Object& parent, int set) {
    engine::Object& city =
        parent.Owner().CreateObject(fmt::format("BgBuildings ({})", set + 1), &parent, false);
    for (int i = 0; i < 12; ++i) {
        float height = 12.0f + float((i * 7 + set * 5) % 11) * 4.0f;
        shape(city, fmt::format("Building ({})", i + 1), engine::shapes::Box({8, height, 8}),
              {0.35f + 0.05f * float(set), 0.38f, 0.45f, 1},
              {-55.0f + float(i) * 10.0f, height / 2, -60.0f - float(set) * 6});
    }
    return city;
}

engine::Object& camera(engine::Engine& engine, std::string name, glm::vec3 position, glm::vec3 euler,
                       bool shown) {
    engine::Object& o = engine.CreateObject(std::move(name), nullptr, shown);
    o.AddComponent<engine::Camera>();
    o.SetLocalPosition(position);
    o.SetLocalEuler(euler);
    return o;
}

std::shared_ptr<engine::AnimationClip> sweep(glm::vec3 from, glm::vec3 to, glm::vec3 look, double seconds) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->position = {{0, from}, {seconds, to}};
    clip->euler = {{0, look}, {seconds, look + glm::vec3{0, 20, 0}}};
    return clip;
}

void intro(MenuBuild& b) {
    UI& ui = b.ui;
    engine::Object& fadeCanvas = Canvas(b.engine, "FadeCanvas", 20);
    fadeCanvas.SetActive(false);
    auto& cover = *Panel(fadeCanvas, "FadeCover", engine::colors::Black).GetComponent<engine::Image>();
    ui.FadeCanvas = fadeCanvas;
    engine::Object& introCanvas = Canvas(b.engine, "IntroCanvas", 30);
    auto& skip = UiButton(introCanvas, "SkipIntroBtn", "SKIP", {kBottomRight, {220, 90}, {-150, 80}}, ui,
                          "SkipIntro", &UI::SkipIntro);
    skip.object().SetActive(false);
    ui.SkipIntroBtn = skip.object();

    engine::Object& timeline = b.engine.CreateObject("TimeLineObj", nullptr, false);
    ui.TimeLineObj = timeline;
    auto& cut = timeline.AddComponent<engine::Timeline>();
    cut.duration = kIntroSeconds;
    cut.AddClip(*ui.Camera1, sweep({-14, 3, 14}, {-6, 2, 9}, {5, 140, 0}, kCameraSwitch));
    cut.AddClip(*ui.Camera2, sweep({12, 5, -8}, {8, 3, 10}, {10, -60, 0}, kIntroSeconds - kCameraSwitch),
                kCameraSwitch);
    engine::Ref<engine::Object> first(ui.Camera1), second(ui.Camera2);
    engine::Ref<engine::Image> fade(cover);
    cut.AddCue(0, [first, second, fade] {
        if (first) first->SetActive(true);
        if (second) second->SetActive(false);
        if (fade) {
            fade->color.a = 1;
            engine::TweenAlpha(*fade, 0, 1.5);
        }
    });
    cut.AddCue(kCameraSwitch, [first, second] {
        if (first) first->SetActive(false);
        if (second) second->SetActive(true);
    });
    engine::Ref<UI> self(ui);
    cut.SetOnEnd([self] {
        if (self) self->TimeLineOnFrontCanvas();
    });
}

} // namespace

void BuildSurroundings(MenuBuild& b) {
    UI& ui = b.ui;
    engine::Object& world = b.engine.CreateObject("MainEnvirnment");
    ui.MainEnvirnment = world;
    shape(world, "Ground", engine::shapes::Plane(200, 200), {0.3f, 0.32f, 0.3f, 1}, {0, 0, 0});
    shape(world, "GarageStand", engine::shapes::Cylinder(7, 0.3f, 48), {0.6f, 0.6f, 0.62f, 1}, {0, 0.15f, 0});
    shape(world, "GarageHall", engine::shapes::Box({30, 0.5f, 24}), {0.2f, 0.2f, 0.22f, 1}, {0, 12, 0});
    engine::Object& trucks = b.engine.CreateObject("Trucks", &world);
    for (std::size_t i = 0; i < ui.TruckFuelCapacity.size(); ++i) {
        float hue = float(i) / float(std::max<std::size_t>(1, ui.TruckFuelCapacity.size()));
        ui.Trucks.push_back(truckModel(trucks, fmt::format("Truck ({})", i + 1),
                                       {0.8f - 0.5f * hue, 0.2f + 0.5f * hue, 0.3f, 1}, false));
    }
    ui.IntroTruck = truckModel(world, "IntroTruck", {0.85f, 0.1f, 0.1f, 1}, false);
    engine::Object& city = b.engine.CreateObject("LocalBgBuildings", &world);
    for (int set = 0; set < 3; ++set)
        ui.LocalBgBuildings.push_back(buildingSet(city, set));
    engine::Object& glow =
        shape(world, "LogoBoard", engine::shapes::Quad(6, 2), {1, 0.6f, 0.1f, 1}, {0, 9, -11});
    glow.AddComponent<game::SetLayer>();

    ui.Camera1 = camera(b.engine, "Camera1", {-14, 3, 14}, {5, 140, 0}, false);
    ui.Camera2 = camera(b.engine, "Camera2", {12, 5, -8}, {10, -60, 0}, false);
    ui.RotateCamera = camera(b.engine, "RotateCamera", {0, 4, 14}, {10, 180, 0}, false);
    ui.FreeLookCameraObj = camera(b.engine, "FreeLookCameraObj", {0, 5, 16}, {12, 180, 0}, false);
    ui.FixedCamera = camera(b.engine, "FixedCamera", {0, 4, 13}, {8, 180, 0}, true);
    ui.Camera360Cam = camera(b.engine, "Camera360Cam", {10, 4, 10}, {10, -135, 0}, false);
    intro(b);
}

} // namespace scenes::menu
