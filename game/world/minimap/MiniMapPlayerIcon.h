#pragma once
// The truck's arrow on the minimap, kept the same size on screen in every framing: it grows with its
// distance from the minimap camera.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class MiniMapPlayerIcon : public engine::Component {
public:
    engine::Ref<engine::Object> MiniMapCamera;
    float ReferenceDistance = 1; // at this distance the arrow has its own size

    void OnFrame() override;
};

} // namespace game
