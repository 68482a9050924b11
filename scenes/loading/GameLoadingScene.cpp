/*
 * Creates the GameLoading component, gives it the story lines and the music mixer group, then
 * builds three full-screen panels that all start hidden. Each panel builder stores its panel, and
 * the parts that change later, in the component's fields, so the component decides what shows and
 * when.
 */
#include "scenes/loading/GameLoadingScene.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "game/startup/GameLoading.h"
#include "scenes/layout/Layout.h"
#include "scenes/loading/AboutUsStory.h"

namespace scenes {
namespace {

using engine::Text;
using game::GameLoading;

void buildFeedbackPanel(engine::Object& canvas, GameLoading& loading) {
    using namespace layout;
    engine::Object& panel = Panel(canvas, "AboutFeedbackPanel", kPanelColor, false);
    Label(panel, "Title", "WE WANT TO HEAR FROM YOU", {kTop, {1600, 110}, {0, -140}}, 64);
    Label(panel, "Line1", "Dravenko Truck Simulator is made by a small team.",
          {kCenter, {1600, 60}, {0, 90}});
    Label(panel, "Line2",
          "Tell us what you enjoy and what we should make better:", {kCenter, {1600, 60}, {0, 20}});
    Label(panel, "Line3", "open Feedback in the menu to write to us or to rate the game.",
          {kCenter, {1600, 60}, {0, -50}});
    auto& next = Button(panel, "LetsGoFdbk", "CONTINUE", {kBottom, {440, 110}, {0, 140}});
    // Hidden separately from its panel: showing the panel does not yet offer the way on, and the
    // button has to be activated through LetsGoFdbk.
    next.object().SetActive(false);
    OnClick(next, loading, "OnLetsGoFdbkClick", &GameLoading::OnLetsGoFdbkClick);
    loading.AboutFeedbackPanel = panel;
    loading.LetsGoFdbk = next;
}

void buildAboutUsPanel(engine::Object& canvas, GameLoading& loading) {
    using namespace layout;
    engine::Object& panel = Panel(canvas, "AboutUsPanel", kPanelColor, false);
    Label(panel, "Title", "ABOUT US", {kTop, {1600, 110}, {0, -110}}, 64);
    // Starts empty and is aligned to the upper left, so lines already shown stay where they are
    // while more are added below; centred text would shift with each new line.
    loading.Dialoguetext =
        Label(panel, "Dialoguetext", "", {kCenter, {1600, 520}, {0, 20}}, 40, Text::Alignment::UpperLeft);
    auto& letsGo = Button(panel, "LetsGo", "LET'S GO", {kBottom, {440, 110}, {0, 110}});
    letsGo.object().SetActive(false);
    OnClick(letsGo, loading, "LetsGoOn", &GameLoading::LetsGoOn);
    loading.AboutUsPanel = panel;
    loading.LetsGo = letsGo;
}

void buildLoadingPanel(engine::Object& canvas, GameLoading& loading) {
    using namespace layout;
    engine::Object& panel = Panel(canvas, "LoadingPanel", kPanelColor, false);
    // The text is blank here and the component keeps the label, so it can write the message that
    // suits the moment.
    loading.LoadingPanelText = Label(panel, "LoadingPanelText", "", {kCenter, {1200, 110}}, 60);
    loading.LoadingPanel = panel;
}

} // namespace

void BuildGameLoading(engine::Engine& engine) {
    using namespace layout;
    // The component comes first because the panel builders bind their buttons to it and fill its
    // fields.
    auto& loading = engine.CreateObject("GameLoading").AddComponent<GameLoading>();
    loading.Dialogues = AboutUsStory();
    loading.MusicAMG = engine::AudioMixer::Shared().Music();

    // Later panels draw over earlier ones: the story covers the feedback note, the loading panel both.
    engine::Object& canvas = Canvas(engine, "Canvas");
    buildFeedbackPanel(canvas, loading);
    buildAboutUsPanel(canvas, loading);
    buildLoadingPanel(canvas, loading);
}

} // namespace scenes
