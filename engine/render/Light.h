#pragma once
// A light in the scene. Directional lights (the sun) shine along their object's +Z from infinitely far;
// point lights shine all round up to their range; spot lights in a cone along +Z.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

class Light : public Component {
public:
    enum class Type { Directional, Point, Spot };
    enum class Shadows { Off, Sharp, Soft };

    Type type = Type::Directional;
    Color color = colors::White;
    float intensity = 1;
    float range = 10;     // metres; point and spot lights
    float spotAngle = 30; // degrees, the whole cone
    Shadows shadows = Shadows::Off;

    glm::vec3 Direction() const { return object().Forward(); }
    glm::vec3 Position() const { return object().Position(); }
    bool CastsShadows() const { return shadows != Shadows::Off; }
};

} // namespace engine
