/*
 * Combines the canvas groups from an object up to the top of its hierarchy: alphas multiply, so
 * 0.5 inside 0.5 gives 0.25, and one group that refuses interaction or raycasts refuses for all
 * below it.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

CanvasGroup::State CanvasGroup::Combined(const Object& object) {
    State state;
    for (const Object* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            // A disabled group is skipped entirely, its ignoreParentGroups included.
            if (!group->Enabled()) continue;
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            stop = stop || group->ignoreParentGroups;
        }
        // Checked only after all groups on this object have been counted, so their order on it
        // does not matter.
        if (stop) break;
    }
    return state;
}

} // namespace engine
