#include "engine/ui/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

std::vector<glm::vec2> Collider2D::ScreenPolygon() const {
    std::vector<glm::vec2> points = LocalPolygon();
    const auto* rect = GetComponent<RectTransform>();
    glm::mat4 toScreen = rect ? rect->Place().toScreen : object().WorldMatrix();
    for (glm::vec2& p : points)
        p = glm::vec2(toScreen * glm::vec4(p + offset, 0.0f, 1.0f));
    return points;
}

void Collider2D::OnEnable() {
    UiSystem::Of(engine()); // make sure someone tests the contacts
}

void Collider2D::OnDisable() {
    // Just ends the contacts: nobody hears an exit from a collider that went away.
    if (auto* system = engine().FindComponent<UiSystem>()) system->Triggers().Forget(*this);
}

} // namespace engine
