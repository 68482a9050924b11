/*
 * Registers a template for each truck of the catalogue and builds the truck from simple shapes
 * when one is asked for. frameOf turns the wheelbase into axle and hitch positions, and the parts
 * are placed from that frame so that model, colliders, lamps and wheels agree. Later steps find
 * earlier parts by node name: the drivetrain needs the tyre sets and camera mounts, and the player
 * component, added last, looks up the upgrade holders and camera points. Renaming a node or moving
 * a step forward therefore breaks a lookup elsewhere.
 */
#include "scenes/templates/TruckTemplates.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/drive/TruckDuties.h"
#include "game/drive/TruckPlayer.h"
#include "game/drive/TruckSounds.h"
#include "game/drive/VehicleExhaust.h"
#include "game/world/ContentCatalogue.h"
#include "kits/traffic/TrafficObstacle.h"
#include "kits/vehicle/SoundSource.h"
#include "kits/vehicle/VehicleController.h"
#include "kits/vehicle/WheelDust.h"
#include "scenes/drive/MirrorViews.h"
#include "scenes/templates/EagleModel.h"
#include "scenes/templates/EffectTemplates.h"
#include "scenes/templates/TruckTemplatesParts.h"

namespace scenes {

namespace {

using namespace parts;
using engine::Object;
using kits::vehicle::VehicleController;

// Where a truck's parts sit, in the truck's space: the origin is the chassis centre, ~1 m up.
struct TruckFrame {
    // Positions along Z, forwards positive. The first four fields are filled in order by frameOf,
    // so their order must stay.
    float frontAxle, rearAxle, hitch;
    bool tandem;
    float wheelY = -0.45f, track = 1.0f, radius = 0.52f;
    // Index 0 is the front axle of a tandem pair and another index the rear one, 1.3 m apart: a
    // centre of -1.8 gives -1.15 and -2.45. A truck with a single rear axle ignores the index.
    float RearAxle(int i) const { return tandem ? rearAxle + (i == 0 ? 0.65f : -0.65f) : rearAxle; }
};

// The origin lies slightly behind the middle of the wheelbase. A wheelbase of 4 puts the front
// axle at 2.2 and the rear at -1.8. The hitch is then over the middle of a tandem pair, at -1.8,
// or 0.25 m ahead of a single axle, at -1.55.
TruckFrame frameOf(const game::TruckData& data) {
    float wb = static_cast<float>(data.handling.wheelbase);
    TruckFrame f{wb * 0.55f, -wb * 0.45f, 0, data.handling.allWheelDriveRear};
    f.hitch = f.tandem ? f.rearAxle : f.rearAxle + 0.25f;
    return f;
}

engine::Color paintOf(int index) {
    static const engine::Color kPaints[] = {
        {0.80f, 0.10f, 0.10f, 1}, {0.10f, 0.30f, 0.80f, 1}, {0.95f, 0.75f, 0.10f, 1},
        {0.10f, 0.55f, 0.25f, 1}, {0.90f, 0.90f, 0.90f, 1}, {0.15f, 0.15f, 0.18f, 1},
        {0.55f, 0.10f, 0.55f, 1}, {0.95f, 0.45f, 0.10f, 1}, {0.20f, 0.65f, 0.75f, 1},
        {0.45f, 0.30f, 0.15f, 1}, {0.50f, 0.52f, 0.55f, 1}, {0.60f, 0.75f, 0.20f, 1},
        {0.70f, 0.05f, 0.25f, 1}, {0.05f, 0.15f, 0.40f, 1}, {0.85f, 0.65f, 0.30f, 1}};
    // The colours repeat after fifteen trucks, so index 15 is painted like index 0. The index must
    // not be negative.
    return kPaints[index % 15];
}

void body(Object& truck, const TruckFrame& f, int index) {
    auto paint = Paint("Truck" + std::to_string(index + 1) + " Body", paintOf(index));
    auto steel = Paint("Chassis", {0.12f, 0.12f, 0.12f, 1});
    auto glass = Paint("Glass", {0.15f, 0.2f, 0.25f, 1});
    Object& b = Node(truck, "Body", {0, 0, 0});
    // The extra 2.4 m is the overhang: with the centre shifted 0.2 forwards, the chassis reaches
    // 1.4 m past the front axle and 1 m past the rear one. colliders() repeats the same sums, so
    // change both together.
    float length = f.frontAxle - f.rearAxle + 2.4f;
    Block(b, "Chassis", {0, -0.05f, (f.frontAxle + f.rearAxle) / 2 + 0.2f}, {1.1f, 0.35f, length}, steel);
    // A taller, longer cab for the later (bigger) trucks.
    float cabHeight = 2.0f + 0.03f * static_cast<float>(index),
          cabLength = 1.8f + 0.04f * static_cast<float>(index);
    // The cab's front face stays 1.2 m ahead of the front axle and extra length grows backwards.
    // Index 0 gives a cab 2.0 high and 1.8 long, index 10 one 2.3 high and 2.2 long.
    Block(b, "Cab", {0, 0.25f + cabHeight / 2, f.frontAxle + 1.2f - cabLength / 2},
          {2.45f, cabHeight, cabLength}, paint);
    // Set slightly ahead of the cab's front face, so the glass stands out of the paint instead of
    // being buried in it.
    Block(b, "Windscreen", {0, 0.25f + cabHeight * 0.7f, f.frontAxle + 1.22f},
          {2.2f, cabHeight * 0.35f, 0.05f}, glass);
    Block(b, "Bumper", {0, -0.1f, f.frontAxle + 1.25f}, {2.45f, 0.35f, 0.15f}, steel);
    Drum(b, "FuelTank", {-0.85f, -0.1f, f.frontAxle - 1.3f}, 0.3f, 1.2f,
         Paint("Tank", {0.75f, 0.75f, 0.78f, 1}), true);
    Block(b, "FifthWheel", {0, 0.22f, f.hitch}, {1.0f, 0.1f, 1.0f}, steel);
    // Starts inactive, unlike the outer body, and hangs from the truck instead of "Body", so the
    // two can be switched separately.
    Object& interior = Node(truck, "Interior", {0, 0, 0}, false);
    Block(interior, "Dashboard", {0, 1.1f, f.frontAxle + 0.9f}, {2.2f, 0.3f, 0.4f}, steel);
    Block(interior, "Seat", {-0.5f, 0.8f, f.frontAxle + 0.2f}, {0.5f, 0.6f, 0.5f}, paint);
}

void colliders(Object& truck, const TruckFrame& f) {
    float length = f.frontAxle - f.rearAxle + 2.4f;
    // The chassis stays under the trailer's kingpin plate, so the truck can back under a trailer.
    truck.AddComponent<engine::BoxCollider>(glm::vec3(2.3f, 0.5f, length),
                                            glm::vec3(0, -0.05f, (f.frontAxle + f.rearAxle) / 2 + 0.2f));
    // A separate child, because the cab stands well above the low chassis box. One box round both
    // would block the space a trailer has to slide into.
    Object& cab = Node(truck, "CabCollider", {0, 1.3f, f.frontAxle + 0.2f});
    cab.AddComponent<engine::BoxCollider>(glm::vec3(2.45f, 2.1f, 2.0f));
    // The wheels' lowest point is at -0.45 - 0.52 = -0.97, so a hitch at 0.3 is 1.27 m above the
    // ground. That is the kingpin height used in TrailerModels.cpp; change one and the other has
    // to follow. The chassis box ends at 0.2, which leaves 0.1 m under the kingpin.
    Object& hitch = Node(truck, "Hitch", {0, 0.3f, f.hitch});
    hitch.SetTag("Anchor");
    // A trigger, so it can overlap the trailer's coupling volume without pushing against it.
    hitch.AddComponent<engine::BoxCollider>(glm::vec3(0.8f, 0.4f, 0.8f)).SetTrigger(true);
    // Traffic and walkers keep clear of the whole truck, bumper to chassis end.
    kits::traffic::TrafficObstacle::AlongBody(truck, f.rearAxle - 1.0f, f.frontAxle + 1.4f, 2.45f, 0.5f);
}

// Builds a complete set of wheels for each tyre item, or one set named "Standard Tires" when the
// catalogue has no tyre slot. The sets stand in the same place and the first is the active one.
// Their order under "Tire" is the order of the items, and drivetrain passes them to the vehicle
// controller in that order.
void tyres(Object& truck, const TruckFrame& f, const game::UpgradeSlot* slot) {
    Object& holder = Node(truck, "Tire", {0, 0, 0});
    std::size_t sets = slot && !slot->items.empty() ? slot->items.size() : 1;
    for (std::size_t k = 0; k < sets; ++k) {
        // The rim's colour shifts with the item and repeats after six, which keeps the channels
        // between 0 and 1.
        auto rim = Paint("Rim " + std::to_string(k),
                         {0.4f + 0.1f * float(k % 6), 0.4f, 0.45f - 0.05f * float(k % 6), 1});
        Object& set = Node(holder, slot ? slot->items.at(k).name : "Standard Tires", {0, 0, 0}, k == 0);
        WheelModel(set, "FrontLeftWheel", {-f.track, f.wheelY, f.frontAxle}, f.radius, rim);
        WheelModel(set, "FrontRightWheel", {f.track, f.wheelY, f.frontAxle}, f.radius, rim);
        WheelModel(set, "RearLeftWheel", {-f.track, f.wheelY, f.RearAxle(0)}, f.radius, rim);
        WheelModel(set, "RearRightWheel", {f.track, f.wheelY, f.RearAxle(0)}, f.radius, rim);
        // The second pair of rear wheels exists on tandem trucks alone, so a set has four or six
        // wheels.
        if (!f.tandem) continue;
        WheelModel(set, "ExtraRearLeftWheel", {-f.track, f.wheelY, f.RearAxle(1)}, f.radius, rim);
        WheelModel(set, "ExtraRearRightWheel", {f.track, f.wheelY, f.RearAxle(1)}, f.radius, rim);
    }
}

// Each slot holder carries one small model per item, hidden until the item is fitted.
void upgradeHolders(Object& truck, const TruckFrame& f, const game::UpgradeCatalogue& upgrades) {
    // Where a slot's models go and how big its first one is. The slot's name serves both as the
    // key into the catalogue and as the holder's node name, which player() looks up.
    struct Place {
        const char* slot;
        glm::vec3 at, size;
    };
    const Place places[] = {
        {"BullBar", {0, 0.1f, f.frontAxle + 1.45f}, {2.3f, 0.6f, 0.12f}},
        {"CountryFlag", {0.9f, 2.7f, f.frontAxle + 1.1f}, {0.5f, 0.3f, 0.02f}},
        {"Exhaust", {1.1f, 1.8f, f.frontAxle - 0.95f}, {0.15f, 1.6f, 0.15f}},
        {"TopBar", {0, 2.6f, f.frontAxle + 1.0f}, {2.2f, 0.12f, 0.15f}},
        {"Horn", {-0.6f, 2.55f, f.frontAxle + 0.2f}, {0.12f, 0.12f, 0.6f}},
        {"Antena", {-1.1f, 2.9f, f.frontAxle - 0.6f}, {0.03f, 1.0f, 0.03f}},
        {"SmallFlag", {1.15f, 1.9f, f.frontAxle + 1.0f}, {0.25f, 0.15f, 0.01f}},
    };
    // A slot that the catalogue lacks still gets its holder, which then has no children.
    for (const Place& p : places) {
        Object& holder = Node(truck, p.slot, {0, 0, 0});
        const game::UpgradeSlot* slot = upgrades.Slot(p.slot);
        for (std::size_t k = 0; slot && k < slot->items.size(); ++k) {
            // Later items get a different shade and are 10% larger each, so they can be told
            // apart: item 2 is 1.2 times the size in the table. The modulo keeps the shade at 0.9
            // or below, where the blue channel reaches 0.
            float shade = 0.3f + 0.1f * static_cast<float>(k % 7);
            Block(holder, slot->items.at(k).name, p.at, p.size * (1.0f + 0.1f * float(k)),
                  Paint(slot->items.at(k).name, {shade, 0.8f - shade * 0.5f, 0.9f - shade, 1}), false);
        }
    }
    // Paint items have no model, just an empty inactive node each, so that they can be listed by
    // index like the items of the other slots.
    Object& paint = Node(truck, "Paint", {0, 0, 0});
    if (const game::UpgradeSlot* slot = upgrades.Slot("Paint"))
        for (const auto& item : slot->items)
            Node(paint, item.name, {0, 0, 0}, false);
}

void fittings(Object& truck, const TruckFrame& f) {
    // Inactive to begin with, and its text starts blank.
    Object& plate = Node(truck, "NumberPlate", {0, -0.05f, f.frontAxle + 1.34f}, false);
    Block(plate, "Plate", {0, 0, 0}, {0.55f, 0.13f, 0.02f}, Paint("Plate", {1, 0.95f, 0.2f, 1}));
    Node(plate, "PlateText", {0, 0, 0.02f}).AddComponent<engine::Text>().text = "";
    // These empty nodes mark camera places. drivetrain() and player() find them by these exact
    // names, including "RightSideCameraPoition", so the spelling has to match in both places.
    Node(truck, "FrontCameraPosition", {0, 1.4f, f.frontAxle + 2.8f});
    Node(truck, "RightSideCameraPoition", {2.8f, 1.3f, 0});
    Node(truck, "LeftSideCameraPosition", {-2.8f, 1.3f, 0});
    Node(truck, "TopCameraPosition", {0, 7, -2});
    Node(truck, "WheelCameraMount", {0, 1.4f, f.frontAxle + 2.8f});
    Node(truck, "FirstPersonCamera", {-0.5f, 1.75f, f.frontAxle + 0.6f});
    for (float side : {-1.0f, 1.0f}) {
        // Out beside the cab, turned a little outwards, so the mirror shows the road along the side.
        Object& mirror = Node(truck, side < 0 ? "SideMirrorLeft" : "SideMirrorRight",
                              {side * 1.5f, 1.9f, f.frontAxle + 0.9f}, false);
        // 180 degrees turns the camera to face backwards, and the 8 degrees mirror the two sides:
        // 188 for the left and 172 for the right.
        mirror.SetLocalEuler({2, 180 - side * 8, 0});
        auto& camera = mirror.AddComponent<engine::Camera>();
        camera.depth = 1;
        SetUpMirrorCamera(camera, side < 0 ? MirrorSide::Left : MirrorSide::Right);
    }
    // The skid and engine sounds get a looping source each, placed where the noise comes from: low
    // under the chassis and at the front axle.
    Object& audio = Node(truck, "All Audio Sources", {0, 0, 0});
    Node(audio, "Skid Sound AudioSource", {0, -0.9f, 0}).AddComponent<kits::vehicle::SoundSource>().loop =
        true;
    Node(audio, "Engine Sound AudioSource", {0, 0.2f, f.frontAxle})
        .AddComponent<kits::vehicle::SoundSource>()
        .loop = true;
}

// A head lamp throws a cone down the road, dipped `dip` degrees, reaching `reach` metres.
void headLightBeam(Object& lamp, float reach, float dip) {
    // The dip decides where the middle of the beam lands. The low lamp is about 1.32 m above the
    // ground, so 7 degrees meets a level road some 11 m ahead; the high lamp at 1.47 m with 3
    // degrees reaches about 28 m.
    lamp.SetLocalEuler({dip, 0, 0});
    // The lamp must already carry a light, since the pointer is used straight away. Those made by
    // lights() come from Lamp.
    auto* light = lamp.GetComponent<engine::Light>();
    light->type = engine::Light::Type::Spot;
    light->range = reach;
    light->spotAngle = 60;
    light->intensity = 4;
}

void lights(Object& truck, const TruckFrame& f, VehicleController& vehicle) {
    Object& holder = Node(truck, "LightsHolder", {0, 0, 0});
    // The back lamps are flush with the chassis end, 1 m behind the rear axle, while the
    // indicators and head lamps sit at the front. A change to the chassis overhang needs a
    // matching change here.
    float back = f.rearAxle - 1.0f, front = f.frontAxle + 1.3f;
    engine::Color red{1, 0, 0, 1}, amber{1, 0.6f, 0, 1}, white{1, 1, 0.9f, 1};
    vehicle.lights.brake = {&Lamp(holder, "BrakeLightHolder", {0, 0.1f, back}, red)};
    vehicle.lights.leftIndicator = {&Lamp(holder, "LeftIndicatorHolder", {-1.15f, 0.3f, front}, amber)};
    vehicle.lights.rightIndicator = {&Lamp(holder, "RightIndicatorHolder", {1.15f, 0.3f, front}, amber)};
    vehicle.lights.lowBeam = {&Lamp(holder, "LowHeadLightHodler", {0, 0.35f, front}, white)};
    vehicle.lights.highBeam = {&Lamp(holder, "HighHeadLightHodler", {0, 0.5f, front}, white)};
    // Both lists were filled just above with one lamp each, so front() is valid and names that
    // lamp.
    headLightBeam(*vehicle.lights.lowBeam.front(), 50, 7);
    headLightBeam(*vehicle.lights.highBeam.front(), 90, 3);
}

// Copies the catalogue's figures into the controller and connects it to nodes made earlier. It has
// to run after bodyParts, because the "Tire" holder is dereferenced and the two camera mounts are
// looked up by name.
void drivetrain(VehicleController& v, Object& truck, const game::TruckData& data) {
    const auto& h = data.handling;
    v.maxspeed = static_cast<float>(data.topSpeed);
    v.engineCharacter.maxRpm = static_cast<float>(data.maxRpm);
    // Torque peaks at half the maximum speed of the engine: 2400 rpm at most gives a peak at 1200.
    v.engineCharacter.peakTorqueRpm = static_cast<float>(data.maxRpm) * 0.5f;
    // Assigned before the torque is worked out below, because that sum reads it back from the
    // gearbox.
    v.gearbox.finalDrive = static_cast<float>(h.finalDrive);
    // The number of driven wheels: two rear pairs on a tandem truck, otherwise one.
    float driven = h.allWheelDriveRear ? 4.0f : 2.0f;
    constexpr float kDriveline = 0.85f; // losses between crank and wheels
    // The catalogue's torque is at the crank; this is the torque at one driven wheel in first
    // gear. With 2000 at the crank, a first ratio of 10 and a final drive of 4, four driven wheels
    // get 2000 * 10 * 4 * 0.85 / 4 = 17000 each. The gearbox must have at least one ratio.
    v.maxEngineTorque = static_cast<float>(data.torque) * v.gearbox.ratios.front() * v.gearbox.finalDrive *
                        kDriveline / driven;
    v.brakeTorque = static_cast<float>(h.brakeTorque);
    v.steerAngle = static_cast<float>(h.steerAngle);
    // The truck starts with a full tank.
    v.fuelTank.capacity = v.fuelTank.level = static_cast<float>(data.fuelCapacity);
    v.fuelTank.consumptionRate = static_cast<float>(data.fuelConsumption);
    // Scaled with the weight so that heavy trucks resist leaning as well as light ones: 8000 gives
    // 80000.
    v.antiRollFrontHorizontal = v.antiRollRearHorizontal = static_cast<float>(data.weight) * 10.0f;
    v.firstPersonMount = truck.FindChild("FirstPersonCamera");
    v.wheelCameraMount = truck.FindChild("WheelCameraMount");
    Object& sets = *truck.FindChild("Tire");
    for (std::size_t i = 0; i < sets.ChildCount(); ++i)
        v.TyreSets.emplace_back(sets.Child(i));
}

// The exhaust's smoke rises from the top of the stack behind the cab.
void exhaustSmoke(Object& truck, const TruckFrame& f) {
    // Shares x and z with the "Exhaust" slot's model in upgradeHolders. The basic stack ends at
    // 2.6, and the smoke starts 0.1 m above it.
    Object& stack = Node(truck, "ExhaustSmoke", {1.1f, 2.7f, f.frontAxle - 0.95f});
    stack.SetLocalEuler({-90, 0, 0}); // the particles leave along +Z: up
    auto& smoke = stack.AddComponent<engine::ParticleSystem>();
    // Creating the truck does not start the smoke.
    smoke.playOnCreate = false;
    smoke.emissionRate = 12;
    smoke.lifetime = 2.5f;
    smoke.startSpeed = 0.6f;
    smoke.startSize = 0.35f;
    smoke.startColor = {0.25f, 0.25f, 0.27f, 0.5f};
    smoke.spreadAngle = 12;
    stack.AddComponent<game::VehicleExhaust>();
}

// The truck's own component, wired to the parts built above.
void player(Object& truck) {
    auto& p = truck.AddComponent<game::TruckPlayer>();
    // Lists a holder's children in the order they were made, which is the catalogue's order, so an
    // item's index there is its index here. A missing holder gives an empty list.
    auto items = [&truck](const char* holder) {
        std::vector<engine::Ref<Object>> list;
        if (Object* h = truck.FindChild(holder))
            for (std::size_t i = 0; i < h->ChildCount(); ++i)
                list.emplace_back(h->Child(i));
        return list;
    };
    p.BullBars = items("BullBar");
    p.CountryFlag = items("CountryFlag");
    p.Exhaust = items("Exhaust");
    p.Topbar = items("TopBar");
    p.Horn = items("Horn");
    p.Antena = items("Antena");
    p.SmallFlag = items("SmallFlag");
    p.Paint = items("Paint");
    // Looks up direct parts of the truck by name. A misspelt name is not reported here; the
    // reference is simply made from a null pointer.
    auto node = [&truck](const char* name) { return engine::Ref<Object>(truck.FindChild(name)); };
    p.NumberPlate = node("NumberPlate");
    p.WheelCameraMount = node("WheelCameraMount");
    p.FrontCameraPosition = node("FrontCameraPosition");
    p.RightSideCameraPoition = node("RightSideCameraPoition");
    p.LeftSideCameraPosition = node("LeftSideCameraPosition");
    p.TopCameraPosition = node("TopCameraPosition");
    p.SideMirrorLeft = node("SideMirrorLeft");
    p.SideMirrorRight = node("SideMirrorRight");
    // The root made by AddEagle under its default name; it stays hidden until it is switched on.
    p.MyEagle = node("Eagle");
    // The slot markers already stand at the truck's ride height.
    p.TruckYDiff = 0;
}

// Makes the parts that need just the frame and the catalogue. The steps do not read each other's
// nodes, but drivetrain() and player() read them later, so this has to come first.
void bodyParts(Object& truck, const TruckFrame& f, int index, const game::UpgradeCatalogue& upgrades) {
    body(truck, f, index);
    tyres(truck, f, upgrades.Slot("Tire"));
    upgradeHolders(truck, f, upgrades);
    fittings(truck, f);
    exhaustSmoke(truck, f);
    AddEagle(truck);
}

Object& buildTruck(engine::Engine& e, Object* parent, int index, const game::TruckData& data,
                   const game::UpgradeCatalogue& upgrades) {
    // Lives until the function returns, so it covers the creation of the whole truck.
    engine::Engine::BuildScope scope(e);
    TruckFrame f = frameOf(data);
    Object& truck = e.CreateObject("Truck (" + std::to_string(index + 1) + ")", parent);
    truck.SetTag("Player");
    colliders(truck, f);
    auto& body = truck.AddComponent<engine::Rigidbody>();
    body.SetMass(static_cast<float>(data.weight));
    // Light damping, the same value as on the trailers.
    body.SetLinearDamping(0.05f);
    // The engine sits over the front axle and the frame is heavy and low.
    body.SetCenterOfMass({0, -0.15f, f.frontAxle * 0.25f});
    bodyParts(truck, f, index, upgrades);
    // Added after the wheels and mounts exist. The lamps and the drivetrain are then written into
    // it before the sounds, duties and dust components join the truck.
    auto& vehicle = truck.AddComponent<VehicleController>();
    lights(truck, f, vehicle);
    drivetrain(vehicle, truck, data);
    truck.AddComponent<game::TruckSounds>();
    truck.AddComponent<game::TruckDuties>();
    truck.AddComponent<kits::vehicle::WheelDust>();
    // Last, since it gathers references to what the steps above have made.
    player(truck);
    return truck;
}

} // namespace

void RegisterTruckTemplates(engine::Engine& engine, const game::ContentCatalogue& catalogue) {
    // Can be repeated without harm, because effects that are already registered are skipped.
    RegisterEffectTemplates(engine); // the wheels' dust
    for (std::size_t i = 0; i < catalogue.trucks.size(); ++i) {
        // Truck data and upgrades are copied into the lambda, so trucks can be built after the
        // catalogue is gone. A later change to the catalogue does not reach templates registered
        // before it.
        game::TruckData data = catalogue.trucks.at(i);
        game::UpgradeCatalogue upgrades = catalogue.upgrades;
        int index = static_cast<int>(i);
        // Names count from 1 while the index passed on counts from 0: the first truck is "Truck
        // (1)" with index 0.
        engine.RegisterTemplate("Trucks/Truck (" + std::to_string(i + 1) + ")",
                                [index, data, upgrades](engine::Engine& e, Object* parent) -> Object& {
                                    return buildTruck(e, parent, index, data, upgrades);
                                });
    }
}

} // namespace scenes
