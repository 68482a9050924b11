/*
 * Builds simple model pieces as child objects, each placed in its parent's local space. Node
 * creates the object, Block and Drum give it a mesh, and WheelModel and Lamp combine these into
 * small assemblies. The returned reference is the piece's root, so callers can turn it, hide it or
 * hang more on it.
 */
#include "scenes/templates/TruckTemplatesParts.h"

#include "engine/core/Engine.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"

namespace scenes::parts {

std::shared_ptr<engine::Material> Paint(const std::string& name, engine::Color color) {
    auto m = std::make_shared<engine::Material>(name);
    m->SetMainColor(color);
    return m;
}

engine::Object& Node(engine::Object& parent, const std::string& name, glm::vec3 at, bool active) {
    engine::Object& o = parent.Owner().CreateObject(name, &parent, active);
    o.SetLocalPosition(at);
    return o;
}

engine::Object& Block(engine::Object& parent, const std::string& name, glm::vec3 at, glm::vec3 size,
                      std::shared_ptr<engine::Material> paint, bool active) {
    engine::Object& o = Node(parent, name, at, active);
    o.AddComponent<engine::MeshRenderer>(engine::shapes::Box(size), std::move(paint));
    return o;
}

engine::Object& Drum(engine::Object& parent, const std::string& name, glm::vec3 at, float radius,
                     float length, std::shared_ptr<engine::Material> paint, bool alongZ) {
    engine::Object& o = Node(parent, name, at);
    // The cylinder's axis is its local Y: 90 degrees about X lays it along Z, 90 about Z along X.
    o.SetLocalEuler(alongZ ? glm::vec3(90, 0, 0) : glm::vec3(0, 0, 90));
    o.AddComponent<engine::MeshRenderer>(engine::shapes::Cylinder(radius, length, 16), std::move(paint));
    return o;
}

engine::Object& WheelModel(engine::Object& parent, const std::string& name, glm::vec3 at, float radius,
                           std::shared_ptr<engine::Material> rim) {
    static const auto kRubber = Paint("Tyre", {0.08f, 0.08f, 0.08f, 1});
    engine::Object& wheel = Node(parent, name, at);
    engine::Object& tyre = Drum(wheel, "Tyre", {0, 0, 0}, radius, 0.32f, kRubber);
    // The rim's parent is the tyre, which is already turned, so the turn Drum gives the rim is
    // cleared; the two would otherwise add up and stand it across the axle. Being 0.02 longer, it
    // shows 0.01 beyond the tyre on either side.
    Drum(tyre, "Rim", {0, 0, 0}, radius * 0.6f, 0.34f, std::move(rim)).SetLocalEuler({0, 0, 0});
    return wheel;
}

engine::Object& Lamp(engine::Object& parent, const std::string& name, glm::vec3 at, engine::Color color) {
    // Light and lens hang on this inactive holder, so activating it shows both together.
    engine::Object& holder = Node(parent, name, at, false);
    auto& light = holder.AddComponent<engine::Light>();
    light.type = engine::Light::Type::Point;
    light.color = color;
    light.range = 6;
    Block(holder, "Lens", {0, 0, 0}, {0.25f, 0.15f, 0.05f}, Paint(name + " Lens", color));
    return holder;
}

} // namespace scenes::parts
