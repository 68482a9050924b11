// The main screen, the feedback panel, the loading cover and the notices of the menu.
#include "scenes/menu/MenuLayout.h"
#include "scenes/menu/ShellPanels.h"

namespace scenes::menu {

using namespace layout;

namespace {

engine::Object& badge(engine::Button& button, std::string name) {
    engine::Object& o =
        Picture(button.object(), std::move(name), {kTopRight, {36, 36}, {-6, -6}}, engine::colors::Red)
            .object();
    o.SetActive(false);
    return o;
}

void goldLabel(MenuBuild& b, engine::Object& parent, Place place) {
    b.ui.TotalCashText.push_back(Label(parent, "TotalCashText", "0", place, 40));
}

} // namespace

void BuildHub(MenuBuild& b) {
    UI& ui = b.ui;
    engine::Object& main = Panel(b.canvas, "MainScreenPanel", engine::colors::Clear, false);
    ui.MainScreenPanel = main;
    ui.PlayerNameMain = Label(main, "PlayerNameMain", "", {kTopLeft, {420, 70}, {330, -60}}, 40);
    ui.PlayerLogoMain = Picture(main, "PlayerLogoMain", {kTopLeft, {100, 100}, {70, -70}});
    goldLabel(b, main, {kTopRight, {300, 70}, {-340, -60}});
    UiButton(main, "FreeGoldBtn", "+ GOLD", {kTopRight, {160, 70}, {-110, -60}}, ui, "OpenCloseRewardedAd",
             &UI::OpenCloseRewardedAd, true, "true");
    // An unmarked spot on the title bar.
    auto& hidden =
        UiButton(main, "HiddenGoldArea", "", {kTop, {200, 100}, {0, -50}}, ui, "HiddenGold", &UI::HiddenGold);
    hidden.GetComponent<engine::Image>()->color = engine::colors::Clear;
    ui.TruckNoti = badge(UiButton(main, "GarageBtn", "GARAGE", {kBottomLeft, {260, 100}, {170, 90}}, ui,
                                  "OnGarageClick", &UI::OnGarageClick),
                         "TruckNoti");
    ui.SettingNoti = badge(UiButton(main, "SettingsBtn", "SETTINGS", {kBottomLeft, {260, 100}, {450, 90}}, ui,
                                    "OnSettingsClick", &UI::OnSettingsClick),
                           "SettingNoti");
    ui.FeedbackNoti = badge(UiButton(main, "FeedbackBtn", "FEEDBACK", {kBottomLeft, {260, 100}, {730, 90}},
                                     ui, "OnFeedbackClick", &UI::OnFeedbackClick),
                            "FeedbackNoti");
    UiButton(main, "ProfileBtn", "PROFILE", {kTopLeft, {200, 70}, {640, -60}}, ui,
             "OpenPlayerProfileFromMain", &UI::OpenPlayerProfileFromMain);
    UiButton(main, "PlayBtn", "PLAY", {kBottomRight, {320, 120}, {-200, 100}}, ui, "OnNextClick",
             &UI::OnNextClick);
    UiButton(main, "QuitBtn", "QUIT", {kTopLeft, {140, 60}, {90, -150}}, ui, "QuitGame", &UI::QuitGame);
    // The confirmation is a dialog of its own, above the menu's screens and apart from their showing and
    // hiding.
    engine::Object& exitCanvas = Canvas(b.canvas.Owner(), "ExitCanvas", 50);
    auto& exitHandler = BuildExitConfirmation(exitCanvas, main);
    auto& exit = Button(main, "ExitGameBtn", "EXIT", {kTopLeft, {140, 60}, {90, -230}});
    OnClick(exit, exitHandler, "OnExitPanelOpen", &game::ExitGameHandler::OnExitPanelOpen);

    engine::Object& feedback = Panel(b.canvas, "FeedbackPanel", kPanelColor, false);
    ui.FeedbackPanel = feedback;
    Label(feedback, "Title", "HOW DO YOU LIKE THE GAME?", {kTop, {1000, 90}, {0, -120}}, 48);
    UiButton(feedback, "RateBtn", "RATE US", {kCenter, {360, 100}, {-200, 220}}, ui, "GiveFeedback",
             &UI::GiveFeedback);
    UiButton(feedback, "MailBtn", "WRITE TO US", {kCenter, {360, 100}, {200, 220}}, ui, "OpenMail",
             &UI::OpenMail);
    BuildRequestCountryForm(feedback, {kBottom, {1400, 560}, {0, 330}});
    BackButton(feedback, "FeedbackBackBtn", ui, "Feedback");
}

void BuildNotices(MenuBuild& b) {
    UI& ui = b.ui;
    engine::Object& offer = Notice(b.canvas, "RewardedAdPopUp");
    ui.RewardedAdPopUp = offer;
    Label(offer, "Offer", "WATCH A SHORT VIDEO FOR 25 GOLD BRICKS", {kCenter, {1100, 90}, {0, 100}}, 44);
    UiButton(offer, "WatchBtn", "WATCH", {kCenter, {300, 100}, {-180, -60}}, ui, "FreeCash", &UI::FreeCash);
    UiButton(offer, "CloseBtn", "CLOSE", {kCenter, {300, 100}, {180, -60}}, ui, "OpenCloseRewardedAd",
             &UI::OpenCloseRewardedAd, false, "false");

    engine::Object& result = Notice(b.canvas, "RewardedOrNotPanel");
    ui.RewardedOrNotPanel = result;
    ui.RewardedOrNotPanelTitleText =
        Label(result, "RewardedOrNotPanelTitleText", "", {kCenter, {1000, 90}, {0, 80}}, 56);
    ui.RewardedOrNotPanelDesText =
        Label(result, "RewardedOrNotPanelDesText", "", {kCenter, {1100, 160}, {0, -60}}, 40);

    engine::Object& poor = Notice(b.canvas, "NotEnoughCurrenyObj");
    ui.NotEnoughCurrenyObj = poor;
    ui.NotEnoughCurrencyText = Label(poor, "NotEnoughCurrencyText", "", {kCenter, {1000, 90}, {0, 60}}, 48);
    BackButton(poor, "NotEnoughCurrencyBackBtn", ui, "NotEnoughCurrency", {kCenter, {200, 80}, {0, -80}});

    engine::Object& update = Notice(b.canvas, "UpdatePopUp");
    ui.UpdatePopUp = update;
    Label(update, "Text", "NEW IN THIS VERSION: NINE COUNTRIES, NEW TRUCKS AND THE JOB SEARCH MAP",
          {kCenter, {1400, 160}, {0, 60}}, 40);
    BackButton(update, "UpdateCloseBtn", ui, "Update", {kCenter, {200, 80}, {0, -120}});
    engine::Object& thanks = Notice(b.canvas, "SpecialThanksPopUp");
    ui.SpecialThanksPopUp = thanks;
    Label(thanks, "Text", "SPECIAL THANKS TO EVERY DRIVER WHO SENT US IDEAS", {kCenter, {1400, 160}, {0, 60}},
          40);
    BackButton(thanks, "SpecialThanksCloseBtn", ui, "SpecialThanks", {kCenter, {200, 80}, {0, -120}});

    // Offered over the very first intro, while the front canvas is hidden.
    engine::Object& playlistCanvas = Canvas(b.engine, "PlaylistCanvas", 25);
    engine::Object& playlist = Notice(playlistCanvas, "PlaylistPopUpObj");
    ui.PlaylistPopUpObj = playlist;
    Label(playlist, "Title", "WHICH MUSIC DO YOU LIKE?", {kCenter, {1000, 90}, {0, 160}}, 48);
    const std::pair<const char*, engine::Ref<engine::Button>*> choices[] = {
        {"International", &ui.PlaylistPopInternational},
        {"Countries", &ui.PlaylistPopCountries},
        {"Mix", &ui.PlaylistPopMixed}};
    const char* names[] = {"PlaylistPopInternational", "PlaylistPopCountries", "PlaylistPopMixed"};
    float x = -360;
    for (std::size_t i = 0; i < 3; ++i, x += 360)
        *choices[i].second =
            UiButton(playlist, names[i], choices[i].first, {kCenter, {320, 100}, {x, 0}}, ui, "PlaylistPopUp",
                     &UI::PlaylistPopUp, std::string(choices[i].first), choices[i].first);
    BackButton(playlist, "PlaylistPopUpCloseBtn", ui, "PlaylistPopUpClose", {kCenter, {200, 80}, {0, -160}});

    engine::Object& loading = Panel(b.canvas, "LoadingPanel", {0.02f, 0.03f, 0.05f, 1}, false);
    ui.LoadingPanel = loading;
    ui.LoadingPanelText = Label(loading, "LoadingPanelText", "", {kCenter, {1000, 90}, {0, 60}}, 52);
    auto& slider = Slider(loading, "LoadingSlider", 0, 100, {kCenter, {1000, 30}, {0, -40}});
    slider.SetInteractable(false);
    ui.LoadingSlider = slider;
}

} // namespace scenes::menu
