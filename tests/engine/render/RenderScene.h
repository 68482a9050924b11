#pragma once
// A small headless scene for render tests: an engine, its null renderer and a camera at the origin
// looking along +Z, with helpers to place boxes.
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/NullRenderer.h"

namespace test {

struct RenderScene {
    engine::Engine engine;
    engine::NullRenderer renderer{engine};
    engine::Object& cameraObject = engine.CreateObject("Camera");
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    std::shared_ptr<engine::Mesh> box = engine::shapes::Box();

    RenderScene() { camera.clear = engine::Camera::Clear::Color; }

    engine::MeshRenderer& AddBox(const std::string& name, const glm::vec3& position, int layer = 0,
                                 engine::Object* parent = nullptr) {
        engine::Object& o = engine.CreateObject(name, parent);
        o.SetPosition(position);
        o.SetLayer(layer);
        return o.AddComponent<engine::MeshRenderer>(box, std::make_shared<engine::Material>());
    }

    engine::RenderStats Stats() const { return renderer.Collect().stats; }
};

} // namespace test
