/*
 * Sets up the entry screen in two steps: the service objects first, then one canvas with a loading
 * panel and a privacy dialog above it. A single PrivacyCheck component ties the screen together,
 * since both buttons call it and it holds both panels in its fields. The loading panel starts
 * visible and the dialog hidden, so the dialog appears only once something activates it.
 */
#include "scenes/entry/EntryScene.h"

#include "engine/core/Engine.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioControllerSetup.h"
#include "game/startup/PrivacyCheck.h"
#include "game/state/GameController.h"
#include "game/world/GameContent.h"
#include "scenes/layout/Layout.h"

namespace scenes {
namespace {

void buildServices(engine::Engine& engine) {
    engine.CreateObject("GameController")
        .AddComponent<game::GameController>(game::GameContent().upgrades.startingGold);
    game::CreateAudioController(engine);
    engine.CreateObject("AdsManager").AddComponent<game::AdsManager>();
    engine.CreateObject("AnalyticsManager").AddComponent<game::AnalyticsManager>();
}

} // namespace

void BuildEntry(engine::Engine& engine) {
    using namespace layout;
    buildServices(engine);

    engine::Object& canvas = Canvas(engine, "Canvas");
    // Made before the panels because the button bindings below need a reference to it; its two
    // panel fields are filled at the end, when both panels exist.
    auto& privacyCheck = engine.CreateObject("PrivacyCheck", &canvas).AddComponent<game::PrivacyCheck>();

    engine::Object& loading = Panel(canvas, "LoadingPanel", kPanelColor);
    Label(loading, "LoadingText", "LOADING...", {kCenter, {900, 100}}, 56);

    engine::Object& privacy = Panel(canvas, "PrivacyPanel", kDimColor, false);
    engine::Object& card = Card(privacy, "PrivacyCard", {kCenter, {1200, 680}});
    Label(card, "Title", "PRIVACY POLICY", {kTop, {1100, 100}, {0, -80}}, 60);
    Label(card, "Line1", "We show adverts and count how the game is played", {kCenter, {1100, 60}, {0, 90}});
    Label(card, "Line2", "to keep Dravenko Truck Simulator free to play.", {kCenter, {1100, 60}, {0, 30}});
    Label(card, "Line3", "Please read our privacy policy and accept it to drive on.",
          {kCenter, {1100, 60}, {0, -30}});
    // Both buttons are 440 wide and stand 250 either side of the middle, which leaves a gap of 60
    // between them.
    auto& policy =
        Button(card, "PrivacyPolicyBtn", "PRIVACY POLICY", {kBottom, {440, 110}, {-250, 100}}, kFieldColor);
    // Button captions are near-black to suit the orange default, so this one, on the dark field
    // colour, needs the light text colour.
    CaptionOf(policy).color = kTextColor;
    OnClick(policy, privacyCheck, "ShowPrivacyPolicy", &game::PrivacyCheck::ShowPrivacyPolicy);
    auto& accept = Button(card, "AcceptBtn", "ACCEPT", {kBottom, {440, 110}, {250, 100}});
    OnClick(accept, privacyCheck, "AcceptPrivacyAndProceed", &game::PrivacyCheck::AcceptPrivacyAndProceed);

    privacyCheck.PrivacyPanel = privacy;
    privacyCheck.LoadingPanel = loading;
}

} // namespace scenes
