#pragma once
// The pieces the procedural truck and trailer models are made of: painted boxes and cylinders,
// wheels lying on their side, small lamps, empty marker nodes.
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

namespace scenes::parts {

std::shared_ptr<engine::Material> Paint(const std::string& name, engine::Color color);
engine::Object& Node(engine::Object& parent, const std::string& name, glm::vec3 at, bool active = true);
engine::Object& Block(engine::Object& parent, const std::string& name, glm::vec3 at, glm::vec3 size,
                      std::shared_ptr<engine::Material> paint, bool active = true);
engine::Object& Drum(engine::Object& parent, const std::string& name, glm::vec3 at, float radius,
                     float length, std::shared_ptr<engine::Material> paint, bool alongZ = false);
// A wheel model: a tyre with a rim, its axle along X.
engine::Object& WheelModel(engine::Object& parent, const std::string& name, glm::vec3 at, float radius,
                           std::shared_ptr<engine::Material> rim);
// A lamp holder with a point light and a small lens, hidden until switched on.
engine::Object& Lamp(engine::Object& parent, const std::string& name, glm::vec3 at, engine::Color color);

} // namespace scenes::parts
