#pragma once
// On an instruction panel: while the panel is shown, the controls it explains are moved onto the
// overlay, above its dimming; when it is hidden they go back where they were.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class BringOnFrontOrBack : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> Elements;
    engine::Ref<engine::Object> TempInstructionsHolder;
    engine::Ref<engine::Object> OldParent; // the last element's parent wins

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game
