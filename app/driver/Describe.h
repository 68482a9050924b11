#pragma once
// Scene objects as JSON for the driver's print command.
#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class Object;
} // namespace engine

namespace app {

nlohmann::json DescribeObject(const engine::Object& object, bool withChildren);
nlohmann::json DescribeScene(const engine::Engine& engine);

} // namespace app
