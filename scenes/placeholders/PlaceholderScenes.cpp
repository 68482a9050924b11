#include "scenes/placeholders/PlaceholderScenes.h"

#include "engine/core/Engine.h"
#include "scenes/layout/Layout.h"
#include "scenes/placeholders/ShellPanels.h"

namespace scenes {

void BuildPlayTutorialPlaceholder(engine::Engine& engine) {
    using namespace layout;
    engine::Object& canvas = Canvas(engine, "Canvas");
    engine::Object& panel = Panel(canvas, "TutorialPanel", kPanelColor);
    Label(panel, "Title", "TUTORIAL", {kTop, {1600, 110}, {0, -140}}, 64);
    Label(panel, "Line1", "The first-run tutorial drive will be here:", {kCenter, {1600, 60}, {0, 40}});
    Label(panel, "Line2", "it teaches the driving controls, cameras and lights, then opens the menu.",
          {kCenter, {1600, 60}, {0, -30}});
}

void BuildGamePlayPlaceholder(engine::Engine& engine) {
    using namespace layout;
    engine::Object& canvas = Canvas(engine, "Canvas");
    engine::Object& main = Panel(canvas, "MainPanel", kPanelColor);
    Label(main, "Title", "MENU", {kTop, {1200, 110}, {0, -90}}, 64);
    Label(main, "Line1", "The menu will be here: driver profile, garage, settings,",
          {kTop, {1600, 56}, {0, -180}});
    Label(main, "Line2", "the country map and the job list.", {kTop, {1600, 56}, {0, -236}});
    BuildRequestCountryForm(main, {kCenter, {1400, 640}, {0, -120}});
    auto& handler = BuildExitConfirmation(canvas, main);
    auto& exit = Button(main, "ExitGameBtn", "EXIT", {kTopRight, {240, 96}, {-150, -80}});
    OnClick(exit, handler, "OnExitPanelOpen", &game::ExitGameHandler::OnExitPanelOpen);
}

} // namespace scenes
