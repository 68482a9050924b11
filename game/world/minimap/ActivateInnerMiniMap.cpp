#include "game/world/minimap/ActivateInnerMiniMap.h"

namespace game {

void ActivateInnerMiniMap::ActivaterInner(std::string minimaproadname) {
    // Direct children only, compared whole: a close-up's name is never read as a path.
    for (std::size_t i = 0; i < object().ChildCount(); ++i) {
        engine::Object& closeUp = object().Child(i);
        if (closeUp.Name() == minimaproadname) {
            closeUp.SetActive(true);
            return;
        }
    }
}

} // namespace game
