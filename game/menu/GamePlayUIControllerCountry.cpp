// Country map, job list and the play button of the menu controller.
#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "game/menu/GamePlayUIController.h"
#include "game/menu/MenuUi.h"
#include "game/services/AdsManager.h"
#include "game/state/GameController.h"

namespace game {

using menu::PlaySfx;
using menu::Prefs;
using menu::Show;

namespace {

// Two lines in one string, shown for any advert that gave no reward, as the notice does not tell a
// skipped advert from an unavailable one.
constexpr const char* kAdFailedText = "- AD SKIPPED OR NOT AVAILABLE\n- CHECK INTERNET CONNECTION";

// "Pakistan" gives "PakistanIsUnlocked". The stored value is the text "Yes" or "No", so changing
// this format would lose players' existing unlocks.
std::string countryKey(std::string_view country) {
    return fmt::format("{}IsUnlocked", country);
}

// With JobCountry "India" and index 2 the key is "India_CargoJob_2_IsUnlocked". Both parts are
// read at call time, so they must still name the same job when the advert's result comes in.
std::string cargoJobKey() {
    return fmt::format("{}_CargoJob_{}_IsUnlocked", GameController::JobCountry,
                       GameController::CountryJobNumberIndex);
}

// The purpose is stored before the advert is shown, so it is already in place however soon a
// result arrives.
void askForAdvert(std::string purpose) {
    AdsManager& ads = AdsManager::Instance();
    ads.RewardedAdFor = std::move(purpose);
    ads.ShowRewardedVideoAd(true);
}

} // namespace

// Names are matched exactly, including case. The pointer refers to this controller's own member,
// so it must not outlive the controller, and callers have to test it for nullptr.
const std::vector<JobRecord>* GamePlayUIController::JobsOf(std::string_view country) const {
    const std::pair<std::string_view, const std::vector<JobRecord>*> arrays[] = {
        {"Pakistan", &PakistanM}, {"India", &IndiaM},    {"China", &ChinaM},
        {"Turkey", &TurkeyM},     {"Iran", &IranM},      {"Russia", &RussiaM},
        {"Egypt", &EgyptM},       {"SaudiArabia", &SAM}, {"Europe", &EuropeM}};
    for (auto& [name, jobs] : arrays)
        if (name == country) return jobs;
    return nullptr;
}

void GamePlayUIController::SelectCountry(std::string _CountryName) {
    PlaySfx("BtnClick");
    // The old country's list has to be hidden before CountryName is overwritten, because its child
    // name is built from the old value.
    if (CountryName != "None") menu::SetChildActive(CountriesJobsPanel, CountryName + "JobsDetails", false);
    CountryName = std::move(_CountryName);
    // Gives the key a value before the next line reads it to draw the button.
    menu::StoreDefault(countryKey(CountryName), "No");
    menu::ShowUnlocked(CountrySelectedBtn, menu::IsYes(countryKey(CountryName)));
    // Disables the chosen country's button and enables the rest, which also undoes the previous
    // choice.
    for (const ButtonRef& button : SelectCountriesList)
        if (button) button->SetInteractable(button->Name() != CountryName);
    for (const ObjectRef& highlight : SelectedCountryHighlighting)
        if (highlight) highlight->SetActive(highlight->Name() == CountryName);
    Show(CountrySelectedBtn, true);
}

void GamePlayUIController::CountrySelected() {
    PlaySfx("BtnClick");
    // A locked country stops here with the map still open. After a successful advert the player
    // presses again, since CountryUnlockedOrNot unlocks without moving on.
    if (!menu::IsYes(countryKey(CountryName))) {
        askForAdvert("UnlockCountry");
        return;
    }
    Show(CountryPanel, false);
    // Set only after the unlock check, and needed before any job is tried because cargoJobKey
    // starts with it.
    GameController::JobCountry = CountryName;
    Show(SearchingJobPanel, true);
    Show(JobSearchObj, true);
}

void GamePlayUIController::showResultTexts(bool rewarded, std::string rewardedText, bool colouredTitles) {
    if (rewarded) {
        PlaySfx("Achievement");
        if (RewardedOrNotPanelTitleText)
            RewardedOrNotPanelTitleText->text =
                colouredTitles ? "<color=lime>CONGRATULATIONS</color>" : "CONGRATULATIONS";
        if (RewardedOrNotPanelDesText) RewardedOrNotPanelDesText->text = std::move(rewardedText);
    } else {
        PlaySfx("Error");
        if (RewardedOrNotPanelTitleText)
            RewardedOrNotPanelTitleText->text = colouredTitles ? "<color=red>ERROR</color>" : "ERROR";
        if (RewardedOrNotPanelDesText) RewardedOrNotPanelDesText->text = kAdFailedText;
    }
}

engine::Routine GamePlayUIController::resultNoticeCo() {
    // The purpose is cleared before the wait, not after it, so a new request made while the notice
    // is open is not wiped out.
    AdsManager::Instance().RewardedAdFor = "";
    Show(RewardedOrNotPanel, true);
    co_await engine::WaitRealtime{2.0};
    Show(RewardedOrNotPanel, false);
}

// Uses the CountryName selected when the result arrives, both for the saved key and for the text.
// Without a reward nothing is saved and the button stays as it was.
engine::Routine GamePlayUIController::CountryUnlockedOrNot(bool isrewarded) {
    if (isrewarded) {
        Prefs().SetString(countryKey(CountryName), "Yes");
        menu::ShowUnlocked(CountrySelectedBtn, true);
    }
    showResultTexts(isrewarded, fmt::format("COUNTRY: {} IS UNLOCKED", CountryName), true);
    co_await resultNoticeCo();
}

// Turns on the child named after the country, "TurkeyJobsDetails" for "Turkey", before its parent
// panel. SelectCountry turns that child off at the next choice.
void GamePlayUIController::OpenCountryJobs() {
    PlaySfx("BtnClick");
    Show(JobSearchObj, false);
    Show(SearchingJobPanel, false);
    menu::SetChildActive(CountriesJobsPanel, CountryName + "JobsDetails", true);
    Show(CountriesJobsPanel, true);
}

void GamePlayUIController::OnLetsPlayBtn() {
    PlaySfx("BtnClick");
    Show(LetsPlayBtn, true);
}

void GamePlayUIController::LetsPlay() {
    PlaySfx("BtnClick");
    // Any value other than yes leads to the advert, so a job whose key was never stored counts as
    // locked.
    if (menu::IsYes(cargoJobKey())) {
        StartRoutine("GoingInPlayModeCo", GoingInPlayModeCo());
        return;
    }
    askForAdvert("UnlockCargoJob");
}

// Redraws the button as unlocked but does not start the drive; the player has to press play again,
// and LetsPlay then finds the stored "Yes".
engine::Routine GamePlayUIController::CargoJobUnlockedOrNot(bool isrewarded) {
    if (isrewarded) {
        Prefs().SetString(cargoJobKey(), "Yes");
        menu::ShowUnlocked(LetsPlayBtn, true);
    }
    showResultTexts(isrewarded, "THIS CARGO JOB IS UNLOCKED", true);
    co_await resultNoticeCo();
}

} // namespace game
