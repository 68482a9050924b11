/*
 * Builds an eagle out of blocks and gives it two animators that work independently. The one on the
 * root turns the whole bird round its circle, while the one on the bird plays the flight states,
 * so a change of wing beat leaves the circling untouched. The clips are generated in code and
 * address the body and wings by node path, which ties the names used in the states to the names
 * given to the model's nodes.
 */
#include "scenes/templates/EagleModel.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "game/garage/EagleControllerHandler.h"
#include "scenes/templates/TruckTemplatesParts.h"

namespace scenes {

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::Keyframe;
using engine::Object;

using Clip = std::shared_ptr<const AnimationClip>;

// A wing's up-and-down beat about the shoulder, `side` -1 for the left wing, +1 for the right.
Clip beat(float side, float up, float down, double seconds) {
    // The sign of `side` mirrors the two wings. With up 30 and down 20 the right wing's Z angle
    // runs -30, 20, -30 and the left wing's 30, -20, 30. The first and last keys are equal, so a
    // repeated beat has no jump.
    auto clip = std::make_shared<AnimationClip>();
    clip->euler = {
        {0, {0, 0, -side * up}}, {seconds / 2, {0, 0, side * down}}, {seconds, {0, 0, -side * up}}};
    return clip;
}

// The body rising and sinking a little, tilted by `euler` (banking, pitching).
Clip sway(float lift, glm::vec3 euler, double seconds) {
    auto clip = std::make_shared<AnimationClip>();
    // The body returns to its starting height at the end, for the same seamless repeat. The tilt
    // has two equal keys, which hold it steady for the whole clip.
    clip->position = {{0, {0, 0, 0}}, {seconds / 2, {0, lift, 0}}, {seconds, {0, 0, 0}}};
    clip->euler = {{0, euler}, {seconds, euler}};
    return clip;
}

// The paths are relative to the bird and must match the nodes made in bird() and wing(). Pass the
// same duration to the body's clip and to `beatSeconds`, as the four states below do, to keep the
// body's rise in step with the wings.
Animator::State state(std::string name, Clip body, float upBeat, float downBeat, double beatSeconds) {
    return {std::move(name),
            {{"Body", std::move(body)},
             {"Body/LeftWing", beat(-1, upBeat, downBeat, beatSeconds)},
             {"Body/RightWing", beat(1, upBeat, downBeat, beatSeconds)}},
            true};
}

void flightStates(Animator& animator) {
    // Parameters and transitions are taken from the handler's table, and a parameter's name is
    // also the name of its target state. A new entry there needs a state of the same name here.
    for (const auto& s : game::EagleControllerHandler::kFlight)
        animator.AddParameter(s.parameter);
    animator.AddState(state("Idle1", sway(0.15f, {0, 0, 0}, 3), -6, -2, 3));
    animator.AddState(state("Idle", sway(0.25f, {0, 0, 0}, 1.4), 30, 20, 1.4));
    animator.AddState(state("Idle2", sway(0.1f, {0, 0, 20}, 4), -10, -4, 4));
    animator.AddState(state("Run", sway(0.3f, {10, 0, 0}, 0.5), 40, 35, 0.5));
    for (const auto& s : game::EagleControllerHandler::kFlight)
        animator.AddTransition({"", s.parameter, {{s.parameter, true}}});
}

void wing(Object& body, const char* name, float side, const std::shared_ptr<engine::Material>& feathers,
          const std::shared_ptr<engine::Material>& tips) {
    // The blocks hang from the shoulder node, so turning that node swings the whole wing about its
    // root. The inner block spans 0 to 0.9 and the outer 0.875 to 1.425, a slight overlap that
    // leaves no gap.
    Object& shoulder = parts::Node(body, name, {side * 0.18f, 0.08f, 0.05f});
    parts::Block(shoulder, "Inner", {side * 0.45f, 0, 0}, {0.9f, 0.05f, 0.45f}, feathers);
    parts::Block(shoulder, "Outer", {side * 1.15f, 0, -0.08f}, {0.55f, 0.04f, 0.32f}, tips);
}

void bird(Object& root) {
    auto brown = parts::Paint("Eagle Feathers", {0.36f, 0.22f, 0.12f, 1});
    auto dark = parts::Paint("Eagle Wing Tips", {0.18f, 0.12f, 0.08f, 1});
    auto white = parts::Paint("Eagle Head", {0.95f, 0.93f, 0.88f, 1});
    auto yellow = parts::Paint("Eagle Beak", {0.95f, 0.75f, 0.1f, 1});
    Object& body = parts::Node(root, "Body", {0, 0, 0});
    parts::Block(body, "Torso", {0, 0, 0}, {0.36f, 0.3f, 0.9f}, brown);
    parts::Block(body, "Head", {0, 0.1f, 0.55f}, {0.24f, 0.24f, 0.26f}, white);
    parts::Block(body, "Beak", {0, 0.06f, 0.72f}, {0.08f, 0.08f, 0.12f}, yellow);
    parts::Block(body, "Tail", {0, 0.02f, -0.6f}, {0.34f, 0.04f, 0.35f}, white);
    wing(body, "LeftWing", -1, brown, dark);
    wing(body, "RightWing", 1, brown, dark);
}

// The root turning once round the circle in `seconds`.
Clip circling(float startAngle, double seconds) {
    auto clip = std::make_shared<AnimationClip>();
    // Ends a full 360 degrees past the start, the same heading, so the circle closes smoothly. At
    // the default 12 seconds that is 30 degrees a second.
    clip->euler = {{0, {0, startAngle, 0}}, {seconds, {0, startAngle + 360, 0}}};
    return clip;
}

} // namespace

Object& AddEagle(Object& parent, const EagleFlight& flight, std::string name) {
    // The caller's name is kept for the root because others find it that way: the truck looks for
    // its child "Eagle", the default.
    Object& root = parts::Node(parent, name, flight.centre, false);
    auto& orbit = root.AddComponent<Animator>();
    orbit.AddState({"Circle", {{"", circling(flight.startAngle, flight.secondsPerCircle)}}, true});
    // Turning the root by a growing angle about +Y carries a point on +X towards -Z: the bird faces there.
    Object& eagle = parts::Node(root, "EagleBird", {flight.radius, 0, 0});
    eagle.SetLocalEuler({0, 180, 0});
    bird(eagle);
    flightStates(eagle.AddComponent<Animator>());
    eagle.AddComponent<game::EagleControllerHandler>();
    return root;
}

} // namespace scenes
