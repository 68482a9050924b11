/*
 * Tests the exit panel: opening it starts a countdown of five game seconds that holds the confirm
 * button back, and confirming shows the closing panel and asks the platform to quit. Each test
 * wires the panels by hand and moves time with Run.
 */
#include "game/startup/ExitGameHandler.h"

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "tests/game/startup/StartupFixture.h"

namespace {

using game::ExitGameHandler;

struct ExitGameHandlerTest : test::StartupFixture {
    ExitGameHandler& MakeHandler() {
        auto& h = engine.CreateObject("ExitGameHandler").AddComponent<ExitGameHandler>();
        h.MainPanel = Panel("MainPanel", true);
        h.ExitPanel = Panel("ExitPanel");
        h.ExitBtn = Button("ExitBtn");
        h.ExitBtnText = Label("ExitBtnText", "YES");
        h.ExitLoadingPanel = Panel("ExitLoadingPanel");
        return h;
    }
};

TEST_F(ExitGameHandlerTest, TheCountdownCountsGameTimeAndStandsStillWhilePaused) {
    auto& h = MakeHandler();
    h.OnExitPanelOpen();
    EXPECT_EQ(h.ExitBtnText->text, "YES 05");
    // The extra 0.05 s carries the run past the one-second step, so the check does not sit on its
    // edge.
    Run(1.05);
    EXPECT_EQ(h.ExitBtnText->text, "YES 04");
    engine::SetTimeScale(0);
    Run(10);
    EXPECT_EQ(h.ExitBtnText->text, "YES 04");
    EXPECT_FALSE(h.ExitBtn->Interactable());
    engine::SetTimeScale(1);
    // Game time reaches 1.05 + 4 = 5.05 s, just past the end; the ten paused seconds add nothing.
    Run(4);
    EXPECT_EQ(h.ExitBtnText->text, "YES");
    EXPECT_TRUE(h.ExitBtn->Interactable());
    // The end of the countdown frees the button but must not quit by itself.
    EXPECT_FALSE(engine::platform::Platform::Current().QuitRequested());
}

TEST_F(ExitGameHandlerTest, ConfirmingShowsTheClosingPanelAndAsksThePlatformToQuit) {
    auto& h = MakeHandler();
    h.OnExitPanelOpen();
    Run(5.1);
    h.QuitGame();
    EXPECT_FALSE(h.ExitPanel->ActiveSelf());
    EXPECT_TRUE(h.ExitLoadingPanel->ActiveSelf());
    EXPECT_TRUE(engine::platform::Platform::Current().QuitRequested());
}

} // namespace
