/*
 * Drives the main menu: it sets up the trucks, runs the loading and intro sequence, switches
 * between panels and hands over to the driving scene. OnCreate fills the state from the profile,
 * the preferences and the game record, while LoadGameAssets runs beside it and later shows the
 * truck OnCreate selected. Panels are swapped in pairs through openFromMain and backToMain, and
 * BackFrom picks the way back by panel name. Static fields of GameController carry flags and the
 * chosen truck's figures from one scene to the next.
 */
#include "game/menu/GamePlayUIController.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "game/menu/MailLink.h"
#include "game/menu/MenuUi.h"
#include "game/menu/PickerController.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/state/GameController.h"
#include "game/world/CountryJobsHandler.h"

namespace game {

using menu::IsYes;
using menu::PlaySfx;
using menu::Prefs;
using menu::Show;

namespace {

constexpr const char* kFeedbackSubject = "Player Feedback | Dravenko Truck Simulator";

// Like setText below, accepts a reference the scene left unset and then does nothing.
void setSlider(const engine::Ref<engine::Slider>& slider, float value) {
    if (slider) slider->SetValue(value);
}

void setText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

} // namespace

void GamePlayUIController::OnCreate() {
    menu::StoreDefault("EuropeIsUnlocked", "Yes");
    if (IsYes("IsPlayingPlaylist")) PlaylistBtnClick("Stop");
    // The routine uses TruckShowing only after its first waits, by which time setUpTrucks has read
    // it.
    StartRoutine("LoadGameAssets", LoadGameAssets());
    PlayerProfile profile = GameController::Instance().GetPlayerProfile();
    // Profile fields that were never filled in become empty texts.
    PlayerNameTextTemp = profile.PlayerName.value_or("");
    PlayerGenderTemp = profile.PlayerGender.value_or("");
    PlayComapanyNameTextTemp = profile.PlayerCompanyName.value_or("");
    LanguageNameTemp = profile.GameLanguage.value_or("");
    PlayerCurrentImageNumberTemp = profile.PlayerCurrentImageNumber;
    PlayerCompanyCurrentImageNumberTemp = profile.PlayerCompanyCurrentImageNumber;
    PlayerCountryCurrentImageNumberTemp = profile.PlayerCountryCurrentImageNumber;
    FillProfile();
    setUpTrucks();
    for (const ButtonRef& button : SelectCountriesList)
        if (button)
            if (auto* jobs = button->GetComponent<CountryJobsHandler>()) jobs->SetupStart();
    OpenSettingSec("Display");
    // Checked first because an empty list has no index to draw. The loop then sets every building
    // either way, so it does not matter which ones the scene left active.
    if (!LocalBgBuildings.empty()) {
        int shown = engine().random().Range(0, int(LocalBgBuildings.size()));
        for (int i = 0; i < int(LocalBgBuildings.size()); ++i)
            Show(LocalBgBuildings.at(std::size_t(i)), i == shown);
    }
    if (Prefs().GetString("Update37") == "No") {
        // Stored before the pop-ups appear, so the next start no longer finds "No" and they are
        // not shown again.
        Prefs().SetString("Update37", "Yes");
        Show(UpdatePopUp, true);
        Show(SpecialThanksPopUp, true);
    }
    if (GameController::IsFromPlay) {
        // The flag is static and outlives the scene, so it is cleared once used; otherwise every
        // later creation of this menu would count as a return from driving.
        GameController::IsFromPlay = false;
        SetSettings();
    }
}

void GamePlayUIController::setUpTrucks() {
    GameController& gc = GameController::Instance();
    gc.PopulateTrucksData(std::int32_t(Trucks.size()), TrucksUnlockedOrNot, UpgradeItemCounts);
    // Read before the number label, the fuel and the upgrade slots are set up, since each of them
    // depends on which truck is showing.
    TruckShowing = gc.GetTruckData("CurrentTruck");
    // The index counts from 0 and the label from 1: truck 0 reads "TRUCK # 1".
    setText(CurrentTruckNmbrText, fmt::format("TRUCK # {}", TruckShowing + 1));
    Show(SelectTruckObj, false);
    Show(SelectedTruckObj, true);
    Show(BuyWithCashObj, false);
    TruckProperties();
    // Throws if the scene lists fewer fuel capacities than the stored truck index needs.
    GameController::ThisTruckTotalFuel = TruckFuelCapacity.at(std::size_t(TruckShowing));
    for (std::size_t i = 0; i < TruckFuelCapacity.size(); ++i) {
        std::string key = fmt::format("Truck{}CurrentFuel", i);
        // Only a truck with no stored level starts with a full tank; a level already stored, such
        // as "Truck0CurrentFuel", is kept.
        if (!Prefs().HasKey(key)) Prefs().SetFloat(key, TruckFuelCapacity.at(i));
    }
    initUpgradeSlots();
    Show(TruckApplyUpgradesObj, false);
    Show(TruckUpgradesTotalBillHolder, false);
    UpdateCash();
}

// The bar follows fixed waits, not measured progress: 0.1 s, three steps of 0.1 s, then 0.5 s and
// 1.0 s, about 1.9 s in all. After that the routine takes one of three ways: straight to the menu,
// the very first intro, or the intro of a later start.
engine::Routine GamePlayUIController::LoadGameAssets() {
    Show(FrontCanvas, true);
    Show(LoadingPanel, true);
    setText(LoadingPanelText, GameController::IsFirstTime ? "LOADING HOME" : "LOADING GAME ASSETS");
    setSlider(LoadingSlider, 20);
    co_await engine::WaitRealtime{0.1};
    for (float value : {40.0f, 60.0f, 80.0f}) {
        setSlider(LoadingSlider, value);
        co_await engine::WaitRealtime{0.1};
    }
    setSlider(LoadingSlider, 100);
    co_await engine::WaitRealtime{0.5};
    co_await engine::WaitRealtime{1.0};
    Show(LoadingPanel, false);
    Show(FrontCanvas, false);
    setSlider(LoadingSlider, 0);
    // The flag is static, so a menu loaded again in the same run skips the timeline and goes
    // straight to the truck.
    if (!GameController::IsFirstTime) {
        Show(TimeLineObj, false);
        Show(Camera1, false);
        Show(Camera2, false);
        Show(FadeCanvas, false);
        Show(FrontCanvas, true);
        Show(FreeLookCameraObj, true);
        showTruckOnDisplay();
        Show(SkipIntroBtn, false);
        connectionCheck();
        co_return;
    }
    // Kept in a local because "IsOneTime" is set to "No" further down, while the answer decides
    // two branches.
    bool veryFirstStart = IsYes("IsOneTime");
    if (veryFirstStart) {
        // The very first intro shows the truck in its best light, whatever the stored settings.
        if (auto* quality = menu::Quality(engine())) {
            quality->SetShadows(engine::GraphicsQuality::ShadowMode::HardAndSoft);
            quality->SetShadowResolution(engine::GraphicsQuality::ShadowResolution::High);
        }
        Show(FadeCanvas, true);
        Show(IntroTruck, true);
        Show(PlaylistPopUpObj, true);
        menu::SetSelectable(PlaylistPopInternational, false);
        menu::SetSelectable(PlaylistPopCountries, true);
        menu::SetSelectable(PlaylistPopMixed, true);
    } else {
        showTruckOnDisplay();
        applyStoredQuality();
    }
    // Cleared only now, after the loading text and the branch above have read it.
    GameController::IsFirstTime = false;
    Show(TimeLineObj, true);
    if (veryFirstStart) {
        // The very first intro ends the routine here, so it gets no skip button; later starts
        // offer one after five seconds.
        Prefs().SetString("IsOneTime", "No");
        co_return;
    }
    co_await engine::WaitRealtime{5.0};
    Show(SkipIntroBtn, true);
}

void GamePlayUIController::showTruckOnDisplay() {
    // The index comes from the stored truck data and may not fit this scene's list, in which case
    // no truck is shown.
    if (TruckShowing >= 0 && std::size_t(TruckShowing) < Trucks.size())
        Show(Trucks.at(std::size_t(TruckShowing)), true);
}

void GamePlayUIController::applyStoredQuality() {
    SetGraphicsProfile();
    ChangeShadows(0);
    ChangeAntiAliasing(0);
    ChangeCameraFar(0);
    SetSettings();
}

// Ends the intro and opens the menu. The graphics settings are applied here as well, because the
// very first start does not pass through applyStoredQuality.
void GamePlayUIController::TimeLineOnFrontCanvas() {
    Show(FrontCanvas, true);
    Show(TimeLineObj, false);
    Show(IntroTruck, false);
    Show(SkipIntroBtn, false);
    showTruckOnDisplay();
    SetGraphicsProfile();
    // Takes back the high shadows LoadGameAssets set for the very first intro, before the settings
    // are applied over them.
    if (auto* quality = menu::Quality(engine())) {
        quality->SetShadows(engine::GraphicsQuality::ShadowMode::Off);
        quality->SetShadowResolution(engine::GraphicsQuality::ShadowResolution::Low);
    }
    ChangeShadows(0);
    ChangeAntiAliasing(0);
    ChangeCameraFar(0);
    SetSettings();
    connectionCheck();
}

// Leaves the graphics settings alone: LoadGameAssets offers the skip button only on the path where
// applyStoredQuality has already run.
void GamePlayUIController::SkipIntro() {
    Show(FrontCanvas, true);
    Show(TimeLineObj, false);
    Show(Camera1, false);
    Show(Camera2, false);
    Show(RotateCamera, true);
    Show(IntroTruck, false);
    showTruckOnDisplay();
    Show(SkipIntroBtn, false);
    connectionCheck();
}

void GamePlayUIController::connectionCheck() {
    if (AnalyticsManager::Instance().IsOfflineRemoteConfiged) return;
    AdsManager& ads = AdsManager::Instance();
    // Started on the AdsManager and not on this menu, so the routine belongs to that component.
    ads.StartRoutine("CheckInternetConnectionCo", ads.CheckInternetConnectionCo());
}

// openFromMain and backToMain are mirror images: each shows one side and hides the other, so a
// panel opened by the first should be closed by the second, or the main screen stays hidden.
void GamePlayUIController::openFromMain(const ObjectRef& panel) {
    Show(panel, true);
    Show(MainScreenPanel, false);
}

void GamePlayUIController::backToMain(const ObjectRef& panel) {
    Show(panel, false);
    Show(MainScreenPanel, true);
}

void GamePlayUIController::advanceNotification(std::string_view step, std::string_view doneKey,
                                               std::string_view next, const ObjectRef& badge) {
    // The badges form a chain, TruckUpgrade, Settings, Feedback, Done, and only the current step
    // moves it on. While "CurrentNoti" is "TruckUpgrade", opening the settings changes nothing
    // here, and their badge stays until the garage has been opened and the settings are opened
    // again.
    if (Prefs().GetString("CurrentNoti") != step) return;
    Prefs().SetString(doneKey, "Yes");
    Prefs().SetString("CurrentNoti", next);
    Show(badge, false);
}

void GamePlayUIController::OnGarageClick() {
    PlaySfx("BtnClick");
    openFromMain(TruckUpgradePanel);
    advanceNotification("TruckUpgrade", "IsTruckUpgradeDone", "Settings", TruckNoti);
}

void GamePlayUIController::OnSettingsClick() {
    PlaySfx("BtnClick");
    openFromMain(SettingsPanel);
    advanceNotification("Settings", "IsSettingDone", "Feedback", SettingNoti);
}

void GamePlayUIController::OnFeedbackClick() {
    PlaySfx("BtnClick");
    openFromMain(FeedbackPanel);
    advanceNotification("Feedback", "IsFeedbackDone", "Done", FeedbackNoti);
}

void GamePlayUIController::OnNextClick() {
    PlaySfx("BtnClick");
    openFromMain(CountryPanel);
}

void GamePlayUIController::OpenPlayerProfileFromMain() {
    openFromMain(PlayerProfilePanel);
}

// The names are matched exactly, and one that matches nothing only plays the click. Some panels
// return to the main screen, while others are pop-ups that are merely hidden and leave what lies
// beneath as it was.
void GamePlayUIController::BackFrom(std::string name) {
    PlaySfx("BtnClick");
    if (name == "Profile") {
        OnProfileCancel();
        backToMain(PlayerProfilePanel);
    } else if (name == "Settings") {
        backToMain(SettingsPanel);
    } else if (name == "Garage") {
        backToMain(TruckUpgradePanel);
    } else if (name == "Feedback") {
        backToMain(FeedbackPanel);
    } else if (name == "Truck") {
        garageBackStep();
    } else if (name == "NotEnoughCurrency") {
        Show(NotEnoughCurrenyObj, false);
    } else if (name == "Country") {
        backToMain(CountryPanel);
    } else if (name == "CountriesJobs") {
        // The job choice is held in static fields, so it is reset here; otherwise the country just
        // left would stay selected.
        GameController::JobCountry = "None";
        GameController::CountryJobNumberIndex = 0;
        Show(CountriesJobsPanel, false);
        Show(CountryPanel, true);
        for (const ObjectRef& pin : LocationCountries)
            Show(pin, false);
    } else if (name == "PlaylistPopUpClose") {
        Show(PlaylistPopUpObj, false);
    } else if (name == "Camera360") {
        // The 360 degree view goes back to the garage it covers, not to the main screen, and the
        // fixed camera takes over again.
        Show(TruckUpgradePanel, true);
        Show(Camera360Panel, false);
        Show(Camera360Cam, false);
        Show(FixedCamera, true);
    } else if (name == "Update") {
        Show(UpdatePopUp, false);
    } else if (name == "SpecialThanks") {
        Show(SpecialThanksPopUp, false);
    }
}

// The labels hold copies of the total, so code that changes the gold has to call this for the new
// amount to appear.
void GamePlayUIController::UpdateCash() {
    std::string gold = std::to_string(GameController::Instance().GetTotalCash());
    for (const TextRef& label : TotalCashText)
        setText(label, gold);
}

void GamePlayUIController::GiveFeedback() {
    // The identifier is percent-encoded so that special characters in it cannot alter the rest of
    // the query.
    engine::platform::Platform::Current().OpenAddress(
        fmt::format("{}/store/apps/details?id={}", StoreAddress, menu::PercentEncode(ApplicationId)));
}

void GamePlayUIController::OpenMail() {
    PlaySfx("BtnClick");
    engine::platform::Platform::Current().OpenAddress(menu::MailLink(SupportMail, kFeedbackSubject));
}

void GamePlayUIController::QuitGame() {
    PlaySfx("BtnClick");
    engine::platform::Platform::Current().Quit();
}

void GamePlayUIController::BackToMain() {
    PlaySfx("BtnClick");
    engine().LoadScene("GamePlay");
}

engine::Routine GamePlayUIController::GoingInPlayModeCo() {
    if (MainEnvirnment) engine().Destroy(*MainEnvirnment);
    // The index is padded to two digits: truck 3 is reported as "vehicle no03".
    AnalyticsManager::Instance().MostPlayedVehicle(fmt::format("vehicle no{:02}", TruckShowing));
    // Fuel and top speed go into static fields because this component does not carry over to the
    // scene loaded at the end. Both lists must have an entry for the truck, or at() throws and the
    // scene is not loaded.
    GameController::ThisTruckTotalFuel = TruckFuelCapacity.at(std::size_t(TruckShowing));
    GameController::TruckMaxSpeed = TruckSpeed.at(std::size_t(TruckShowing));
    setText(LoadingPanelText, "PLEASE WAIT");
    Show(LoadingPanel, true);
    setSlider(LoadingSlider, 5);
    // The waits give the loading panel time to be drawn before the scene load begins.
    co_await engine::WaitRealtime{0.5};
    setSlider(LoadingSlider, 10);
    co_await engine::WaitRealtime{0.5};
    LoadPlayModeScene();
}

void GamePlayUIController::LoadPlayModeScene() {
    setText(LoadingPanelText, "LOADING JOB");
    // Shows the panel itself, so it does not rely on GoingInPlayModeCo having done so.
    Show(LoadingPanel, true);
    engine().LoadScene("PlayMode");
}

// Picks the routine by the operation's name and hands it the result even when that is false, so
// refusal is handled there too. An unknown name starts nothing.
void GamePlayUIController::RunRewardedAdOperation(std::string_view operation, bool result) {
    if (operation == "FreeGoldRewardedOrNot")
        StartRoutine("FreeGoldRewardedOrNot", FreeGoldRewardedOrNot(result));
    else if (operation == "CountryUnlockedOrNot")
        StartRoutine("CountryUnlockedOrNot", CountryUnlockedOrNot(result));
    else if (operation == "CargoJobUnlockedOrNot")
        StartRoutine("CargoJobUnlockedOrNot", CargoJobUnlockedOrNot(result));
}

// Reports a snapshot of the menu's choices under the fields' own names and changes nothing.
void GamePlayUIController::Describe(nlohmann::json& out) const {
    out["CountryName"] = CountryName;
    out["TruckShowing"] = TruckShowing;
    out["hiddentap"] = hiddentap;
    out["iscreated"] = iscreated;
    out["CurrentGraphics"] = CurrentGraphics;
    out["CurrentShadows"] = CurrentShadows;
    out["CurrentAntiAliasing"] = CurrentAntiAliasing;
    out["CurrentCameraFar"] = CurrentCameraFar;
    out["CurrentEffects"] = CurrentEffects;
    out["CurrentControlSide"] = CurrentControlSide;
    out["CurrentPlaylistType"] = CurrentPlaylistType;
    out["CurrentPlaylistRandom"] = CurrentPlaylistRandom;
    out["PlayerCurrentImageNumberTemp"] = PlayerCurrentImageNumberTemp;
}

} // namespace game
