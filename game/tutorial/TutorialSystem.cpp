/*
 * Reuses the object's canvas or adds one, then makes it sort by its own order, 2, instead of its
 * parent's.
 */
#include "game/tutorial/TutorialSystem.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace game {

void TutorialSystem::BringOnFront(engine::Object& bringOnFront) {
    auto* canvas = bringOnFront.GetComponent<engine::Canvas>();
    if (!canvas) canvas = &bringOnFront.AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kFrontSortingOrder;
}

} // namespace game
