// The menu's 3D surroundings, built from simple shapes: the lit garage stand with the trucks, one of
// three city skylines behind it, the cameras, and the intro cut-scene with its fade cover.
#include <fmt/format.h>

#include "engine/anim/Timeline.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/menu/MainFreeCamera.h"
#include "game/tutorial/SetLayer.h"
#include "scenes/menu/MenuLayout.h"

namespace scenes::menu {

using namespace layout;

namespace {

// The intro lasts 10 seconds: the first camera has the first 5, and the second has what is left
// after the switch. Keep kCameraSwitch below kIntroSeconds, or the second sweep gets no time.
constexpr double kIntroSeconds = 10;
constexpr double kCameraSwitch = 5;

// Every shape gets a material of its own, so recolouring one part, or giving it emission as
// glowing does, leaves the others as they are. The position is local to the parent.
engine::Object& shape(engine::Object& parent, std::string name, std::shared_ptr<engine::Mesh> mesh,
                      engine::Color color, glm::vec3 position) {
    engine::Object& o = parent.Owner().CreateObject(std::move(name), &parent);
    // The name is read back from the object because the parameter was moved into CreateObject
    // above.
    auto material = std::make_shared<engine::Material>(o.Name());
    material->SetMainColor(color);
    o.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    o.SetLocalPosition(position);
    return o;
}

// A shape that gives off its own light: lamps, the stand's rim, the sign.
engine::Object& glowing(engine::Object& parent, std::string name, std::shared_ptr<engine::Mesh> mesh,
                        engine::Color color, glm::vec3 position) {
    engine::Object& o = shape(parent, std::move(name), std::move(mesh), color, position);
    // Slot 0 is the material that shape has just put on the renderer; at() would throw if the
    // renderer had none.
    o.GetComponent<engine::MeshRenderer>()->SharedMaterials().at(0)->SetColor(
        engine::Material::kEmissionColor, color);
    return o;
}

// A cab with its glass, grille, lamps and bumper on a chassis with six wheels and a fuel tank. The
// cab is the child "Cab"; the garage fits its upgrades round it.
engine::Object& truckModel(engine::Object& parent, std::string name, engine::Color paint, bool shown) {
    // The origin lies on the ground under the chassis and +z is forward: wheels of radius 0.55 sit
    // at y 0.55, so they touch y 0. Whoever places a truck therefore gives the height of the
    // floor, not of the truck's middle.
    engine::Object& truck = parent.Owner().CreateObject(std::move(name), &parent, shown);
    constexpr engine::Color kDark{0.08f, 0.08f, 0.09f, 1}, kGlass{0.12f, 0.2f, 0.3f, 1},
        kChrome{0.75f, 0.77f, 0.8f, 1};
    shape(truck, "Cab", engine::shapes::Box({2.5f, 2.8f, 2.2f}), paint, {0, 1.9f, 3.2f});
    // The cab's front face is at 3.2 + 1.1 = 4.3. The glass is centred at 4.31, so it stands
    // slightly proud of the paint and does not share a plane with it, which would flicker. The
    // side windows do the same at 1.26 against the cab's half width of 1.25.
    shape(truck, "Windshield", engine::shapes::Box({2.2f, 1.0f, 0.05f}), kGlass, {0, 2.6f, 4.31f});
    for (float x : {-1.26f, 1.26f})
        shape(truck, "SideWindow", engine::shapes::Box({0.05f, 0.9f, 1.2f}), kGlass, {x, 2.6f, 3.6f});
    shape(truck, "Grille", engine::shapes::Box({1.6f, 0.9f, 0.06f}), kChrome, {0, 1.45f, 4.32f});
    shape(truck, "Bumper", engine::shapes::Box({2.6f, 0.35f, 0.3f}), kDark, {0, 0.75f, 4.35f});
    for (float x : {-0.95f, 0.95f})
        glowing(truck, "HeadLight", engine::shapes::Box({0.45f, 0.22f, 0.05f}), {1, 0.95f, 0.8f, 1},
                {x, 1.05f, 4.33f});
    shape(truck, "Chassis", engine::shapes::Box({2.4f, 0.5f, 8}), {0.15f, 0.15f, 0.15f, 1}, {0, 0.8f, 0});
    shape(truck, "FifthWheel", engine::shapes::Cylinder(0.7f, 0.15f), {0.25f, 0.25f, 0.27f, 1},
          {0, 1.1f, -2.2f});
    // Cylinders stand upright by default; a quarter turn about x lays the tank along the truck.
    shape(truck, "FuelTank", engine::shapes::Cylinder(0.35f, 1.3f), kChrome, {-1.15f, 0.75f, 1.2f})
        .SetLocalEuler({90, 0, 0});
    for (float z : {3.0f, -1.5f, -3.0f})
        for (float x : {-1.2f, 1.2f}) {
            auto& wheel = shape(truck, "Wheel", engine::shapes::Cylinder(0.55f, 0.4f),
                                {0.05f, 0.05f, 0.05f, 1}, {x, 0.55f, z});
            // A quarter turn about z points the wheel's axis across the truck, like an axle.
            wheel.SetLocalEuler({0, 0, 90});
        }
    return truck;
}

// The set counts from 0 while the object's name counts from 1, so set 0 is "BgBuildings (1)". A
// skyline starts hidden and shows only once it is switched on through ui.LocalBgBuildings.
engine::Object& buildingSet(engine::Object& parent, int set) {
    engine::Object& city =
        parent.Owner().CreateObject(fmt::format("BgBuildings ({})", set + 1), &parent, false);
    for (int i = 0; i < 12; ++i) {
        // The remainder gives heights from 12 to 52 in steps of 4 that look random but are the
        // same on every run. In set 0, building 0 is 12 high and building 3 is 12 + (21 % 11) * 4
        // = 52. The set shifts the pattern: building 0 of set 1 is 32.
        float height = 12.0f + float((i * 7 + set * 5) % 11) * 4.0f;
        // Half the height as y puts the foot on the ground. The row runs from x -55 to 55 in steps
        // of 10, leaving gaps of 2 between boxes 8 wide, and each later set stands 6 further back.
        shape(city, fmt::format("Building ({})", i + 1), engine::shapes::Box({8, height, 8}),
              {0.35f + 0.05f * float(set), 0.38f, 0.45f, 1},
              {-55.0f + float(i) * 10.0f, height / 2, -60.0f - float(set) * 6});
    }
    return city;
}

// Cameras that are switched on over the garage's fixed one draw after it (a higher depth).
engine::Object& camera(engine::Engine& engine, std::string name, glm::vec3 position, glm::vec3 euler,
                       bool shown, float depth = 0) {
    // Cameras have no parent, so moving or hiding the surroundings does not affect them.
    engine::Object& o = engine.CreateObject(std::move(name), nullptr, shown);
    o.AddComponent<engine::Camera>().depth = depth;
    o.SetLocalPosition(position);
    o.SetLocalEuler(euler);
    return o;
}

// Two keys per track: the camera moves from one point to the other while its yaw grows by 20
// degrees, so a look of {5, 140, 0} ends at {5, 160, 0}. Key times count from the clip's own
// start, not the timeline's.
std::shared_ptr<engine::AnimationClip> sweep(glm::vec3 from, glm::vec3 to, glm::vec3 look, double seconds) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->position = {{0, from}, {seconds, to}};
    clip->euler = {{0, look}, {seconds, look + glm::vec3{0, 20, 0}}};
    return clip;
}

// Needs ui.Camera1 and ui.Camera2 already set, as it dereferences both for the clips. The timeline
// is created inactive and is handed over in ui.TimeLineObj.
void intro(MenuBuild& b) {
    UI& ui = b.ui;
    engine::Object& fadeCanvas = Canvas(b.engine, "FadeCanvas", 20);
    // The cue at 0 changes only the cover's alpha and does not switch this canvas on, so the fade
    // is seen only if ui.FadeCanvas has been activated.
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
    // Each sweep starts at the position and angles its camera is given in BuildSurroundings;
    // change both places together, or the camera jumps when the clip begins.
    cut.AddClip(*ui.Camera1, sweep({-14, 3, 14}, {-6, 2, 9}, {5, 140, 0}, kCameraSwitch));
    cut.AddClip(*ui.Camera2, sweep({12, 5, -8}, {8, 3, 10}, {10, -60, 0}, kIntroSeconds - kCameraSwitch),
                kCameraSwitch);
    // The callbacks run long after this function returns, so they hold Refs and test each one
    // before use, in case the object is gone by then.
    engine::Ref<engine::Object> first(ui.Camera1), second(ui.Camera2);
    engine::Ref<engine::Image> fade(cover);
    cut.AddCue(0, [first, second, fade] {
        if (first) first->SetActive(true);
        if (second) second->SetActive(false);
        if (fade) {
            // Alpha is set back to 1 first, so the picture opens from black even if an earlier run
            // has already faded the cover out.
            fade->color.a = 1;
            engine::TweenAlpha(*fade, 0, 1.5);
        }
    });
    // This cue shares its time with the start of the second clip, so the second camera comes on
    // just as its sweep begins.
    cut.AddCue(kCameraSwitch, [first, second] {
        if (first) first->SetActive(false);
        if (second) second->SetActive(true);
    });
    // The cut hands the screen back to the garage's camera as it ends.
    engine::Ref<UI> self(ui);
    cut.SetOnEnd([self, first, second] {
        if (first) first->SetActive(false);
        if (second) second->SetActive(false);
        if (self) self->TimeLineOnFrontCanvas();
    });
}

} // namespace

namespace {

// A clear afternoon: a warm sun over the camera's shoulder, a bright sky and a cool fill.
void daylight(engine::Engine& engine, engine::Object& world) {
    engine::Object& sun = engine.CreateObject("Sun", &world);
    sun.SetLocalEuler({42, 155, 0});
    auto& light = sun.AddComponent<engine::Light>();
    light.color = {1, 0.95f, 0.86f, 1};
    light.intensity = 0.95f;
    light.shadows = engine::Light::Shadows::Soft;
    engine::Renderer* renderer = engine::Renderer::Of(engine);
    // Without a renderer the sun still exists in the scene; only the sky and ambient settings are
    // left out.
    if (!renderer) return;
    engine::Environment& env = renderer->environment();
    env.skyColor = {0.36f, 0.56f, 0.85f, 1};
    env.horizonColor = {0.80f, 0.84f, 0.90f, 1};
    env.groundColor = {0.30f, 0.30f, 0.30f, 1};
    env.ambientColor = {0.44f, 0.46f, 0.52f, 1};
    env.sun = light;
}

// The stand under its roof: a turntable with a glowing rim, four lamps that light the truck on show
// from above and the sides, and the company sign under the back of the roof; the city shows through.
void garageStand(engine::Engine& engine, engine::Object& world) {
    shape(world, "Ground", engine::shapes::Plane(200, 200), {0.34f, 0.35f, 0.36f, 1}, {0, 0, 0});
    // The floor is layered so that no two tops coincide: ground at 0, apron at 0.1, rim at 0.16,
    // stand at 0.3. The rim's radius is 0.15 larger than the stand's, which leaves a thin glowing
    // ring around it.
    shape(world, "Apron", engine::shapes::Box({34, 0.1f, 30}), {0.36f, 0.37f, 0.4f, 1}, {0, 0.05f, -2});
    // Bright enough to read as a lit garage floor, dark enough that the truck stands out on it.
    shape(world, "GarageStand", engine::shapes::Cylinder(7, 0.3f, 64), {0.42f, 0.44f, 0.47f, 1},
          {0, 0.15f, 0});
    glowing(world, "StandRim", engine::shapes::Cylinder(7.15f, 0.12f, 64), {0.55f, 0.25f, 0.02f, 1},
            {0, 0.1f, 0});
    // The roof spans y 11.75 to 12.25, and the pillars, 12 high, end inside it, so no gap shows.
    shape(world, "GarageHall", engine::shapes::Box({30, 0.5f, 24}), {0.26f, 0.27f, 0.3f, 1}, {0, 12, -2});
    for (float x : {-14.5f, 14.5f})
        for (float z : {-13.5f, 9.5f})
            shape(world, "Pillar", engine::shapes::Box({0.8f, 12, 0.8f}), {0.5f, 0.5f, 0.52f, 1}, {x, 6, z});
    const glm::vec3 lamps[] = {{-6, 9, 6}, {6, 9, 6}, {-6, 9, -6}, {6, 9, -6}};
    for (const glm::vec3& at : lamps) {
        // The visible lamp hangs at y 11.7 against the roof, while its light sits 2.7 lower at y
        // 9. From there the turntable's centre is about 12.4 away, within the range of 18.
        glowing(world, "Lamp", engine::shapes::Box({3, 0.15f, 1}), {1, 0.97f, 0.9f, 1},
                at + glm::vec3(0, 2.7f, 0));
        engine::Object& lamp = engine.CreateObject("LampLight", &world);
        lamp.SetLocalPosition(at);
        auto& light = lamp.AddComponent<engine::Light>();
        light.type = engine::Light::Type::Point;
        light.color = {1, 0.93f, 0.82f, 1};
        light.intensity = 0.45f;
        light.range = 18;
    }
}

} // namespace

// Call it once ui.TruckFuelCapacity is filled, because its size decides how many trucks are built;
// an empty list gives none. Trucks and skylines all start hidden.
void BuildSurroundings(MenuBuild& b) {
    UI& ui = b.ui;
    engine::Object& world = b.engine.CreateObject("MainEnvirnment");
    ui.MainEnvirnment = world;
    daylight(b.engine, world);
    garageStand(b.engine, world);
    engine::Object& trucks = b.engine.CreateObject("Trucks", &world);
    trucks.SetLocalPosition({0, 0.3f, 0}); // on the turntable, shown three-quarters on
    trucks.SetLocalEuler({0, 35, 0});
    for (std::size_t i = 0; i < ui.TruckFuelCapacity.size(); ++i) {
        // The share runs from 0 to just under 1 and shifts the paint from red to green. With four
        // trucks the last has 0.75, so red is 0.425 and green 0.575.
        float hue = float(i) / float(std::max<std::size_t>(1, ui.TruckFuelCapacity.size()));
        ui.Trucks.push_back(truckModel(trucks, fmt::format("Truck ({})", i + 1),
                                       {0.8f - 0.5f * hue, 0.2f + 0.5f * hue, 0.3f, 1}, false));
    }
    // This truck hangs under the world, not under "Trucks", so it repeats their offset and turn
    // and takes no index in ui.Trucks.
    ui.IntroTruck = truckModel(world, "IntroTruck", {0.85f, 0.1f, 0.1f, 1}, false);
    ui.IntroTruck->SetLocalPosition({0, 0.3f, 0});
    ui.IntroTruck->SetLocalEuler({0, 35, 0});
    engine::Object& city = b.engine.CreateObject("LocalBgBuildings", &world);
    for (int set = 0; set < 3; ++set)
        ui.LocalBgBuildings.push_back(buildingSet(city, set));
    engine::Object& sign =
        glowing(world, "LogoBoard", engine::shapes::Quad(6, 2), {1, 0.6f, 0.1f, 1}, {0, 10.6f, -13.2f});
    sign.AddComponent<game::SetLayer>();
    engine::Object& lookAt = b.engine.CreateObject("FreeLookTarget", &world);
    // Aims the free camera at the truck's body and not at the floor beneath it.
    lookAt.SetLocalPosition({0, 2, 0});

    // Depths set who wins when several cameras are on: the fixed one at 0, rotate and free look at
    // 1, the intro pair at 2, Camera360Cam at 3.
    ui.Camera1 = camera(b.engine, "Camera1", {-14, 3, 14}, {5, 140, 0}, false, 2);
    ui.Camera2 = camera(b.engine, "Camera2", {12, 5, -8}, {10, -60, 0}, false, 2);
    ui.RotateCamera = camera(b.engine, "RotateCamera", {0, 4, 14}, {10, 180, 0}, false, 1);
    ui.FreeLookCameraObj = camera(b.engine, "FreeLookCameraObj", {0, 5, 16}, {12, 180, 0}, false, 1);
    auto& freeLook = ui.FreeLookCameraObj->AddComponent<game::MainFreeCamera>();
    freeLook.target = lookAt;
    freeLook.distance = 15;
    freeLook.distanceMin = 9;
    freeLook.distanceMax = 24;
    freeLook.yMinLimit = 2; // never under the floor
    freeLook.yMaxLimit = 60;
    // The one camera that starts switched on, so there is a picture whenever the others are off.
    ui.FixedCamera = camera(b.engine, "FixedCamera", {0, 4, 13}, {8, 180, 0}, true);
    ui.Camera360Cam = camera(b.engine, "Camera360Cam", {10, 4, 10}, {10, -135, 0}, false, 3);
    // Comes last because it uses the cameras stored above.
    intro(b);
}

} // namespace scenes::menu
