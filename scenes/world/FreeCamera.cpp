#include "scenes/world/FreeCamera.h"

#include <algorithm>

#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"

namespace scenes::world {

namespace {
float AxisOf(const engine::Input& input, engine::Key plus, engine::Key plusAlt, engine::Key minus,
             engine::Key minusAlt) {
    float value = 0;
    if (input.KeyHeld(plus) || input.KeyHeld(plusAlt)) value += 1;
    if (input.KeyHeld(minus) || input.KeyHeld(minusAlt)) value -= 1;
    return value;
}
} // namespace

void FreeCamera::OnFrame() {
    const engine::Input* input = engine::Input::Of(engine());
    if (!input) return;
    using engine::Key;
    float east = AxisOf(*input, Key::D, Key::RightArrow, Key::A, Key::LeftArrow);
    float north = AxisOf(*input, Key::W, Key::UpArrow, Key::S, Key::DownArrow);
    float up = AxisOf(*input, Key::E, Key::E, Key::Q, Key::Q);
    auto dt = static_cast<float>(engine().clock().UnscaledDeltaTime());
    glm::vec3 p = object().Position();
    float speed = speedPerHeight * std::max(p.y, minHeight);
    p += glm::vec3(east, up, north) * speed * dt;
    p.y = std::clamp(p.y, minHeight, maxHeight);
    object().SetPosition(p);
}

} // namespace scenes::world
