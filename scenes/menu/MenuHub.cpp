// The main screen, the feedback panel, the loading cover and the notices of the menu.
#include "scenes/menu/MenuLayout.h"
#include "scenes/menu/ShellPanels.h"

namespace scenes::menu {

using namespace layout;

namespace {

// Puts the notification mark on the button's top right corner, hidden until something switches it
// on. The object is returned so that the caller can keep it in the UI field for that mark.
engine::Object& badge(engine::Button& button, std::string name) {
    engine::Object& o =
        Picture(button.object(), std::move(name), {kTopRight, {44, 44}, {-4, -4}}, "BadgeNotification")
            .object();
    o.SetActive(false);
    return o;
}

// Takes only handlers without arguments. Buttons whose operation needs a value, such as the
// free-gold button, call UiButton directly and add their icon themselves.
engine::Button& iconButton(MenuBuild& b, engine::Object& parent, std::string name, std::string caption,
                           Place place, std::string_view icon, std::string operation, void (UI::*handler)()) {
    auto& button =
        UiButton(parent, std::move(name), std::move(caption), place, b.ui, std::move(operation), handler);
    ButtonIcon(button, icon);
    return button;
}

// The driver's card at the top left: picture, name, the profile button.
void driverCard(MenuBuild& b, engine::Object& main) {
    UI& ui = b.ui;
    engine::Object& card = FramedCard(main, "DriverCard", {kTopLeft, {620, 140}, {330, -90}}, "PanelBg");
    auto& picture = Picture(card, "PlayerLogoMain", {kLeft, {256, 256}, {80, 0}});
    // Built-in pictures come at their native size; the card shows them at this share of it.
    picture.object().SetLocalScale({0.44f, 0.44f, 1});
    picture.preserveAspect = true;
    ui.PlayerLogoMain = picture;
    ui.PlayerNameMain = Label(card, "PlayerNameMain", "", {kLeft, {320, 70}, {320, 18}}, 40,
                              engine::Text::Alignment::MiddleLeft);
    Label(card, "DriverCaption", "DRIVER", {kLeft, {320, 40}, {320, -32}}, 26,
          engine::Text::Alignment::MiddleLeft)
        .color = {0.65f, 0.7f, 0.78f, 1};
    auto& profile = UiButton(card, "ProfileBtn", "", {kRight, {96, 96}, {-66, 0}}, ui,
                             "OpenPlayerProfileFromMain", &UI::OpenPlayerProfileFromMain);
    Dress(profile, kSecondButton);
    ButtonIcon(profile, "IconEdit");
}

// The gold at the top right, with the free-gold offer next to it.
void goldCard(MenuBuild& b, engine::Object& main) {
    UI& ui = b.ui;
    engine::Object& card = FramedCard(main, "GoldCard", {kTopRight, {560, 120}, {-310, -80}}, "PanelBg");
    Picture(card, "GoldIcon", {kLeft, {84, 84}, {62, 0}}, "IconGold");
    // TotalCashText is a list, so this label is added to it and not assigned; other displays of
    // the gold can stand beside it. The "0" is only the starting text.
    b.ui.TotalCashText.push_back(Label(card, "TotalCashText", "0", {kLeft, {230, 70}, {225, 0}}, 44,
                                       engine::Text::Alignment::MiddleLeft));
    // Opens the offer by passing true. The CLOSE button in BuildNotices calls the same handler
    // with false.
    auto& free = UiButton(card, "FreeGoldBtn", "GOLD", {kRight, {180, 84}, {-102, 0}}, ui,
                          "OpenCloseRewardedAd", &UI::OpenCloseRewardedAd, true, "true");
    Dress(free, kConfirmButton);
    ButtonIcon(free, "IconFreeGold");
}

} // namespace

// Builds the main screen, hidden at first, and the feedback panel. It has to run before
// BuildGarage, which puts its small billboard picture on MainScreenPanel and leaves it out if the
// field is still empty.
void BuildHub(MenuBuild& b) {
    UI& ui = b.ui;
    engine::Object& main = Panel(b.canvas, "MainScreenPanel", engine::colors::Clear, false);
    ui.MainScreenPanel = main;
    driverCard(b, main);
    goldCard(b, main);
    // An unmarked spot on the title bar.
    auto& hidden =
        UiButton(main, "HiddenGoldArea", "", {kTop, {200, 100}, {0, -50}}, ui, "HiddenGold", &UI::HiddenGold);
    // Takes away what can be seen and leaves the button itself working: the "Skin" child is
    // switched off if there is one, and the image is made transparent but not disabled. The image
    // is used without a test, so this relies on UiButton having put one on the object.
    if (engine::Object* skin = hidden.object().FindChild("Skin")) skin->SetActive(false);
    hidden.GetComponent<engine::Image>()->color = engine::colors::Clear;
    // The button is built first and its mark is then attached to it; only the mark is kept in the
    // UI. The settings and feedback buttons below work the same way.
    ui.TruckNoti = badge(iconButton(b, main, "GarageBtn", "GARAGE", {kBottomLeft, {330, 110}, {200, 95}},
                                    "IconGarage", "OnGarageClick", &UI::OnGarageClick),
                         "TruckNoti");
    ui.SettingNoti =
        badge(iconButton(b, main, "SettingsBtn", "SETTINGS", {kBottomLeft, {330, 110}, {550, 95}},
                         "IconSettings", "OnSettingsClick", &UI::OnSettingsClick),
              "SettingNoti");
    ui.FeedbackNoti =
        badge(iconButton(b, main, "FeedbackBtn", "FEEDBACK", {kBottomLeft, {330, 110}, {900, 95}},
                         "IconFeedback", "OnFeedbackClick", &UI::OnFeedbackClick),
              "FeedbackNoti");
    auto& play = iconButton(b, main, "PlayBtn", "PLAY", {kBottomRight, {360, 140}, {-220, 110}}, "IconPlay",
                            "OnNextClick", &UI::OnNextClick);
    Dress(play, kConfirmButton);
    auto& quit = iconButton(b, main, "QuitBtn", "QUIT", {kTopLeft, {190, 76}, {115, -210}}, "IconQuit",
                            "QuitGame", &UI::QuitGame);
    Dress(quit, kQuietButton);
    // The confirmation is a dialog of its own, above the menu's screens and apart from their showing and
    // hiding.
    engine::Object& exitCanvas = Canvas(b.canvas.Owner(), "ExitCanvas", 50);
    auto& exitHandler = BuildExitConfirmation(exitCanvas, main);
    // EXIT is wired to the exit handler, which opens the confirmation, while QUIT above calls the
    // UI's own QuitGame. The handler must exist before this button can be connected to it.
    auto& exit = Button(main, "ExitGameBtn", "EXIT", {kTopLeft, {190, 76}, {325, -210}});
    OnClick(exit, exitHandler, "OnExitPanelOpen", &game::ExitGameHandler::OnExitPanelOpen);
    Dress(exit, kDangerButton);
    ButtonIcon(exit, "IconClose");

    engine::Object& feedback = Screen(b.canvas, "FeedbackPanel");
    ui.FeedbackPanel = feedback;
    Label(feedback, "Title", "HOW DO YOU LIKE THE GAME?", {kTop, {1000, 90}, {0, -90}}, 52);
    iconButton(b, feedback, "RateBtn", "RATE US", {kTop, {380, 110}, {-210, -220}}, "IconRate",
               "GiveFeedback", &UI::GiveFeedback);
    iconButton(b, feedback, "MailBtn", "WRITE TO US", {kTop, {380, 110}, {210, -220}}, "IconMail", "OpenMail",
               &UI::OpenMail);
    BuildRequestCountryForm(feedback, {kBottom, {1400, 600}, {0, 360}});
    BackButton(feedback, "FeedbackBackBtn", ui, "Feedback");
}

// Each notice consists of two objects: the outer one goes into the UI field, for showing and
// hiding, and the contents are attached to the inner card. Texts that depend on what happened are
// created empty and kept in UI fields to be filled in later.
void BuildNotices(MenuBuild& b) {
    UI& ui = b.ui;
    auto offer = CardNotice(b.canvas, "RewardedAdPopUp", {1100, 520});
    ui.RewardedAdPopUp = offer.notice;
    Picture(offer.card, "OfferIcon", {kTop, {150, 150}, {0, -110}}, "IconFreeGold");
    Label(offer.card, "Offer", "WATCH A SHORT VIDEO FOR 25 GOLD BRICKS", {kCenter, {1000, 90}, {0, 0}}, 44);
    auto& watch = UiButton(offer.card, "WatchBtn", "WATCH", {kBottom, {320, 110}, {-180, 90}}, ui, "FreeCash",
                           &UI::FreeCash);
    Dress(watch, kConfirmButton);
    ButtonIcon(watch, "IconVideoAd");
    auto& close = UiButton(offer.card, "CloseBtn", "CLOSE", {kBottom, {320, 110}, {180, 90}}, ui,
                           "OpenCloseRewardedAd", &UI::OpenCloseRewardedAd, false, "false");
    Dress(close, kSecondButton);
    ButtonIcon(close, "IconClose");

    // Above the other notices: it answers what the player has just done on any of them.
    engine::Object& resultCanvas = Canvas(b.engine, "ResultCanvas", 40);
    auto result = CardNotice(resultCanvas, "RewardedOrNotPanel", {1100, 420});
    ui.RewardedOrNotPanel = result.notice;
    ui.RewardedOrNotPanelTitleText =
        Label(result.card, "RewardedOrNotPanelTitleText", "", {kTop, {1000, 100}, {0, -100}}, 60);
    ui.RewardedOrNotPanelDesText =
        Label(result.card, "RewardedOrNotPanelDesText", "", {kCenter, {1000, 170}, {0, -50}}, 40);

    auto poor = CardNotice(b.canvas, "NotEnoughCurrenyObj", {1000, 420});
    ui.NotEnoughCurrenyObj = poor.notice;
    Picture(poor.card, "GoldIcon", {kTop, {120, 120}, {0, -90}}, "IconGold");
    ui.NotEnoughCurrencyText =
        Label(poor.card, "NotEnoughCurrencyText", "", {kCenter, {900, 90}, {0, 0}}, 48);
    BackButton(poor.card, "NotEnoughCurrencyBackBtn", ui, "NotEnoughCurrency", {kBottom, {240, 90}, {0, 80}});

    // The two notices of an update come up together; the later one lies on top and is read first.
    auto update = CardNotice(b.canvas, "UpdatePopUp", {1300, 520});
    ui.UpdatePopUp = update.notice;
    Label(update.card, "Title", "WHAT'S NEW", {kTop, {1000, 90}, {0, -90}}, 56).color = layout::kButtonColor;
    Label(update.card, "Text", "NINE COUNTRIES, NEW TRUCKS AND THE JOB SEARCH MAP",
          {kCenter, {1200, 160}, {0, 10}}, 40);
    auto& updateClose =
        BackButton(update.card, "UpdateCloseBtn", ui, "Update", {kBottom, {260, 96}, {0, 80}});
    // BackButton takes no caption, so the text is replaced after the button has been made. The
    // thanks and playlist notices do the same.
    CaptionOf(updateClose).text = "OK";
    auto thanks = CardNotice(b.canvas, "SpecialThanksPopUp", {1300, 520});
    ui.SpecialThanksPopUp = thanks.notice;
    Label(thanks.card, "Title", "SPECIAL THANKS", {kTop, {1000, 90}, {0, -90}}, 56).color =
        layout::kButtonColor;
    Label(thanks.card, "Text", "TO EVERY DRIVER WHO SENT US IDEAS", {kCenter, {1200, 160}, {0, 10}}, 40);
    auto& thanksClose =
        BackButton(thanks.card, "SpecialThanksCloseBtn", ui, "SpecialThanks", {kBottom, {260, 96}, {0, 80}});
    CaptionOf(thanksClose).text = "OK";

    // Offered over the very first intro, while the front canvas is hidden; after the intro it is the
    // first of the notices.
    engine::Object& playlistCanvas = Canvas(b.engine, "PlaylistCanvas", 25);
    auto playlist = CardNotice(playlistCanvas, "PlaylistPopUpObj", {1300, 560});
    ui.PlaylistPopUpObj = playlist.notice;
    Picture(playlist.card, "MusicIcon", {kTop, {110, 110}, {0, -90}}, "IconMusic");
    Label(playlist.card, "Title", "WHICH MUSIC DO YOU LIKE?", {kTop, {1000, 90}, {0, -190}}, 48);
    // Pairs each playlist's name with the address of the UI field for its button, so the loop can
    // fill the three fields directly. The arrays of object names and captions below are matched by
    // index and must keep the same order.
    const std::pair<const char*, engine::Ref<engine::Button>*> choices[] = {
        {"International", &ui.PlaylistPopInternational},
        {"Countries", &ui.PlaylistPopCountries},
        {"Mix", &ui.PlaylistPopMixed}};
    const char* names[] = {"PlaylistPopInternational", "PlaylistPopCountries", "PlaylistPopMixed"};
    const char* captions[] = {"INTERNATIONAL", "COUNTRIES", "MIX"};
    // The buttons are centred at -400, 0 and 400. Being 370 wide, they leave gaps of 30 and reach
    // from -585 to 585, inside the 1300 wide card.
    float x = -400;
    for (std::size_t i = 0; i < 3; ++i, x += 400)
        *choices[i].second =
            UiButton(playlist.card, names[i], captions[i], {kCenter, {370, 100}, {x, -40}}, ui,
                     "PlaylistPopUp", &UI::PlaylistPopUp, std::string(choices[i].first), choices[i].first);
    // Has to come after the loop, since the three references are empty until then. The list holds
    // copies of the references, but each still leads to the real button, and that is what gets
    // styled.
    for (auto& choice : {ui.PlaylistPopInternational, ui.PlaylistPopCountries, ui.PlaylistPopMixed})
        ChoiceLook(*choice);
    auto& playlistClose = BackButton(playlist.card, "PlaylistPopUpCloseBtn", ui, "PlaylistPopUpClose",
                                     {kBottom, {260, 96}, {0, 70}});
    CaptionOf(playlistClose).text = "DONE";

    // The background is fully opaque, so the menu doesn't show through while loading. Being
    // created after the notices on the same canvas, the panel lies above them; the result and
    // playlist notices have canvases of their own.
    engine::Object& loading = Panel(b.canvas, "LoadingPanel", {0.02f, 0.03f, 0.05f, 1}, false);
    ui.LoadingPanel = loading;
    auto& backdrop = Picture(loading, "Backdrop", {kCenter, {1920, 1080}, {0, 0}}, "LoadingBackground");
    // The backdrop may be stretched, so that it fills its frame without bare edges. It also takes
    // no clicks, as it is only decoration.
    backdrop.preserveAspect = false;
    backdrop.raycastTarget = false;
    Picture(loading, "Logo", {kCenter, {640, 320}, {0, 180}}, "LogoColour");
    ui.LoadingPanelText = Label(loading, "LoadingPanelText", "", {kCenter, {1000, 90}, {0, -60}}, 52);
    // The range of 0 to 100 means that progress is set in percent, not as a fraction. The player
    // can't drag the bar.
    auto& slider = Slider(loading, "LoadingSlider", 0, 100, {kCenter, {1000, 34}, {0, -150}});
    slider.SetInteractable(false);
    Skin(slider.object(), "BarTrack", 1);
    if (engine::Object* fill = slider.object().FindChild("Fill"))
        if (auto* bar = fill->GetComponent<engine::Image>()) {
            // The sprite is already requested in the button colour, so the image's own tint is set
            // to white; any other tint would colour the bar a second time. If the slider has no
            // "Fill" child, or the child no image, the bar keeps its default look.
            bar->sprite = ContentSprite("BarFill", layout::kButtonColor);
            bar->color = engine::colors::White;
        }
    ui.LoadingSlider = slider;
}

} // namespace scenes::menu
