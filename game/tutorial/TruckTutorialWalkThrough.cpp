/*
 * Hides the current panel, moves the index on and shows the next panel. Once the index runs past
 * the list, it sends "LoadingHome" to the TruckTutorial component on the same object, if there is
 * one.
 */
#include "game/tutorial/TruckTutorialWalkThrough.h"

#include "engine/core/Object.h"
#include "game/drive/PlayControllerUi.h"
#include "game/tutorial/TruckTutorial.h"

namespace game {

namespace {
const engine::Ref<engine::Object>* panelAt(const std::vector<engine::Ref<engine::Object>>& panels,
                                           std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= panels.size()) return nullptr;
    return &panels[static_cast<std::size_t>(index)];
}
} // namespace

void TruckTutorialWalkThrough::SetInstruction() {
    drive::Click();
    if (const auto* panel = panelAt(Instructions, CurrentInstruction)) drive::Show(*panel, false);
    // With three panels, the press at index 2 moves it to 3, where panelAt returns null and the
    // tutorial branch runs.
    ++CurrentInstruction;
    if (panelAt(Instructions, CurrentInstruction)) {
        ShowCurrent();
    } else if (auto* tutorial = GetComponent<TruckTutorial>()) {
        tutorial->OnBtnClick("LoadingHome");
    }
}

void TruckTutorialWalkThrough::ShowCurrent() {
    if (const auto* panel = panelAt(Instructions, CurrentInstruction)) drive::Show(*panel, true);
}

} // namespace game
