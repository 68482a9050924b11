#include "scenes/world/RoadFeatures.h"

#include <cmath>
#include <map>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/anim/Timeline.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "game/world/triggers/BlinkRoundLight.h"
#include "game/world/triggers/SecurityGate.h"
#include "game/world/triggers/TollPlazaSystem.h"
#include "kits/traffic/BarrierObstacle.h"
#include "scenes/templates/TruckTemplatesParts.h"
#include "scenes/world/SceneryMesh.h"
#include "scenes/world/WorldLayers.h"

namespace scenes::world {

namespace {
using engine::Object;
using parts::Block;
using parts::Node;
using parts::Paint;

constexpr float kArmReach = 0.6f; // m round a barrier's arm the traffic keeps clear of

struct Looks {
    std::shared_ptr<engine::Material> concrete = Paint("Concrete", {0.7f, 0.7f, 0.68f, 1});
    std::shared_ptr<engine::Material> canopy = Paint("TollCanopy", {0.15f, 0.35f, 0.6f, 1});
    std::shared_ptr<engine::Material> booth = Paint("Booth", {0.9f, 0.88f, 0.8f, 1});
    std::shared_ptr<engine::Material> boom = Paint("Boom", {0.85f, 0.1f, 0.1f, 1});
    std::shared_ptr<engine::Material> coin = Paint("CashIcon", {1.0f, 0.8f, 0.1f, 1});
    std::shared_ptr<engine::Material> highlight = Paint("Highlighter", {1.0f, 0.9f, 0.2f, 1});
    std::shared_ptr<engine::Material> police = Paint("Police", {0.1f, 0.2f, 0.6f, 1});
    std::shared_ptr<engine::Material> steel = Paint("Rail", {0.45f, 0.45f, 0.48f, 1});
    std::shared_ptr<engine::Material> train = Paint("Train", {0.5f, 0.12f, 0.1f, 1});
    std::shared_ptr<engine::Material> frame = Paint("BillboardFrame", {0.3f, 0.3f, 0.32f, 1});
    std::shared_ptr<engine::Material> picture = Paint("BillboardPicture", {0.95f, 0.95f, 0.9f, 1});
    std::shared_ptr<engine::Material> policeLamp = Paint("PoliceLamp", {0.2f, 0.2f, 1, 1});
    std::shared_ptr<engine::Material> crossingLamp = Paint("CrossingLamp", {1, 0.2f, 0.1f, 1});
};

const Looks& looks() {
    static const Looks kLooks;
    return kLooks;
}

Object& onRoad(Object& road, const std::string& name, const RoadSpot& spot) {
    Object& o = road.Owner().CreateObject(name, &road);
    o.SetPosition(spot.position);
    o.SetEuler({0, spot.heading, 0});
    return o;
}

void trigger(Object& o, glm::vec3 size) {
    o.SetLayer(kWorldVolumeLayer);
    o.AddComponent<engine::BoxCollider>(glm::vec3(size.x, kVolumeBelow + kVolumeAbove, size.z),
                                        glm::vec3(0, (kVolumeAbove - kVolumeBelow) / 2, 0))
        .SetTrigger(true);
}

// A lamp that flashes from its first frame (its own material, so each lamp blinks on its own).
// A station's fixed parts as one mesh, made once and shared by every station of that kind (they are
// all the same size for a road width).
template <typename Make> Object& fixedParts(Object& station, const char* name, float roadWidth, Make&& make) {
    static std::map<std::string, SceneryMesh::Built, std::less<>> cache;
    std::string key = fmt::format("{}{:.2f}", name, roadWidth);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, make()).first;
    Object& o = station.Owner().CreateObject(name, &station);
    SceneryMesh::Show(o, it->second);
    return o;
}

// What the traffic must not drive into, from `from` to `to` in `parent`'s space and `radius` thick,
// riding with `parent`: a barrier's arm swings with its pivot, the train runs with its cars.
template <typename Obstacle = kits::traffic::BarrierObstacle>
Obstacle& obstacleAlong(Object& parent, glm::vec3 from, glm::vec3 to, float radius) {
    glm::vec3 along = to - from;
    Object& o = Node(parent, "TrafficObstacle", (from + to) * 0.5f);
    o.SetLocalEuler({0, glm::degrees(std::atan2(along.x, along.z)), 0});
    auto& obstacle = o.AddComponent<Obstacle>(radius, glm::length(along));
    obstacle.traffic = false;
    return obstacle;
}

void blinkingLamp(Object& parent, const std::string& name, glm::vec3 at,
                  const std::shared_ptr<engine::Material>& look, engine::Color off) {
    auto material = std::make_shared<engine::Material>(*look);
    Object& lamp = Block(parent, name, at, {0.5f, 0.5f, 0.5f}, material);
    auto& blink = lamp.AddComponent<game::BlinkRoundLight>();
    blink.blinkma = material;
    blink.OffColor = off;
}
} // namespace

const std::shared_ptr<engine::Material>& TollSignalMaterial() {
    static const auto kSignal = Paint("TollplazaSignalLight", {1, 0, 0, 1});
    return kSignal;
}

Object& AddTollPlaza(Object& road, const RoadSpot& spot, float roadWidth) {
    const Looks& l = looks();
    float half = roadWidth / 2;
    Object& plaza = onRoad(road, "TollPlaza", spot);
    // Long enough that the truck reaches it behind the cars already waiting at the closed barrier.
    trigger(plaza, {roadWidth + 10, 0, 120});
    fixedParts(plaza, "Structure", roadWidth, [&] {
        SceneryMesh m(3);
        m.Box(0, {0, 6.5f, 0}, {roadWidth + 8, 0.6f, 14});
        for (float side : {-1.0f, 1.0f}) {
            m.Box(1, {side * (half + 2), 3.2f, 0}, {1, 6.4f, 1});
            m.Box(2, {side * (half + 2), 1.4f, 3}, {2.2f, 2.8f, 3});
        }
        return m.Finish("TollPlaza", {l.canopy, l.concrete, l.booth});
    });
    // The barrier's pivot stands at the right-hand edge; its arm reaches across along its own Z, so a
    // turn of -90 degrees about its X axis lifts it upright.
    Object& barrier = Node(plaza, "Barrier", {half, 1.1f, -4});
    barrier.SetLocalEuler({0, -90, 0});
    Block(barrier, "Arm", {0, 0, half}, {0.25f, 0.25f, roadWidth}, l.boom);
    // Until the toll is paid the traffic queues at it both ways.
    obstacleAlong(barrier, {0, 0, 0}, {0, 0, roadWidth}, kArmReach);
    Object& cash = parts::Drum(plaza, "CashIcon", {0, 4.5f, -7}, 1.0f, 0.2f, l.coin, true);
    cash.SetLocalScale({1, 1, 1});
    Block(plaza, "Highlighter", {0, 0.06f, -6}, {roadWidth, 0.05f, 2}, l.highlight);
    Block(plaza, "SignalLight", {half + 2, 5, -7.3f}, {0.6f, 0.6f, 0.2f}, TollSignalMaterial());
    auto& system = plaza.AddComponent<game::TollPlazaSystem>();
    system.Barrier = barrier;
    system.CashIcon = cash;
    system.Highlighter = *plaza.FindChild("Highlighter");
    system.TollplazaSignalLight = TollSignalMaterial();
    return plaza;
}

Object& AddCheckPost(Object& road, const LinkGeometry& geometry, float distance, float roadWidth) {
    constexpr float kGate = 45, kStopLength = 30, kLineLength = 10;
    const Looks& l = looks();
    Object& post = road.Owner().CreateObject("PoliceCheckPost", &road);
    for (int direction : {1, -1}) {
        const std::string& towards = direction > 0 ? geometry.link->second : geometry.link->first;
        Object& stop = road.Owner().CreateObject("Towards" + towards, &post);
        float lateral = direction * roadWidth / 4; // the right half of the road driving this way
        // In the order they are driven through.
        const std::pair<const char*, float> volumes[] = {
            {"CheckPointEnter", -kGate}, {"CheckPoint", 0}, {"CheckPointExit", kGate}};
        for (const auto& [tag, offset] : volumes) {
            RoadSpot spot = geometry.At(distance + direction * offset);
            VolumePlan v{tag, tag, spot.Side(lateral)};
            v.size = {roadWidth / 2, 8, offset == 0 ? kStopLength : kLineLength};
            v.centre = {0, 3, 0};
            v.yaw = spot.heading;
            Volume(stop, v);
        }
        RoadSpot here = geometry.At(distance);
        Object& booth = stop.Owner().CreateObject("PoliceBooth", &stop);
        booth.SetPosition(here.Side(direction * (roadWidth / 2 + 3)));
        booth.SetEuler({0, here.heading, 0});
        Block(booth, "Hut", {0, 1.4f, 0}, {2.5f, 2.8f, 2.5f}, l.police);
        blinkingLamp(booth, "RoundLight", {0, 3.1f, 0}, l.policeLamp, {0.05f, 0.05f, 0.2f, 1});
    }
    return post;
}

Object& AddRailwayCrossing(Object& road, const RoadSpot& spot, float roadWidth) {
    // A train comes as the truck arrives, then the crossing stays open a while before the next one.
    constexpr double kLower = 2, kPass = 10, kRaise = 12, kCycle = 30;
    constexpr float kTrainReach = 260;
    const Looks& l = looks();
    float half = roadWidth / 2;
    Object& crossing = onRoad(road, "RailwayCrossing", spot);
    crossing.SetTag("Railyway");
    // The arms come down far enough ahead for a truck at speed to stop short of them.
    trigger(crossing, {roadWidth + 20, 0, 200});
    fixedParts(crossing, "Rails", roadWidth, [&] {
        SceneryMesh m(1);
        for (float z : {-0.75f, 0.75f})
            m.Box(0, {0, 0.08f, z}, {2 * kTrainReach, 0.15f, 0.12f});
        return m.Finish("Rails", {l.steel});
    });
    auto& animation = crossing.AddComponent<engine::Timeline>();
    animation.duration = kCycle;
    auto armKeys = [&](float up) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->euler = {{0, {0, 0, up}}, {kLower, {0, 0, 0}}, {kPass, {0, 0, 0}}, {kRaise, {0, 0, up}}};
        return clip;
    };
    for (float side : {-1.0f, 1.0f}) {
        // Each arm closes the half of the road whose traffic comes towards the rails on its side, and
        // stands upright while no train comes.
        glm::vec3 post{side * (half + 1), 1.1f, -side * 6};
        Object& barrier = Node(crossing, side < 0 ? "BarrierLeft" : "BarrierRight", post);
        barrier.SetLocalEuler({0, 0, -side * 90});
        Block(barrier, "Arm", {-side * (half / 2 + 1), 0, 0}, {half + 1, 0.2f, 0.2f}, l.boom);
        // From the road's edge to its middle, so the other half's traffic is not held by it.
        obstacleAlong(barrier, {-side * 1, 0, 0}, {-side * (half + 1), 0, 0}, kArmReach);
        blinkingLamp(crossing, side < 0 ? "LampLeft" : "LampRight", post + glm::vec3(0, 1.5f, 0),
                     l.crossingLamp, {0.2f, 0.05f, 0.05f, 1});
        animation.AddClip(barrier, armKeys(-side * 90));
    }
    Object& train = Node(crossing, "Train", {-kTrainReach, 0, 0});
    static const SceneryMesh::Built kTrain = [&] {
        SceneryMesh m(1);
        for (int car = 0; car < 4; ++car)
            m.Box(0, {-car * 16.0f, 2.2f, 0}, {15, 3.6f, 3});
        return m.Finish("Train", {l.train});
    }();
    SceneryMesh::Show(train, kTrain);
    obstacleAlong<kits::traffic::TrafficObstacle>(train, {7.5f, 2, 0}, {-55.5f, 2, 0}, 1.5f);
    auto run = std::make_shared<engine::AnimationClip>();
    run->position = {
        {0, {-kTrainReach, 0, 0}}, {kLower, {-kTrainReach, 0, 0}}, {kPass, {kTrainReach + 64, 0, 0}}};
    animation.AddClip(train, run);
    // Runs round and round while the truck is near; the follower switches it on and off.
    animation.SetOnEnd([&animation] { animation.Play(); });
    animation.SetEnabled(false);
    return crossing;
}

Object& AddSecurityGate(Object& road, const RoadSpot& spot, float roadWidth) {
    const Looks& l = looks();
    float half = roadWidth / 2;
    Object& gate = onRoad(road, "SecurityGate", spot);
    trigger(gate, {roadWidth + 20, 0, 120});
    fixedParts(gate, "GuardPost", roadWidth, [&] {
        SceneryMesh m(2);
        m.Box(0, {half + 0.5f, 0.6f, 0}, {0.6f, 1.2f, 0.6f});
        m.Box(1, {half + 3, 1.4f, 2}, {2.5f, 2.8f, 2.5f});
        return m.Finish("GuardPost", {l.concrete, l.booth});
    });
    // The arm reaches back across the road from the pivot, so -90 degrees about Z stands it upright.
    Object& boom = Node(gate, "GateMovingPart", {half + 0.5f, 1.2f, 0});
    Block(boom, "Arm", {-half, 0, 0}, {roadWidth, 0.25f, 0.25f}, l.boom);
    obstacleAlong(boom, {-0.5f, 0, 0}, {-roadWidth, 0, 0}, kArmReach);
    gate.AddComponent<game::SecurityGate>().GateMovingPart = boom;
    return gate;
}

Object& AddIntersection(Object& road, glm::vec3 at) {
    return Volume(road, TallVolume("Intersection", "Intersection", at, 60, 60));
}

Object& AddBillboard(Object& road, const RoadSpot& spot, float roadWidth, int number) {
    const Looks& l = looks();
    bool forward = number % 2 == 0;
    float side = forward ? 1.0f : -1.0f;
    Object& board = road.Owner().CreateObject("RoadBillboard", &road);
    board.SetTag("RoadBillboard");
    board.SetPosition(spot.Side(side * (roadWidth / 2 + 7)));
    board.SetEuler({0, forward ? spot.heading : spot.heading + 180, 0});
    fixedParts(board, "Frame", roadWidth, [&] {
        SceneryMesh m(1);
        m.Box(0, {0, 2.5f, 0.3f}, {0.4f, 5, 0.4f});
        m.Box(0, {0, 6.5f, 0.1f}, {6.6f, 3.6f, 0.3f});
        return m.Finish("BillboardFrame", {l.frame});
    });
    Object& picture = Node(board, "Picture", {0, 6.5f, -0.1f});
    picture.AddComponent<engine::MeshRenderer>(engine::shapes::Quad(6, 3.2f), l.picture);
    return board;
}

} // namespace scenes::world
