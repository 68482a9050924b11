/*
 * Builds a trailer's model and physics from one table row per kind. BuildTrailerModel looks up the
 * row and passes it through the steps for the body, the collider and joint, the wheels, and the
 * lights and coupling, all of which measure from the kingpin at the origin. The body's front end
 * is at z = 1 and its back end at 1 - length, and these steps repeat that formula, so a change to
 * it has to be made in each of them.
 */
#include "scenes/templates/TrailerModels.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/drive/TrailerAttach.h"
#include "game/drive/TrailerScript.h"
#include "game/drive/TrailerWheelCollider.h"
#include "kits/traffic/TrafficObstacle.h"
#include "scenes/templates/TruckTemplatesParts.h"

namespace scenes {

namespace {

using namespace parts;
using engine::Object;

// Chooses what is drawn on top of the deck that all trailers share. Box and Cage are drawn alike,
// and so are Flat and LowBed; the row's sizes and colour tell them apart.
enum class Style { Box, Flat, Tank, LowBed, Cage, Cars, Logs, Tipper };

// The row supplies the sizes for the drawing, the collider, the axle positions and the springs, so
// changing one number moves all of these together.
struct TrailerShape {
    std::string_view kind;
    Style style;
    float length, height; // the body above the deck
    float mass;           // kg, loaded
    engine::Color color;
    int axles;
};

// The kingpin sits at the origin, as high as a truck's hitch; the trailer runs back along -Z.
constexpr float kKingpinHeight = 1.27f;
constexpr float kWheelRadius = 0.52f;
// The suspension's travel in metres. The spring set in wheels() settles by about 0.1 of it under
// an evenly shared load.
constexpr float kSuspension = 0.25f;

// The order matters in one place: shapeOf returns the row at index 5, "CloseTrailer", for an
// unlisted kind. A row inserted before it would change that fallback.
const TrailerShape kShapes[] = {
    {"AnimalTrailer", Style::Box, 12.5f, 2.6f, 18000, {0.55f, 0.40f, 0.25f, 1}, 3},
    {"CageTrailer", Style::Cage, 12.0f, 2.4f, 20000, {0.60f, 0.60f, 0.62f, 1}, 3},
    {"CarTransportTrailer", Style::Cars, 13.5f, 2.8f, 16000, {0.20f, 0.25f, 0.30f, 1}, 3},
    {"CisternTrailer", Style::Tank, 11.0f, 2.2f, 30000, {0.85f, 0.85f, 0.85f, 1}, 3},
    {"CloseSmallTrailer", Style::Box, 8.5f, 2.4f, 14000, {0.25f, 0.45f, 0.70f, 1}, 2},
    {"CloseTrailer", Style::Box, 13.6f, 2.7f, 24000, {0.90f, 0.90f, 0.85f, 1}, 3},
    {"FlatFullOpenTrailer", Style::Flat, 13.6f, 0.4f, 24000, {0.30f, 0.30f, 0.32f, 1}, 3},
    {"FlatOpenArmsTrailer", Style::Flat, 13.0f, 0.4f, 26000, {0.45f, 0.20f, 0.15f, 1}, 3},
    {"FlatOpenLongArmsTrailer", Style::Logs, 14.5f, 0.4f, 27000, {0.35f, 0.30f, 0.20f, 1}, 3},
    {"FlatOpenTrailer", Style::Flat, 12.0f, 0.4f, 22000, {0.20f, 0.35f, 0.20f, 1}, 3},
    {"LowBedBlueTrailer", Style::LowBed, 13.0f, 0.3f, 32000, {0.10f, 0.25f, 0.65f, 1}, 3},
    {"LowBedLongTrailer", Style::LowBed, 16.0f, 0.3f, 38000, {0.30f, 0.30f, 0.30f, 1}, 3},
    {"LowBedRustyTrailer", Style::LowBed, 12.5f, 0.3f, 30000, {0.50f, 0.25f, 0.10f, 1}, 3},
    {"LowBedYellowTrailer", Style::LowBed, 14.0f, 0.3f, 36000, {0.95f, 0.80f, 0.10f, 1}, 3},
    {"OpenRustyTrailer", Style::Tipper, 10.5f, 1.6f, 28000, {0.55f, 0.30f, 0.15f, 1}, 3},
    {"Tanker1Trailer", Style::Tank, 12.0f, 2.3f, 30000, {0.20f, 0.50f, 0.85f, 1}, 3},
    {"Tanker2Trailer", Style::Tank, 11.5f, 2.2f, 31000, {0.95f, 0.50f, 0.10f, 1}, 3},
    {"Tanker3Trailer", Style::Tank, 12.5f, 2.4f, 32000, {0.80f, 0.10f, 0.10f, 1}, 3},
    {"WoodLogsTrailer", Style::Logs, 12.0f, 0.4f, 26000, {0.40f, 0.28f, 0.15f, 1}, 3},
};

// A linear search by exact name. The result refers into the static table, so it stays valid for
// the whole run.
const TrailerShape& shapeOf(std::string_view kind) {
    for (const TrailerShape& s : kShapes)
        if (s.kind == kind) return s;
    return kShapes[5]; // a plain closed box for a kind the table does not know
}

void model(Object& trailer, const TrailerShape& s) {
    auto paint = Paint(std::string(s.kind), s.color);
    auto steel = Paint("Trailer Chassis", {0.15f, 0.15f, 0.15f, 1});
    Object& body = Node(trailer, "Body", {0, 0, 0});
    // The body's middle when its front is 1 m ahead of the kingpin. A length of 13.6 gives -5.8,
    // so the deck runs from z = 1 back to -12.6.
    float mid = 1.0f - s.length / 2;
    Block(body, "Deck", {0, 0.15f, mid}, {2.5f, 0.3f, s.length}, steel);
    // The deck's top is at y = 0.3, so a body of height h is centred at 0.3 + h / 2 to stand on
    // it. There is no default case: a new style would show the bare deck until it gets one.
    switch (s.style) {
    case Style::Box:
    case Style::Cage:
        Block(body, "Box", {0, 0.3f + s.height / 2, mid}, {2.5f, s.height, s.length}, paint);
        break;
    case Style::Tank:
        Drum(body, "Tank", {0, 0.3f + s.height / 2, mid}, s.height / 2, s.length - 0.6f, paint, true);
        break;
    case Style::Tipper:
        Block(body, "Tub", {0, 0.3f + s.height / 2, mid}, {2.4f, s.height, s.length - 0.4f}, paint);
        break;
    case Style::Cars:
        Block(body, "UpperDeck", {0, 0.3f + s.height, mid}, {2.5f, 0.15f, s.length}, paint);
        break;
    case Style::Logs:
        // One stake every 2.5 m, stopping short of the back end. A length of 12 gives five, at z =
        // 0, -2.5, -5, -7.5 and -10.
        for (float z = 0; z < s.length - 1; z += 2.5f)
            Block(body, "Stake", {1.2f, 1.1f, -z}, {0.1f, 1.6f, 0.1f}, paint);
        break;
    case Style::Flat:
    case Style::LowBed:
        Block(body, "Rails", {0, 0.35f, mid}, {2.5f, 0.1f, s.length}, paint);
        break;
    }
}

void physics(Object& trailer, const TrailerShape& s) {
    float mid = 1.0f - s.length / 2;
    // Low bodies still get a collider that reaches 0.6 m above the deck: a flat trailer 0.4 high
    // is treated as 0.6, which makes its box 0.9 m tall. The box's underside is at y = 0, level
    // with the kingpin.
    float top = std::max(s.height, 0.6f);
    trailer.AddComponent<engine::BoxCollider>(glm::vec3(2.5f, 0.3f + top, s.length),
                                              glm::vec3(0, (0.3f + top) / 2, mid));
    auto& body = trailer.AddComponent<engine::Rigidbody>();
    body.SetMass(s.mass);
    body.SetLinearDamping(0.05f);
    // Coupled or parked, traffic and walkers keep clear of it.
    kits::traffic::TrafficObstacle::AlongBody(trailer, 1.0f - s.length, 1.0f, 2.5f, 0.3f);
    // The joint turns about the kingpin, which is why its anchor is the origin. The axis at index
    // 1 has by far the widest limit, 85 against 15 and 10.
    auto& joint = trailer.AddComponent<engine::ConfigurableJoint>();
    joint.SetAnchor({0, 0, 0});
    joint.SetAngularMotion(0, engine::JointMotion::Limited, 15);
    joint.SetAngularMotion(1, engine::JointMotion::Limited, 85);
    joint.SetAngularMotion(2, engine::JointMotion::Limited, 10);
    // The load rides low and a little ahead of the middle, over the truck's drive axle and the bogie.
    Node(trailer, "COM", {0, std::min(top * 0.35f, 0.9f), mid - 0.5f});
}

void wheels(Object& trailer, const TrailerShape& s) {
    Object& models = Node(trailer, "Wheels", {0, 0, 0});
    Object& colliders = Node(trailer, "Wheel Colliders", {0, 0, 0});
    auto rim = Paint("Trailer Rim", {0.7f, 0.7f, 0.72f, 1});
    // With the kingpin 1.27 m above the ground, a wheel of radius 0.52 has its centre at -0.75 and
    // just touches the ground.
    float wheelY = kWheelRadius - kKingpinHeight;
    // The last axle stands 1.5 m ahead of the back end and the others follow forwards at 1.3 m. A
    // length of 13.6 with three axles puts them at z = -11.1, -9.8 and -8.5.
    float rearAxle = 1.0f - s.length + 1.5f;
    int count = s.axles * 2;
    // The weight in newtons on one wheel, as if the wheels carried the whole trailer evenly: 24000
    // kg on six wheels is 39240 N.
    float share = s.mass * 9.81f / static_cast<float>(count);
    for (int a = 0; a < s.axles; ++a) {
        float z = rearAxle + 1.3f * static_cast<float>(a);
        for (float side : {-1.0f, 1.0f}) {
            std::string name = std::string(side < 0 ? "WheelL" : "WheelR") + std::to_string(a + 1);
            Object& m = WheelModel(models, name, {side * 1.0f, wheelY, z}, kWheelRadius, rim);
            // The collider has the same name as its model and sits half the suspension's travel,
            // 0.125 m, above it.
            Object& c = Node(colliders, name, {side * 1.0f, wheelY + kSuspension * 0.5f, z});
            auto& wheel = c.AddComponent<engine::WheelCollider>();
            wheel.SetRadius(kWheelRadius);
            wheel.SetSuspensionDistance(kSuspension);
            wheel.SetForceAppPointDistance(0.1f);
            engine::SuspensionSpring spring;
            // Ten times the load per metre means a wheel sinks 0.1 m under its share, whatever the
            // trailer's mass, which leaves part of the 0.25 m travel for bumps.
            spring.spring = share * 10.0f;
            // The damper is 0.6 of critical damping, 2 * sqrt(k * m), with m the mass on one
            // wheel. For 24000 kg on six wheels, k = 392400 and m = 4000 give about 47500.
            spring.damper = 0.6f * 2.0f * std::sqrt(spring.spring * s.mass / static_cast<float>(count));
            wheel.SetSpring(spring);
            // The pointer ties the physical wheel to the drawn one, so both must belong to the
            // same trailer.
            c.AddComponent<game::TrailerWheelCollider>().wheelModel = &m;
        }
    }
}

void lightsAndCoupling(Object& trailer, const TrailerShape& s, game::TrailerScript& script) {
    Object& lights = Node(trailer, "LightsHolder", {0, 0, 0});
    float back = 1.0f - s.length;
    Lamp(lights, "BrakeLightHolder", {0, 0.1f, back}, {1, 0, 0, 1});
    Lamp(lights, "LeftIndicatorHolder", {-1.2f, 0.1f, back}, {1, 0.6f, 0, 1});
    Lamp(lights, "RightIndicatorHolder", {1.2f, 0.1f, back}, {1, 0.6f, 0, 1});
    script.LightsHolder = &lights;
    // One material is shared by the coupling volume and the ground guide, so a change to it shows
    // on both.
    auto glow = Paint("Coupling", {0.2f, 1, 0.3f, 0.4f});
    glow->SetTransparent(true);
    Object& volume = Block(trailer, "CouplingVolume", {0, -0.15f, 0}, {1.4f, 0.8f, 1.4f}, glow);
    // The trigger has the same size as the glowing block, so what the driver sees is the volume
    // that detects the truck.
    volume.AddComponent<engine::BoxCollider>(glm::vec3(1.4f, 0.8f, 1.4f)).SetTrigger(true);
    volume.AddComponent<game::TrailerAttach>();
    // Arrows on the ground in front of the kingpin show the driver where to back in.
    Object& guide = Node(trailer, "PointerArrowAndLines", {0, 0.02f - kKingpinHeight, 4});
    for (int i = 0; i < 3; ++i)
        Block(guide, "Arrow", {0, 0, 1.5f * static_cast<float>(i)}, {0.6f, 0.02f, 1.0f}, glow);
    // Measured from the kingpin, the lines run from z = 3 to z = 8 and enclose the three arrows
    // centred at 4, 5.5 and 7.
    Block(guide, "LineLeft", {-1.3f, 0, 1.5f}, {0.1f, 0.02f, 5}, glow);
    Block(guide, "LineRight", {1.3f, 0, 1.5f}, {0.1f, 0.02f, 5}, glow);
}

} // namespace

// An unlisted kind gives the fallback row's 24000 kg, which matches the trailer that
// BuildTrailerModel would make for it.
float TrailerMass(std::string_view kind) {
    return shapeOf(kind).mass;
}

// The script is added before the lights because lightsAndCoupling stores the lights' holder in it.
// Its `ydiff` is the kingpin's height above the ground, the same constant that places the wheels
// and the guide.
void BuildTrailerModel(Object& trailer, std::string_view kind) {
    const TrailerShape& s = shapeOf(kind);
    model(trailer, s);
    physics(trailer, s);
    auto& script = trailer.AddComponent<game::TrailerScript>();
    script.ydiff = kKingpinHeight;
    wheels(trailer, s);
    lightsAndCoupling(trailer, s, script);
}

} // namespace scenes
