/*
 * Scales the arrow uniformly by camera distance over ReferenceDistance: 30 over 10 gives 3. A zero
 * reference is skipped to avoid dividing by it.
 */
#include "game/world/minimap/MiniMapPlayerIcon.h"

#include <glm/geometric.hpp>

namespace game {

void MiniMapPlayerIcon::OnFrame() {
    engine::Object* camera = MiniMapCamera.get();
    if (!camera || ReferenceDistance <= 0) return;
    float scale = glm::distance(camera->Position(), object().Position()) / ReferenceDistance;
    object().SetLocalScale(glm::vec3(scale));
}

} // namespace game
