#pragma once
// Fades, locks or lets clicks through a whole subtree of the interface at once.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Groups further up no longer apply below this one.
    bool ignoreParentGroups = false;

    // What the enabled groups at and above an object add up to.
    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State Combined(const Object& object);
};

} // namespace engine
