/*
 * Moves a camera object in one of two modes, flying by keys or riding behind a target, and
 * following_ decides which of the two frame hooks acts. OnFrame flies only while nothing is
 * followed, and OnAfterMovement places the camera only while something is. Follow saves the height
 * and far clip plane before the ride changes them, and StopFollowing restores them, also when the
 * target has gone. Flying works out the near clip plane from the height, while a ride uses a fixed
 * one.
 */
#include "scenes/world/FreeCamera.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace scenes::world {

namespace {
constexpr glm::vec3 kLookingDown{90, 0, 0}; // north at the top of the screen

float AxisOf(const engine::Input& input, engine::Key plus, engine::Key plusAlt, engine::Key minus,
             engine::Key minusAlt) {
    float value = 0;
    if (input.KeyHeld(plus) || input.KeyHeld(plusAlt)) value += 1;
    if (input.KeyHeld(minus) || input.KeyHeld(minusAlt)) value -= 1;
    return value;
}
} // namespace

void FreeCamera::Follow(engine::Object& target) {
    // Saves only on the way in: a second Follow during a ride would otherwise store the ride's own
    // height and far plane as the ones to go back to.
    if (!following_) {
        heightBefore_ = object().Position().y;
        if (auto* camera = GetComponent<engine::Camera>()) {
            farBefore_ = camera->farClipPlane;
            // Close behind a car the map's clip planes would cut the car and the road away.
            camera->nearClipPlane = followNearClip;
            camera->farClipPlane = followFarClip;
        }
    }
    target_ = target;
    lastTarget_ = target.Position();
    following_ = true;
}

void FreeCamera::StopFollowing() {
    // Without this, a call before any Follow would set the far plane to 0 and move the camera over
    // the origin.
    if (!following_) return;
    following_ = false;
    target_ = {};
    if (auto* camera = GetComponent<engine::Camera>()) camera->farClipPlane = farBefore_;
    float height = std::clamp(heightBefore_, minHeight, maxHeight);
    object().SetPosition({lastTarget_.x, height, lastTarget_.z});
    object().SetEuler(kLookingDown);
    fitNearClip();
}

void FreeCamera::OnFrame() {
    if (!following_) fly();
}

void FreeCamera::fly() {
    const engine::Input* input = engine::Input::Of(engine());
    if (!input) return;
    using engine::Key;
    float east = AxisOf(*input, Key::D, Key::RightArrow, Key::A, Key::LeftArrow);
    float north = AxisOf(*input, Key::W, Key::UpArrow, Key::S, Key::DownArrow);
    float up = AxisOf(*input, Key::E, Key::E, Key::Q, Key::Q);
    auto dt = static_cast<float>(engine().clock().UnscaledDeltaTime());
    glm::vec3 p = object().Position();
    // At the default 0.5, a height of 200 gives 100 metres per second.
    float speed = speedPerHeight * std::max(p.y, minHeight);
    p += glm::vec3(east, up, north) * speed * dt;
    p.y = std::clamp(p.y, minHeight, maxHeight);
    object().SetPosition(p);
    fitNearClip();
}

void FreeCamera::fitNearClip() {
    if (auto* camera = GetComponent<engine::Camera>())
        camera->nearClipPlane = std::max(1.0f, object().Position().y * nearClipPerHeight);
}

// After the physics has moved the target, so the view never lags a step behind it.
void FreeCamera::OnAfterMovement() {
    if (!following_) return;
    engine::Object* target = target_.get();
    if (!target) {
        StopFollowing();
        return;
    }
    lastTarget_ = target->Position();
    glm::vec3 ahead = target->Forward();
    ahead.y = 0;
    // A target pointing straight up or down has no direction along the ground, and normalizing a
    // zero vector gives NaN, so +z stands in.
    ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : glm::vec3(0, 0, 1);
    object().SetPosition(lastTarget_ - ahead * followBehind + glm::vec3(0, followAbove, 0));
    object().LookAt(lastTarget_ + glm::vec3(0, 1, 0));
}

} // namespace scenes::world
