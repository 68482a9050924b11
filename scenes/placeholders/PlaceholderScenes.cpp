/*
 * Shows a title and two lines of fixed text on one panel. The lines form a single sentence, split
 * at the colon and set 70 units apart, so reword them together.
 */
#include "scenes/placeholders/PlaceholderScenes.h"

#include "engine/core/Engine.h"
#include "scenes/layout/Layout.h"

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

} // namespace scenes
