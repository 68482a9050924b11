#pragma once
// The menu's exit confirmation: the confirm button counts down for five seconds before it can be
// pressed, so a stray tap does not close the game.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class ExitGameHandler : public engine::Component {
public:
    static constexpr int kCountdownSeconds = 5; // game time

    engine::Ref<engine::Object> MainPanel; // the menu's main screen
    engine::Ref<engine::Object> ExitPanel;
    engine::Ref<engine::Button> ExitBtn; // confirms
    engine::Ref<engine::Text> ExitBtnText;
    engine::Ref<engine::Object> ExitLoadingPanel; // shown while the game closes

    void OnExitPanelOpen();
    void DontExitGame();
    void QuitGame();

private:
    engine::Routine ExitCountdownCo();
};

} // namespace game
