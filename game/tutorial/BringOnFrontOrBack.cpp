#include "game/tutorial/BringOnFrontOrBack.h"

#include "engine/core/Object.h"

namespace game {

// Layout values stay local, so each element keeps its place relative to the full-screen overlay.
void BringOnFrontOrBack::OnEnable() {
    engine::Object* holder = TempInstructionsHolder.get();
    if (!holder) return;
    for (const auto& element : Elements) {
        if (!element) continue;
        if (engine::Object* parent = element->Parent()) OldParent = *parent;
        element->SetParent(holder);
    }
}

void BringOnFrontOrBack::OnDisable() {
    engine::Object* parent = OldParent.get();
    if (!parent) return;
    for (const auto& element : Elements)
        if (element) element->SetParent(parent);
}

} // namespace game
