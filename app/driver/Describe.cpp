/*
 * Turns live scene objects into JSON by walking the tree from the roots down. DescribeScene gives
 * the scene's own roots and the survivors as separate lists, and DescribeObject calls itself for
 * the children. Destroyed objects and components met on the way are left out, since they can still
 * be in the engine's lists.
 */
#include "app/driver/Describe.h"

#include "engine/core/Engine.h"

namespace app {

nlohmann::json DescribeObject(const engine::Object& object, bool withChildren) {
    nlohmann::json j;
    j["name"] = object.Name();
    j["active"] = object.ActiveInHierarchy();
    j["activeSelf"] = object.ActiveSelf();
    // Tag and layer are written just when they differ from "Untagged" and 0, so a missing key
    // means that value.
    if (object.Tag() != "Untagged") j["tag"] = object.Tag();
    if (object.Layer() != 0) j["layer"] = object.Layer();
    glm::vec3 p = object.Position();
    j["position"] = {p.x, p.y, p.z};
    nlohmann::json components = nlohmann::json::array();
    for (auto& c : object.Components()) {
        if (c->IsDestroyed()) continue;
        nlohmann::json cj;
        cj["type"] = c->TypeName();
        cj["enabled"] = c->Enabled();
        // The component adds its own fields to the entry that already holds its type and enabled
        // state.
        c->Describe(cj);
        components.push_back(std::move(cj));
    }
    j["components"] = std::move(components);
    // Without children the key is absent; if all of them are destroyed it is an empty array.
    if (withChildren && object.ChildCount() > 0) {
        nlohmann::json children = nlohmann::json::array();
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            if (!object.Child(i).IsDestroyed()) children.push_back(DescribeObject(object.Child(i), true));
        j["children"] = std::move(children);
    }
    return j;
}

nlohmann::json DescribeScene(const engine::Engine& engine) {
    nlohmann::json j;
    j["scene"] = engine.SceneName();
    auto list = [](const auto& roots) {
        nlohmann::json out = nlohmann::json::array();
        for (auto& r : roots)
            if (!r->IsDestroyed()) out.push_back(DescribeObject(*r, true));
        return out;
    };
    j["objects"] = list(engine.SceneRoots());
    j["survivors"] = list(engine.SurvivorRoots());
    return j;
}

} // namespace app
