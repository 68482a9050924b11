/*
 * Declares the menu's central component: button handlers change a few shared selections, and
 * panels, labels and saved state are brought into line with them. A job is reached in order:
 * SelectCountry sets CountryName, CountrySelected copies it to GameController::JobCountry,
 * OpenCountryJobs shows the list, and LetsPlay starts GoingInPlayModeCo or asks for an advert. In
 * the garage, TruckShowing is the truck on view and TruckUpgradesTotalBill is the running price of
 * items being tried on. Routines taking isrewarded finish what an advert request began, so the
 * selection they read must still be the one it was made for.
 */
#pragma once
// The menu scene's one controller: loading cover and intro, the main screen and its panels, the back
// steps between them, the country map and job list up to the hand-over into a drive, the player
// profile, the settings screen, the garage's frame, and the gold rewards with their notices. Its
// operations are split over several files by panel; they share the fields below, which the scene
// builder sets.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/image/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/services/RewardedAdHandler.h"
#include "game/world/JobRecord.h"

namespace game {

// Only engine::Ref handles to these two are held here, so forward declarations are enough. A
// source file that calls into a slot has to include the slot's own header.
class TruckUpgrade;
class NumberPlateInput;

class GamePlayUIController : public engine::Component, public RewardedAdHandler {
public:
    using ObjectRef = engine::Ref<engine::Object>;
    using TextRef = engine::Ref<engine::Text>;
    using ButtonRef = engine::Ref<engine::Button>;

    // --- hub and navigation
    ObjectRef MainScreenPanel, PlayerProfilePanel, SettingsPanel, FeedbackPanel, TruckUpgradePanel,
        CountryPanel, CountriesJobsPanel;
    ObjectRef LoadingPanel;
    TextRef LoadingPanelText;
    engine::Ref<engine::Slider> LoadingSlider;
    ObjectRef FrontCanvas, FadeCanvas, TimeLineObj, IntroTruck, SkipIntroBtn;
    ObjectRef Camera1, Camera2, RotateCamera, FreeLookCameraObj;
    ObjectRef MainEnvirnment;
    std::vector<ObjectRef> LocalBgBuildings;
    ObjectRef UpdatePopUp, SpecialThanksPopUp, PlaylistPopUpObj;
    ObjectRef TruckNoti, SettingNoti, FeedbackNoti;
    std::vector<TextRef> TotalCashText;
    // The store page and the support mail address of the feedback panel.
    std::string StoreAddress = "https://play.google.com";
    std::string ApplicationId = "com.dravenko.trucksimulator";
    std::string SupportMail = "support@dravenko.games";

    // --- garage (the frame the garage's slots plug into)
    std::vector<ObjectRef> Trucks;
    // TViewTrucks asks GameController whether a truck is unlocked and does not read this list, so
    // changing an entry here does not change what the garage offers.
    std::vector<bool> TrucksUnlockedOrNot;
    // Read with at() by TruckShowing when a locked truck is viewed or bought, so it needs an entry
    // for every truck that can be locked; a shorter list throws.
    std::vector<std::int32_t> TruckUnlockedCashPrice;
    // Parallel lists indexed like Trucks. Where one is shorter than the truck index,
    // TruckProperties leaves that bar and label at their previous values.
    std::vector<float> TruckWeight, TruckSpeed, TruckTorque, TruckRpm, TruckFuelCapacity;
    // These receive the raw numbers from the lists above, not a fraction, so their ranges have to
    // be set up to hold those numbers.
    engine::Ref<engine::Slider> TruckWeightSlider, TruckSpeedSlider, TruckTorqueSlider, TruckRpmSlider,
        TruckFuelCapacitySlider;
    TextRef TruckWeightText, TruckSpeedText, TruckTorqueText, TruckRpmText, TruckFuelCapacityText;
    TextRef CurrentTruckNmbrText;
    // Select is offered for an owned truck that is not in use, Selected marks the one in use, and
    // BuyWithCash carries the price of a locked one.
    ObjectRef SelectTruckObj, SelectedTruckObj, BuyWithCashObj;
    // Which of these footers is active is the garage's only record of the step it is at:
    // garageBackStep tests them to decide where back leads. Show one at a time.
    ObjectRef FooterChangeAndUpgradeTruck, FooterChangeTruck, FooterUpgradeTruck;
    ObjectRef TruckApplyUpgradesObj, TruckUpgradesTotalBillHolder;
    TextRef TruckUpgradesTotalBillText;
    ObjectRef Camera360Panel, FixedCamera, Camera360Cam;
    // Item counts of the nine upgrade slots in slot order, for the record's first filling.
    std::vector<std::int32_t> UpgradeItemCounts;
    // Zero-based index into Trucks and its parallel lists, while the label shows it plus one.
    // During browsing it can differ from the stored "CurrentTruck"; the back step sets it to the
    // stored one again.
    std::int32_t TruckShowing = 0;
    // Returns to 0 when the upgrade footer is closed or the items are paid for, so an abandoned
    // trial costs nothing later.
    std::int32_t TruckUpgradesTotalBill = 0;

    // --- garage upgrades: the slots of the upgrade footer, browsing and buying trucks
    std::vector<ObjectRef> TruckUpgrades;
    // Entry i belongs to panel i of TruckUpgrades. The order must match, because TActiveMyUpgrade
    // uses one index for both lists.
    std::vector<ButtonRef> TruckUpgradeBtns;
    // An unset slot is allowed: the walk over the slots skips it, so a scene can leave one out.
    engine::Ref<TruckUpgrade> TireUpgrade, BullBarUpgrade, CountryFlagUpgrade, ExhaustUpgrade, TopBarUpgrade,
        HornUpgrade, AntenaUpgrade, SmallFlagUpgrade, PaintUpgrade;
    // Kept apart from the other slots because its type differs, though it answers the same init,
    // open, close and apply calls.
    engine::Ref<NumberPlateInput> NumberPlateUpgrade;

    // --- country and job selection
    std::vector<JobRecord> PakistanM, IndiaM, ChinaM, TurkeyM, IranM, RussiaM, EgyptM, SAM, EuropeM;
    // Matched by object name, not position: a button counts as the chosen one when its Name()
    // equals the country string exactly, so renaming a scene object breaks the match.
    std::vector<ButtonRef> SelectCountriesList;
    // Follows the same naming rule as the buttons; the highlight whose name equals CountryName is
    // shown and the rest are hidden.
    std::vector<ObjectRef> SelectedCountryHighlighting;
    // CountrySelectedBtn serves both states of a country: pressed while locked it leads to an
    // advert, pressed while unlocked it leads on to the job search.
    ObjectRef CountrySelectedBtn, SearchingJobPanel, JobSearchObj, LetsPlayBtn;
    std::vector<ObjectRef> LocationCountries;
    // One notice shared by country and cargo job results, so a new result overwrites the texts of
    // one still on screen.
    ObjectRef RewardedOrNotPanel;
    TextRef RewardedOrNotPanelTitleText, RewardedOrNotPanelDesText;
    // "None" means that no country has been picked yet, and SelectCountry then has no earlier job
    // list to hide. Other values become part of preference keys and child object names.
    std::string CountryName = "None";

    // --- player profile
    ObjectRef FirstTimeProfile, SecondTimeProfile;
    ObjectRef CreateObj, EditProfile, SubmitObj, CancelObj, ProfileBackBtn;
    engine::Ref<engine::InputField> PlayerNameInputField, PlayerCompanyNameInputField;
    ButtonRef MaleBtn, FemaleBtn;
    ButtonRef EngLangBtn, HindiLangBtn, UrduLangBtn, ArabicLangBtn, ChineseLangBtn;
    ButtonRef PlayerProfileFrontPicture, PlayerCompanyProfileFrontPicture, PlayerCountryProfileFrontPicture;
    ObjectRef PlayerProfilePicturesHolder, PlayerCompanyProfilePicturesHolder,
        PlayerCountryProfilePicturesHolder;
    std::vector<ButtonRef> PlayerProfilePicturesBtns, PlayerCompanyProfilePicturesBtns,
        PlayerCountryProfilePicturesBtns;
    TextRef PlayerNameMain;
    engine::Ref<engine::Image> PlayerLogoMain;
    std::string PlayerNameTextTemp = "Player Name", PlayComapanyNameTextTemp = "Company Name",
                PlayerGenderTemp = "Male", LanguageNameTemp = "English";
    std::int32_t PlayerCurrentImageNumberTemp = 1, PlayerCompanyCurrentImageNumberTemp = 1,
                 PlayerCountryCurrentImageNumberTemp = 1;
    std::string PlayerNameTextForSubmit, PlayComapanyNameTextForSubmit, PlayerGenderForSubmit,
        LanguageNameForSubmit;
    std::int32_t PlayerCurrentImageNumber = 1, PlayerCompanyCurrentImageNumber = 1,
                 PlayerCountryCurrentImageNumber = 1;
    bool iscreated = false;

    // --- settings
    ObjectRef DisplaySec, ControlSec, SoundSec, BillboardSec, PrivacySec, AboutUsSec, ResetSec;
    ButtonRef DisplaySecBtn, ControlSecBtn, SoundSecBtn, BillboardSecBtn, PrivacySecBtn, AboutUsSecBtn,
        ResetSecBtn;
    TextRef GraphicsStateText, ShadowsStateText, AntiAliasingStateText, CameraFarText, EffectsText,
        ControlSideText, PlaylistTypeStateText, PlaylistRandomStateText;
    ObjectRef GraphicsBg, ShadowsBg, AntiAliasingBg, CameraFarBg, EffectsBg, ControlSideBg, PlaylistTypeBg,
        PlaylistRandomBg;
    std::int32_t CurrentGraphics = 1, CurrentShadows = 1, CurrentAntiAliasing = 1, CurrentCameraFar = 1,
                 CurrentEffects = 1, CurrentControlSide = 1, CurrentPlaylistType = 1,
                 CurrentPlaylistRandom = 1;
    ButtonRef ArrowsBtn, SteeringBtn, TiltBtn;
    ObjectRef ArrowsSidesHolder, SteeringSidesHolder, TiltSidesHolder;
    engine::Ref<engine::Slider> MasterVolumeSlider, MusicVolumeSlider, SfxVolumeSlider;
    ButtonRef PlaylistPopInternational, PlaylistPopCountries, PlaylistPopMixed;
    ObjectRef PlayingBtn, StopedBtn;

    // --- rewards and notices
    ObjectRef RewardedAdPopUp;
    ObjectRef NotEnoughCurrenyObj;
    TextRef NotEnoughCurrencyText;
    std::int32_t hiddentap = 0;

    // --- hub and navigation
    engine::Routine LoadGameAssets();
    void TimeLineOnFrontCanvas();
    void SkipIntro();
    void OnGarageClick();
    void OnSettingsClick();
    void OnFeedbackClick();
    void OnNextClick();
    void OpenPlayerProfileFromMain();
    void BackFrom(std::string name);
    void UpdateCash();
    void GiveFeedback();
    void OpenMail();
    void QuitGame();
    void BackToMain();
    // Started by LetsPlay once the chosen job's key reads "Yes"; it must be started as a routine,
    // not called as a plain function.
    engine::Routine GoingInPlayModeCo();
    void LoadPlayModeScene();

    // --- garage frame
    void TruckProperties();
    void TOnChangeTruckClick();
    void TOnUpgradeTruckClick();

    // --- garage upgrades (GamePlayUIControllerGarageUpgrades.cpp)
    void TViewTrucks(std::int32_t LeftOrRight);
    // Does no ownership check of its own; the purchase path unlocks the truck first, and the
    // select button is offered for owned trucks.
    void TSelectThisTruck();
    void TPurchaseThisTruckWithCash();
    // Takes a one-based tab number. A number that matches no tab, such as the -1 used on closing,
    // hides them all.
    void TActiveMyUpgrade(std::int32_t mynumber);
    void TUpgradeName(std::string upgradename);
    void TAppliedForUpgrade();
    void Show360Camera();
    void TTakeScreenshotOfTruck();
    // The bill of the items being tried on, raised or lowered by a slot, and its label.
    void AddToUpgradesBill(std::int64_t change);
    // Switches the apply button and the bill together and leaves the amount as it is.
    void ShowUpgradesBill(bool shown);

    // --- country and job selection
    void SelectCountry(std::string _CountryName);
    void CountrySelected();
    // Saves the unlock only when isrewarded is true, but shows a notice either way.
    engine::Routine CountryUnlockedOrNot(bool isrewarded);
    void OpenCountryJobs();
    void OnLetsPlayBtn();
    void LetsPlay();
    // Identifies the job through GameController's country and job index, not through CountryName.
    engine::Routine CargoJobUnlockedOrNot(bool isrewarded);
    // The menu array of a country's jobs (PakistanM … EuropeM); nullptr for any other name.
    const std::vector<JobRecord>* JobsOf(std::string_view country) const;

    // --- player profile
    void FillProfile();
    void GetPlayerNameText(std::string PlayerName);
    void GetPlayerCompanyNameText(std::string PlayerCompanyName);
    void SelectGender(std::string gender);
    void SelectLanguage(std::string LangName);
    void AdjustLanguageBtns(bool IsEng, bool IsHindi, bool IsUrdu, bool IsArabic, bool IsChinese);
    void OpenPlayerProfilePictures();
    void SetThisPlayerProfilePicture(std::int32_t number);
    void PlayerImageFromGallery(std::shared_ptr<engine::Sprite> imagefromgallery);
    void OpenPlayerCompnayProfilePictures();
    void SetThisPlayerCompanyProfilePicture(std::int32_t number);
    void OpenPlayerCountryProfilePictures();
    void SetThisPlayerCountryProfilePicture(std::int32_t number);
    void OnEditProfileClicked();
    void OnProfileCancel();
    void CreateProfile();
    void ProfileState(std::string state);

    // --- settings
    void OpenSettingSec(std::string secname);
    void SetSections(bool isdisplay, bool iscontrol, bool issound, bool isprivacy, bool isaboutus,
                     bool isreset, bool isbillboard);
    void SetSettings();
    void ChangeGraphics(std::int32_t LeftOrRight);
    void SetGraphicsProfile();
    void ChangeShadows(std::int32_t LeftOrRight);
    void ChangeAntiAliasing(std::int32_t LeftOrRight);
    void ChangeCameraFar(std::int32_t LeftOrRight);
    void ChangeEffects(std::int32_t LeftOrRight);
    void ChangeControlSide(std::int32_t LeftOrRight);
    void SetControlSides();
    void SetVehicleControl(std::string control);
    void SetControlBtns(bool arrows, bool steering, bool tilt);
    void MasterVolume(float masterVolume);
    void MusicVolume(float musicVolume);
    void SfxVolume(float sfxVolume);
    void ChangePlaylistType(std::int32_t LeftOrRight);
    void PlaylistPopUp(std::string type);
    void ChangePlaylistRandom(std::int32_t LeftOrRight);
    void PlaylistBtnClick(std::string function);
    void ResetSettings();

    // --- rewards and notices
    void OpenCloseRewardedAd(bool OnOrOff);
    void FreeCash();
    void ShowRewardedAd();
    engine::Routine FreeGoldRewardedOrNot(bool isrewarded);
    void HiddenGold();
    void NotEnoughCurrency(std::string message);

    void RunRewardedAdOperation(std::string_view operation, bool result) override;
    void OnCreate() override;
    void Describe(nlohmann::json& out) const override;

private:
    void showTruckOnDisplay();
    void applyStoredQuality();
    void connectionCheck();
    void advanceNotification(std::string_view step, std::string_view doneKey, std::string_view next,
                             const ObjectRef& badge);
    void openFromMain(const ObjectRef& panel);
    void backToMain(const ObjectRef& panel);
    // rewardedText is used on success only; a failure has one fixed text. colouredTitles chooses
    // whether the title carries colour tags.
    void showResultTexts(bool rewarded, std::string rewardedText, bool colouredTitles);
    // Must be awaited or started as a routine, since it keeps the notice open for two seconds.
    engine::Routine resultNoticeCo();
    void markLanguage(std::string_view LangName);
    void drawProfilePictures();
    void showBuiltInDriverPicture(std::int32_t number);
    void afterPictureChosen(const ObjectRef& chooser);
    // Goes back one level for each call: from browsing or upgrading to the main garage footer, and
    // from there to the main screen.
    void garageBackStep();
    void setUpTrucks();
    void initUpgradeSlots();
    void openUpgradeSlots();
    // Also empties the bill and deselects every tab, so callers need not do either.
    void closeUpgradeSlots();
    void clearUpgradesBill();
};

} // namespace game
