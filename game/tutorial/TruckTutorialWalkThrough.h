#pragma once
// Steps through the tutorial's instruction panels, one shown at a time; after the last one the
// tutorial on the same object finishes.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class TruckTutorialWalkThrough : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> Instructions; // in the order they are shown
    std::int32_t CurrentInstruction = 0;

    // The "next" button of every panel.
    void SetInstruction();
    // Shows the panel of CurrentInstruction (the first one once loading is done).
    void ShowCurrent();
};

} // namespace game
