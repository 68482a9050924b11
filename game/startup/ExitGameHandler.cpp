/*
 * Swaps the main and exit panels and runs the countdown as a named routine, so that declining can
 * stop it by the same name.
 */
#include "game/startup/ExitGameHandler.h"

#include <fmt/format.h>

#include "engine/platform/Platform.h"

namespace game {

void ExitGameHandler::OnExitPanelOpen() {
    MainPanel->SetActive(false);
    ExitPanel->SetActive(true);
    StartRoutine("ExitCountdownCo", ExitCountdownCo());
}

// The label runs from "YES 05" to "YES 01", one second each, then reads "YES" as the button
// unlocks. Stopped midway, it leaves the button locked until a later countdown finishes.
engine::Routine ExitGameHandler::ExitCountdownCo() {
    ExitBtn->SetInteractable(false);
    for (int counter = kCountdownSeconds; counter >= 1; --counter) {
        ExitBtnText->text = fmt::format("YES {:02}", counter);
        co_await engine::WaitSeconds{1};
    }
    ExitBtnText->text = "YES";
    ExitBtn->SetInteractable(true);
}

void ExitGameHandler::DontExitGame() {
    MainPanel->SetActive(true);
    ExitPanel->SetActive(false);
    StopRoutine("ExitCountdownCo"); // the next opening counts from 5 again
}

void ExitGameHandler::QuitGame() {
    ExitPanel->SetActive(false);
    ExitLoadingPanel->SetActive(true);
    engine::platform::Platform::Current().Quit();
}

} // namespace game
